// TEdit: an edit control (single line unless made multi-line).
#pragma once

#include "owl/static.h"

class TEdit : public TStatic {
  public:
    const char* GetClassName() override;
    TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h, uint textLimit = 0,
          bool multiline = false, TModule* module = nullptr);
    TEdit(TWindow* parent, int resourceId, uint textLimit = 0, TModule* module = nullptr);
    ~TEdit() override;

    void GetSelection(uint& startPos, uint& endPos) const;
    // endPos -1 (or beyond the text) selects to the end.
    void SetSelection(uint startPos, uint endPos);
    // Replaces the selection.
    void Insert(const char* str);
    void DeleteSelection() { Insert(""); }
    bool IsModified() const;
    void ClearModify();
    void SetReadOnly(bool readOnly);
    int GetNumLines() const;
    int GetLineLength(int lineNumber) const;
    bool GetLine(char* str, int strSize, int lineNumber) const;

  protected:
    TEdit();
    void InitEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                  uint textLimit, bool multiline, TModule* module);
    // Applies the text limit.
    void SetupWindow() override;
};
