// TObjGroupBox: a group box that is also an object window. It draws its own relief frame and a
// markup caption that breaks the frame's top line; its object part draws into the parent's
// window.
#pragma once

#include "owl/groupbox.h"
#include "scenekit/obj_window_base.h"
#include "scenekit/relief.h"

class TObjGroupBox : public TGroupBox, public TObjWindowBase {
  public:
    TObjGroupBox(TObjWindow* parent, int id, const TRect& rect, const char* caption,
                 TReliefStyle style);

    using TObjWindowBase::GetId;
    using TObjWindowBase::GetModule;
    using TObjWindowBase::MessageBox;
    using TWindow::MessageBox;
    using TWindow::Show;

    // Measures the caption.
    void SetupWindow() override;
    const char* GetClassName() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // The frame shrunk by 2, its top at least below the caption.
    TRect GetInnerRect() const;
    const TRect& GetFrameRect() const { return frameRect; }
    const TRect& GetCaptionRect() const { return captionRect; }
    TReliefStyle GetReliefStyle() const { return reliefStyle; }

    void Help(const TPoint&) const override {}
    void Show(TDC&) const override {}
    virtual void HelpAll(const TPoint&) const {}
    virtual void ShowAll(TDC&) const {}
    virtual void DoStepAll(TDC&) {}

    // Top of the frame and height of the caption when there is one.
    static constexpr int captionFrameTop = 7;
    static constexpr int captionHeight = 14;
    static constexpr int captionLeft = 11;

  protected:
    void EvPaint();
    void EvNCPaint() {}
    void EvEnable(bool enabled);

    TReliefStyle reliefStyle;
    TRect frameRect;
    TRect captionRect;

    DECLARE_RESPONSE_TABLE(TObjGroupBox);
};
