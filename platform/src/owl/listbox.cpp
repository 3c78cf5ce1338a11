// TListBox: the LB_ messages.
#include "owl/listbox.h"

#include <vector>

// Drives a Win32 LISTBOX control by turning calls into LB_ messages. The window itself holds the
// strings, selection and scroll position, so nothing is cached here. Replies are passed back
// unchecked, so a failure shows up as a negative value such as LB_ERR (-1). Fetching the selected
// text chains three steps: selected index, text length, then the text.
TListBox::TListBox() = default;

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module) {
    InitListBox(parent, id, x, y, w, h, module);
}

TListBox::TListBox(TWindow* parent, int resourceId, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
}

TListBox::~TListBox() = default;

void TListBox::InitListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module) {
    InitControl(parent, id, nullptr, x, y, w, h, module);
    // LBS_STANDARD includes LBS_SORT, so AddString places text in sorted order and the index it
    // returns need not be the last one.
    Attr.Style |= LBS_STANDARD;
}

const char* TListBox::GetClassName() {
    return "LISTBOX";
}

int TListBox::AddString(const char* str) {
    return int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(str)));
}

int TListBox::InsertString(const char* str, int index) {
    // Ignores the sort order and uses the given position; -1 appends.
    return int(SendMessage(LB_INSERTSTRING, WPARAM(index), reinterpret_cast<LPARAM>(str)));
}

int TListBox::DeleteString(int index) {
    return int(SendMessage(LB_DELETESTRING, WPARAM(index), 0));
}

void TListBox::ClearList() {
    SendMessage(LB_RESETCONTENT, 0, 0);
}

int TListBox::GetCount() const {
    return int(SendMessage(LB_GETCOUNT, 0, 0));
}

int TListBox::FindString(const char* str, int indexStart) const {
    // Matches by prefix, starting after indexStart and wrapping round; -1 searches from the top.
    return int(SendMessage(LB_FINDSTRING, WPARAM(indexStart), reinterpret_cast<LPARAM>(str)));
}

int TListBox::FindExactString(const char* str, int indexStart) const {
    return int(SendMessage(LB_FINDSTRINGEXACT, WPARAM(indexStart), reinterpret_cast<LPARAM>(str)));
}

int TListBox::GetString(char* str, int index) const {
    // No capacity is passed to the control, so str must hold GetStringLen(index) characters plus
    // the terminator.
    return int(SendMessage(LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(str)));
}

std::string TListBox::GetString(int index) const {
    int n = GetStringLen(index);
    if (n < 0) {
        return {};
    }
    // The extra bytes leave room for the pointer-sized item data that LB_GETTEXT writes in an
    // owner-drawn list without strings. With 8-byte pointers, n = 5 gives 14 bytes.
    std::vector<char> buf(std::size_t(n) + sizeof(ULONG_PTR) + 1, '\0');
    GetString(buf.data(), index);
    return std::string(buf.data());
}

int TListBox::GetStringLen(int index) const {
    return int(SendMessage(LB_GETTEXTLEN, WPARAM(index), 0));
}

LPARAM TListBox::GetItemData(int index) const {
    // Not narrowed to int, so a stored pointer keeps its full width.
    return SendMessage(LB_GETITEMDATA, WPARAM(index), 0);
}

int TListBox::SetItemData(int index, LPARAM data) {
    return int(SendMessage(LB_SETITEMDATA, WPARAM(index), data));
}

int TListBox::GetSelIndex() const {
    return int(SendMessage(LB_GETCURSEL, 0, 0));
}

int TListBox::SetSelIndex(int index) {
    // Index -1 clears the selection, and the control then answers LB_ERR although nothing failed.
    return int(SendMessage(LB_SETCURSEL, WPARAM(index), 0));
}

int TListBox::GetSelString(char* str, int maxChars) const {
    int i = GetSelIndex();
    if (i < 0 || !str || maxChars <= 0) {
        return LB_ERR;
    }
    std::string s = GetString(i);
    // Reserves one place for the terminator: "Hello" with maxChars 4 copies "Hel" and returns 3.
    std::size_t n = std::min<std::size_t>(s.size(), std::size_t(maxChars - 1));
    s.copy(str, n);
    str[n] = '\0';
    return int(n);
}

int TListBox::SetSelString(const char* str, int indexStart) {
    return int(SendMessage(LB_SELECTSTRING, WPARAM(indexStart), reinterpret_cast<LPARAM>(str)));
}

int TListBox::GetTopIndex() const {
    return int(SendMessage(LB_GETTOPINDEX, 0, 0));
}

int TListBox::SetTopIndex(int index) {
    return int(SendMessage(LB_SETTOPINDEX, WPARAM(index), 0));
}

int TListBox::GetItemHeight(int index) const {
    return int(SendMessage(LB_GETITEMHEIGHT, WPARAM(index), 0));
}

int TListBox::SetItemHeight(int index, int height) {
    return int(SendMessage(LB_SETITEMHEIGHT, WPARAM(index), MAKELPARAM(WORD(height), 0)));
}

int TListBox::GetItemRect(int index, TRect& rect) const {
    return int(SendMessage(LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&rect)));
}

int TListBox::GetCaretIndex() const {
    return int(SendMessage(LB_GETCARETINDEX, 0, 0));
}

int TListBox::SetCaretIndex(int index) {
    return int(SendMessage(LB_SETCARETINDEX, WPARAM(index), 0));
}
