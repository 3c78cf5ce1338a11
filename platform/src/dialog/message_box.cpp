// MessageBox: a dialog laid out from the text, the icon and the buttons of its type, run modally
// over its owner.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "dialog/dialog_manager.h"
#include "dialog/dialog_state.h"
#include "dialog/msgbox_queue.h"

namespace platform::dialog {
namespace {

struct ButtonSpec {
    int id;
    const char* text;
};

std::vector<ButtonSpec> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO:
            return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default:
            return {{IDOK, "OK"}};
    }
}

int IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return 32513;
        case MB_ICONQUESTION:
            return 32514;
        case MB_ICONEXCLAMATION:
            return 32515;
        case MB_ICONASTERISK:
            return 32516;
        default:
            return 0;
    }
}

// How the box was answered, kept until it is recorded.
struct Answering {
    bool scripted = false;
    bool refused = false;
};
std::unordered_map<HWND, Answering>& Answerings() {
    static std::unordered_map<HWND, Answering> map;
    return map;
}

bool IsBoxButton(HWND box, int id) {
    HWND b = GetDlgItem(box, id);
    return b && id > 0 && (SendMessage(b, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON);
}

INT_PTR CALLBACK BoxProc(HWND h, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
        case WM_INITDIALOG: {
            // The default button takes the focus when the box is shown.
            DialogData* d = FindDialogData(h);
            HWND def = d && d->defId ? GetDlgItem(h, d->defId) : nullptr;
            if (def) {
                d->focusSave = def;
                return FALSE;
            }
            return TRUE;
        }
        case WM_COMMAND: {
            int id = SHORT(LOWORD(DWORD(wp)));
            if (IsBoxButton(h, id)) {
                EndDialog(h, id);
            } else if (id == IDCANCEL &&
                       (UINT(GetWindowLong(h, DWL_USER)) & MB_TYPEMASK) == MB_OK) {
                EndDialog(h, IDOK);  // Esc closes a box that has only OK
            }
            return TRUE;
        }
        default:
            return FALSE;
    }
}

void AddItem(DialogTemplateData& t, const char* cls, DWORD style, int id, RECT r,
             const std::string& text) {
    ItemTemplate it;
    it.className = cls;
    it.style = style | WS_CHILD | WS_VISIBLE;
    it.id = id;
    it.x = r.left;
    it.y = r.top;
    it.cx = r.right - r.left;
    it.cy = r.bottom - r.top;
    it.text.name = text;
    t.items.push_back(std::move(it));
}

// The top-level windows that a task-modal box without owner disables for its time.
std::vector<HWND> DisableTask() {
    std::vector<HWND> tops;
    EnumWindows(
        [](HWND h, LPARAM lp) -> BOOL {
            if (IsWindowVisible(h) && IsWindowEnabled(h)) {
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tops));
    for (HWND h : tops) {
        EnableWindow(h, FALSE);
    }
    return tops;
}

}  // namespace

