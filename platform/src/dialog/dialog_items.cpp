// Dialog item helpers: text, numbers and check states of the controls of a dialog.
#include <climits>
#include <cstdlib>
#include <string>

#include "win/windows.h"

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    HWND c = GetDlgItem(dialog, id);
    return c ? SetWindowText(c, text ? text : "") : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) {
        if (buffer && size > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    int n = GetWindowText(c, buffer, size);
    return n > 0 ? UINT(n) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    std::string s = isSigned ? std::to_string(int(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, s.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated) {
        *translated = FALSE;
    }
    char text[64] = {};
    if (!GetDlgItem(dialog, id)) {
        return 0;
    }
    GetDlgItemText(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    bool negative = false;
    if (*p == '-') {
        if (!isSigned) {
            return 0;
        }
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return 0;
    }
    unsigned long long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + unsigned(*p - '0');
        if (v > 0xFFFFFFFFull) {
            return 0;
        }
        ++p;
    }
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    if (*p) {
        return 0;  // trailing text
    }
    if (isSigned) {
        long long s = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
        if (s < INT_MIN || s > INT_MAX) {
            return 0;
        }
        if (translated)
            *translated = TRUE;
        return UINT(int(s));
    }
    if (translated)
        *translated = TRUE;
    return UINT(v);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) {
        return FALSE;
    }
    SendMessage(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    HWND c = GetDlgItem(dialog, id);
    return c ? UINT(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
    if (!IsWindow(dialog)) {
        return FALSE;
    }
    for (int id = first; id <= last; ++id) {
        if (HWND c = GetDlgItem(dialog, id)) {
            SendMessage(c, BM_SETCHECK, id == check ? 1 : 0, 0);
        }
    }
    return TRUE;
}
