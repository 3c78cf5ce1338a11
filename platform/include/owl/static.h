// TStatic: a static text control, with an optional limit on the text it takes.
#pragma once

#include "owl/control.h"

class TStatic : public TControl {
  public:
    const char* GetClassName() override;
    TStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
            uint textLimit = 0, TModule* module = nullptr);
    TStatic(TWindow* parent, int resourceId, uint textLimit = 0, TModule* module = nullptr);
    ~TStatic() override;

    int GetTextLen() const;
    // Copies at most maxChars - 1 characters and a NUL; answers the count copied.
    int GetText(char* str, int maxChars) const;
    std::string GetText() const;
    // Cut to the text limit when there is one.
    void SetText(const char* str);
    void Clear() { SetText(""); }

    // Characters the control holds at most plus one (0: no limit).
    uint TextLimit = 0;

  protected:
    TStatic();
    void InitStatic(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                    uint textLimit, TModule* module);
};
