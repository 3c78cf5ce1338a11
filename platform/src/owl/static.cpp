// TStatic.
#include "owl/static.h"

#include <algorithm>
#include <string>

// Holds a line of text that can be set and read with or without a window. Reading goes to the
// window once a handle exists and to Title before that, while SetText cuts the text to TextLimit
// and hands it to SetCaption.
TStatic::TStatic() = default;

TStatic::TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                 uint textLimit, TModule* module) {
    InitStatic(parent, id, title, x, y, w, h, textLimit, module);
}

TStatic::TStatic(TWindow* parent, int resourceId, uint textLimit, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
    TextLimit = textLimit;
}

TStatic::~TStatic() = default;

void TStatic::InitStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                         uint textLimit, TModule* module) {
    InitControl(parent, id, title, x, y, w, h, module);
    Attr.Style = (Attr.Style | SS_LEFT) & ~DWORD(WS_TABSTOP);
    TextLimit = textLimit;
}

const char* TStatic::GetClassName() {
    return platform::owl::CustomControlsFlag() ? STATIC_CLASS : "STATIC";
}

int TStatic::GetTextLen() const {
    return HWindow ? GetWindowTextLength() : int(Title.size());
}

int TStatic::GetText(char* str, int maxChars) const {
    if (!str || maxChars <= 0) {
        return 0;
    }
    if (HWindow) {
        return GetWindowText(str, maxChars);
    }
    // One place is kept for the terminator, which copy does not write: with maxChars 5, a title of
    // six characters yields four and returns 4.
    std::size_t n = std::min<std::size_t>(Title.size(), std::size_t(maxChars - 1));
    Title.copy(str, n);
    str[n] = '\0';
    return int(n);
}

std::string TStatic::GetText() const {
    return TWindow::GetWindowText();
}

void TStatic::SetText(const char* str) {
    std::string s = str ? str : "";
    // TextLimit counts the terminator, so 10 keeps nine characters. Zero means no limit, and
    // testing it first keeps TextLimit - 1 from wrapping round.
    if (TextLimit > 0 && s.size() > TextLimit - 1) {
        s.resize(TextLimit - 1);
    }
    SetCaption(s.c_str());
}
