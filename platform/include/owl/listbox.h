// TListBox: a single-selection list box (by default sorted, with notifications, a border and a
// vertical scroll bar).
#pragma once

#include <string>

#include "owl/control.h"

class TListBox : public TControl {
  public:
    const char* GetClassName() override;
    TListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module = nullptr);
    TListBox(TWindow* parent, int resourceId, TModule* module = nullptr);
    ~TListBox() override;

    // Index of the new string, or a negative LB_ error.
    virtual int AddString(const char* str);
    // index -1 appends.
    virtual int InsertString(const char* str, int index);
    // The number of strings left, or a negative LB_ error.
    virtual int DeleteString(int index);
    virtual void ClearList();
    virtual int GetCount() const;
    // The first string from after indexStart (-1: the start) that begins with str; LB_ERR if none.
    virtual int FindString(const char* str, int indexStart) const;
    virtual int FindExactString(const char* str, int indexStart) const;
    // Copies the string (the caller's buffer must take GetStringLen + 1 characters).
    virtual int GetString(char* str, int index) const;
    std::string GetString(int index) const;
    virtual int GetStringLen(int index) const;
    virtual LPARAM GetItemData(int index) const;
    virtual int SetItemData(int index, LPARAM data);
    virtual int GetSelIndex() const;
    // -1 clears the selection.
    virtual int SetSelIndex(int index);
    virtual int GetSelString(char* str, int maxChars) const;
    virtual int SetSelString(const char* str, int indexStart);
    int GetTopIndex() const;
    int SetTopIndex(int index);
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, int height);
    int GetItemRect(int index, TRect& rect) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int index);

  protected:
    TListBox();
    void InitListBox(TWindow* parent, int id, int x, int y, int w, int h, TModule* module);
};