bool MessageBoxIdle(HWND box) {
    int answer = 0;
    if (!msgbox::TakeAnswer(answer)) {
        return false;
    }
    Answering& a = Answerings()[box];
    a.scripted = true;
    if (!IsBoxButton(box, answer)) {
        a.refused = true;
        DialogData* d = FindDialogData(box);
        answer = d ? d->messageBoxDefault : IDOK;
    }
    SendMessage(box, WM_COMMAND, MAKEWPARAM(WORD(answer), BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
    if (DialogData* d = FindDialogData(box); d && !d->ended) {
        EndDialog(box, answer);
    }
    return true;
}

}  // namespace platform::dialog

using namespace platform::dialog;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (owner && !IsWindow(owner)) {
        owner = nullptr;
    }
    std::string body = text ? text : "";
    std::string title = caption ? caption : "Error";
    std::vector<ButtonSpec> buttons = ButtonsOf(type);
    std::size_t defIndex = std::min<std::size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
    int icon = IconOf(type);

    // Layout in pixels with the system font.
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int cx = std::max<int>(tm.tmAveCharWidth, 4), cy = std::max<int>(tm.tmHeight, 8);
    const int margin = cx * 2;
    const int iconSize = GetSystemMetrics(SM_CXICON);
    int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    int textLeft = margin + (icon ? iconSize + margin : 0);
    int maxText = std::max(screenW * 5 / 8 - textLeft - margin, cx * 10);
    RECT tr{0, 0, maxText, 0};
    DrawText(dc, body.c_str(), int(body.size()), &tr,
             DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    int textW = std::max<int>(tr.right - tr.left, 1), textH = std::max<int>(tr.bottom - tr.top, cy);
    int buttonW = cx * 8;
    for (const ButtonSpec& b : buttons) {
        RECT br{0, 0, 0, 0};
        DrawText(dc, b.text, -1, &br, DT_CALCRECT | DT_SINGLELINE);
        buttonW = std::max<int>(buttonW, br.right - br.left + cx * 2);
    }
    DeleteDC(dc);
    const int buttonH = cy * 7 / 4, gap = cx * 2;
    int top = margin;
    int contentH = std::max(textH, icon ? iconSize : 0);
    int textTop = top + (contentH - textH) / 2;
    int rowW = int(buttons.size()) * buttonW + int(buttons.size() - 1) * gap;
    int clientW = std::max(textLeft + textW + margin, rowW + 2 * margin);
    int rowTop = top + contentH + margin;
    int clientH = rowTop + buttonH + margin;

    DialogTemplateData t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN;
    t.caption = title;
    RECT wr{0, 0, clientW, clientH};
    AdjustWindowRectEx(&wr, t.style, FALSE, WS_EX_DLGMODALFRAME);
    int winW = wr.right - wr.left, winH = wr.bottom - wr.top;
    t.x = (screenW - winW) / 2 - wr.left;
    t.y = (screenH - winH) / 2 - wr.top;
    t.cx = clientW;
    t.cy = clientH;
    if (icon) {
        AddItem(t, "STATIC", SS_ICON, -1, RECT{margin, top, margin + iconSize, top + iconSize},
                "#" + std::to_string(icon));
    }
    AddItem(t, "STATIC", SS_LEFT | SS_NOPREFIX | WS_GROUP, -1,
            RECT{textLeft, textTop, textLeft + textW, textTop + textH}, body);
    int x = (clientW - rowW) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        DWORD style = (i == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP |
                      (i == 0 ? WS_GROUP : 0);
        AddItem(t, "BUTTON", style, buttons[i].id, RECT{x, rowTop, x + buttonW, rowTop + buttonH},
                buttons[i].text);
        x += buttonW + gap;
    }

    std::vector<HWND> disabled;
    if (!owner && (type & MB_MODEMASK)) {
        disabled = DisableTask();
    }
    HWND box = CreateFromTemplate(t, nullptr, owner, BoxProc, 0, true);
    int result = 0;
    if (box) {
        if (DialogData* d = FindDialogData(box)) {
            d->messageBox = true;
            d->messageBoxDefault = buttons[defIndex].id;
        }
        SetWindowLong(box, DWL_USER, LONG_PTR(type));
        MessageBeep(type & MB_ICONMASK);
        result = int(RunModal(box, GetWindow(box, GW_OWNER)));
    }
    for (HWND h : disabled) {
        if (IsWindow(h)) {
            EnableWindow(h, TRUE);
        }
    }
    Answering a;
    if (auto it = Answerings().find(box); box && it != Answerings().end()) {
        a = it->second;
        Answerings().erase(it);
    }
    platform::msgbox::ShownBox shown;
    shown.owner = owner;
    shown.text = body;
    shown.caption = title;
    shown.type = type;
    shown.answer = result;
    shown.scripted = a.scripted;
    shown.refusedAnswer = a.refused;
    platform::msgbox::Record(shown);
    return result;
}
