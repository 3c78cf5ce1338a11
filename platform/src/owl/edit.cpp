// TEdit.
#include "owl/edit.h"

#include <algorithm>
#include <cstring>
#include <vector>

TEdit::TEdit() = default;

TEdit::TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, uint textLimit,
             bool multiline, TModule* module) {
    InitEdit(parent, id, text, x, y, w, h, textLimit, multiline, module);
}

TEdit::TEdit(TWindow* parent, int resourceId, uint textLimit, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
    TextLimit = textLimit;
}

TEdit::~TEdit() = default;

void TEdit::InitEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                     uint textLimit, bool multiline, TModule* module) {
    InitStatic(parent, id, text, x, y, w, h, textLimit, module);
    Attr.Style =
        (Attr.Style & ~DWORD(SS_TYPEMASK)) | WS_TABSTOP | WS_BORDER | ES_LEFT | ES_AUTOHSCROLL;
    if (multiline) {
        Attr.Style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
    }
}

const char* TEdit::GetClassName() {
    return "EDIT";
}

void TEdit::SetupWindow() {
    TStatic::SetupWindow();
    if (TextLimit > 0) {
        SendMessage(EM_LIMITTEXT, TextLimit - 1, 0);
    }
}

void TEdit::GetSelection(uint& startPos, uint& endPos) const {
    DWORD sel = DWORD(SendMessage(EM_GETSEL, 0, 0));
    startPos = LOWORD(sel);
    endPos = HIWORD(sel);
}

void TEdit::SetSelection(uint startPos, uint endPos) {
    WORD end = endPos > 0x7FFF ? WORD(0xFFFF) : WORD(endPos);
    SendMessage(EM_SETSEL, 0, MAKELPARAM(WORD(std::min<uint>(startPos, 0x7FFF)), end));
}

void TEdit::Insert(const char* str) {
    SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(str ? str : ""));
}

bool TEdit::IsModified() const {
    return SendMessage(EM_GETMODIFY, 0, 0) != 0;
}

void TEdit::ClearModify() {
    SendMessage(EM_SETMODIFY, FALSE, 0);
}

void TEdit::SetReadOnly(bool readOnly) {
    SendMessage(EM_SETREADONLY, readOnly, 0);
}

int TEdit::GetNumLines() const {
    return int(SendMessage(EM_GETLINECOUNT, 0, 0));
}

int TEdit::GetLineLength(int lineNumber) const {
    return int(
        SendMessage(EM_LINELENGTH, WPARAM(SendMessage(EM_LINEINDEX, WPARAM(lineNumber), 0)), 0));
}

bool TEdit::GetLine(char* str, int strSize, int lineNumber) const {
    if (!str || strSize <= 0) {
        return false;
    }
    // EM_GETLINE reads the buffer size from the buffer's first word.
    std::vector<char> buf(std::size_t(std::max(strSize, 2)) + 1, '\0');
    WORD size = WORD(std::min(strSize - 1, 0xFFFF));
    std::memcpy(buf.data(), &size, sizeof size);
    int n = int(SendMessage(EM_GETLINE, WPARAM(lineNumber), reinterpret_cast<LPARAM>(buf.data())));
    n = std::clamp(n, 0, strSize - 1);
    std::memcpy(str, buf.data(), std::size_t(n));
    str[n] = '\0';
    return n > 0 || GetLineLength(lineNumber) == 0;
}
