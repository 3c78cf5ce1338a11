// TOutputBox: the read-out panel of a simulation window. A sunken field in which the markup
// text of GetOutputText is drawn centred; a show/hide control of the host under the box's id
// switches the text off (an empty panel in TColour::hidden).
#pragma once

#include <string>

#include "scenekit/auto_obj.h"
#include "scenekit/buf_window.h"

class TEvInfoBase;

class TOutputBox : public TBufWindow, public TAutoObjBase {
  public:
    TOutputBox(TObjWindow* parent, int id, const TRect& rect);

    using TBufWindow::GetId;
    using TBufWindow::GetModule;
    using TBufWindow::Show;

    // The whole window marked, the sunken field, then the text or the hidden area.
    void Show(TDC& dc) const override;

    // The text centred on the field; uniformly in TColour::disabledBox while greyed.
    virtual void DrawOutputText(TDC& dc) const;
    // The markup text shown; empty here.
    virtual std::string GetOutputText() const;

    // Redraws the box; the event information is not read.
    void RfUpdate(const TEvInfoBase* info);
};
