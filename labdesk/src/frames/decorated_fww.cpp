// The decoration of simulation and movie frames: the bar of node buttons and the fixed size.
#include "decorated_fww.h"

#include "labdesk_ids.h"
#include "node_description.h"
#include "node_reference.h"
#include "owl/buttonga.h"
#include "owl/cmdenabl.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "ww_control_bar.h"

// Keeps a frame at one fixed size around its client, with a button bar and a one-pixel line above
// it. Init has to come first, as it records the client's size and builds the bar; ComputeFrameSize
// then derives the outer size that EvGetMinMaxInfo enforces. The buttons work on children of the
// node that Init looks up once: a command activates its child, and its enabler greys the button
// when there is none.
DEFINE_RESPONSE_TABLE1(TDecoratedFWW, TFrameWindow)
    EV_WM_SIZE
    EV_WM_GETMINMAXINFO
    EV_COMMAND(CM_NODESOUND, CmNodeSound)
    EV_COMMAND(CM_NODEEXPLANATION, CmNodeExplanation)
    EV_COMMAND(CM_NODEPROBLEM, CmNodeProblem)
    EV_COMMAND_ENABLE(CM_NODESOUND, CeNodeSound)
    EV_COMMAND_ENABLE(CM_NODEEXPLANATION, CeNodeExplanation)
    EV_COMMAND_ENABLE(CM_NODEPROBLEM, CeNodeProblem)
END_RESPONSE_TABLE;

void TDecoratedFWW::Init(TWindow* client, TNodeReference* node) {
    if (client) {
        SetClientWindow(client);
    }
    // The size comes from the creation attributes, so it is known before the client has a window.
    clientSize = client ? TSize(client->Attr.W, client->Attr.H) : TSize(0, 0);
    Node = node;
    SoundChild = node ? node->FindChild(SoundKind) : nullptr;
    ExplanationChild = node ? node->FindChild(ExplanationKind) : nullptr;
    ProblemChild = node ? node->FindChild(ProblemKind) : nullptr;

    Bar = new TWWControlBar(this, TRect(0, 0, clientSize.cx, 0));
    // The same id names the button's bitmap and its command; the bar owns the gadget once it is
    // inserted.
    auto button = [this](int id, bool enabled) {
        Bar->Insert(
            *new TButtonGadget(id, id, TButtonGadget::Command, enabled, TButtonGadget::Up, false));
    };
    button(CM_NODESOUND, SoundChild != nullptr);
    button(CM_NODEEXPLANATION, ExplanationChild != nullptr);
    button(CM_NODEPROBLEM, ProblemChild != nullptr);
    TSize desired;
    Bar->GetDesiredSize(desired);
    Bar->height = std::int16_t(desired.cy);
    Bar->Attr.H = Bar->height;  // so that the bar shows at its height from the start
}

void TDecoratedFWW::ComputeFrameSize() {
    // The size is read again because a movie client calls this from its own SetupWindow, when it
    // may differ from what Init saw.
    if (TWindow* client = GetClientWindow()) {
        clientSize = TSize(client->Attr.W, client->Attr.H);
    }
    TRect r(0, 0, clientSize.cx, clientSize.cy);
    ::AdjustWindowRectEx(&r, Attr.Style, FALSE, Attr.ExStyle);
    frameCx = std::int16_t(r.Width());
    // The added 1 is the row of the line that Paint draws. If the style adds 8 and 27 to a 320 by
    // 200 client and the bar is 30 high, the frame is 328 wide and 227 + 30 + 1 = 258 high.
    frameCy = std::int16_t(r.Height() + (Bar ? Bar->height : 0) + 1);
    Attr.W = frameCx;
    Attr.H = frameCy;
}

void TDecoratedFWW::Paint(TDC& dc, bool, TRect&) {
    const TRect area = GetClientRect();
    // With a bar 30 high the line lies at y = 30 and EvSize puts the client at 31, so neither
    // covers the other.
    const int y = area.top + (Bar ? Bar->height : 0);
    TPen pen(TColor(::GetSysColor(COLOR_WINDOWFRAME)), 1, PS_SOLID);
    dc.SelectObject(pen);
    dc.MoveTo(area.left, y);
    dc.LineTo(area.right, y);
    dc.RestorePen();
}

void TDecoratedFWW::EvSize(uint sizeType, TSize& size) {
    TFrameWindow::EvSize(sizeType, size);
    if (TWindow* client = GetClientWindow(); client && client->HWindow) {
        // The frame's own handling stretched the client: it goes back below the bar.
        client->MoveWindow(0, (Bar ? Bar->height : 0) + 1, clientSize.cx, clientSize.cy, true);
    }
}

void TDecoratedFWW::EvGetMinMaxInfo(MINMAXINFO& info) {
    // Equal minimum and maximum sizes leave nothing to drag; they are 0 until ComputeFrameSize has
    // run.
    const POINT size{frameCx, frameCy};
    info.ptMaxSize = size;
    info.ptMinTrackSize = size;
    info.ptMaxTrackSize = size;
    info.ptMaxPosition = POINT{Attr.X, Attr.Y};
}

void TDecoratedFWW::ActivateChild(TNodeReference* child) {
    // A missing child, or one without a description, makes the command do nothing.
    if (child && child->GetDescription()) {
        child->GetDescription()->Activate(child);  // its answer concerns the navigator only
    }
}

void TDecoratedFWW::CmNodeSound() {
    ActivateChild(SoundChild);
}

void TDecoratedFWW::CmNodeExplanation() {
    ActivateChild(ExplanationChild);
}

void TDecoratedFWW::CmNodeProblem() {
    ActivateChild(ProblemChild);
}

void TDecoratedFWW::CeNodeSound(TCommandEnabler& ce) {
    ce.Enable(SoundChild != nullptr);
}

void TDecoratedFWW::CeNodeExplanation(TCommandEnabler& ce) {
    ce.Enable(ExplanationChild != nullptr);
}

void TDecoratedFWW::CeNodeProblem(TCommandEnabler& ce) {
    ce.Enable(ProblemChild != nullptr);
}
