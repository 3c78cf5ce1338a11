/*
 * Keeps a tree of child windows beside the object tree and derives window state from it:
 * visibility follows WorksNow and enabling follows IsGrayed. Children register with their parent
 * before set-up, and HideChildrenInitially then settles the styles that creation will read. After
 * creation, HideIfNeed, ShowIfNeed, EnableWork and Gray bring the live windows into line. A window
 * going out of use passes the focus on first, and one coming back ends with RestoreFocus. Steps,
 * mode changes and searches by id run down the same tree.
 */
#include "scenekit/obj_window_base.h"

#include <algorithm>

#include "classlib/checks.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/obj_window.h"

namespace {
constexpr const char* kSource = "OBJWIN";
}  // namespace

TObjWindowBase::TObjWindowBase(TObjWindow* parent, int id, TWindow* windowPart, TObjWindow* self,
                               const TPoint& refPoint)
    : TObj(parent, id, self, refPoint), windowPart(windowPart), parentWindow(parent) {
    childWindows.reserve(3);
    if (parentWindow) {
        parentWindow->RegisterChild(this);
    }
}

TObjWindowBase::~TObjWindowBase() {
    // The platform destroys the child windows after this part is gone: they must not come back.
    for (TObjWindowBase* child : childWindows) {
        // With a null parent, a child destroyed later skips the erase below, which would otherwise
        // reach into this object after its end.
        child->parentWindow = nullptr;
        child->DetachParent();
    }
    childWindows.clear();
    if (parentWindow) {
        auto& siblings = parentWindow->childWindows;
        // The parent's passes over its children must not meet a destroyed one.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TObjWindowBase::RegisterChild(TObjWindowBase* child) {
    PRECONDITION(!IsSetup(), "! IsSetup ()");
    childWindows.push_back(child);
}

bool TObjWindowBase::IsHost() const {
    const THostWindow* host = GetHost();
    // Both sides are brought to TObj first, because the parts of one object can have different
    // addresses under multiple inheritance.
    return host && static_cast<const TObj*>(host) == static_cast<const TObj*>(this);
}

bool TObjWindowBase::IsGrayed() const {
    const THostWindow* host = GetHost();
    // Either reason is enough: after Gray(0) a window stays grayed as long as the current mode is
    // one of its gray modes.
    return (host && grayModes.Meets(host->GetCurrentMode())) || grayFlag != 0;
}

void TObjWindowBase::ShowAndUpdate() {
    windowPart->Show(SW_SHOWNOACTIVATE);
    windowPart->Invalidate(true);
    windowPart->UpdateWindow();
    RestoreFocus();
}

void TObjWindowBase::EnableWork(int on) {
    TObj::EnableWork(on);
    if (!windowPart->GetHandle()) {
        return;
    }
    const bool works = WorksNow();
    // Acting only when state and visibility disagree makes repeated calls harmless: a visible
    // window that works is not repainted.
    const bool visible = windowPart->IsWindowVisible();
    if (!works && visible) {
        MoveFocusToNextTabItem();
        windowPart->Show(SW_HIDE);
    } else if (works && !visible) {
        ShowAndUpdate();
    }
}

void TObjWindowBase::Update_ParentsEnableWork_ForChildren() {
    TObj::Update_ParentsEnableWork_ForChildren();
    // Children receive the combined answer, so one disabled ancestor is enough to stop a whole
    // branch.
    const int on = (IsEnabled() && AreParentsEnabled()) ? 1 : 0;
    for (std::size_t i = 0; i < childWindows.size(); ++i) {
        childWindows[i]->Update_ParentsEnableWork(on);
        childWindows[i]->Update_ParentsEnableWork_ForChildren();
    }
}

void TObjWindowBase::Gray(int g) {
    grayFlag = std::int16_t(g ? 1 : 0);
    // Without a handle the flag alone is kept; HideChildrenInitially or ShowIfNeed applies it
    // later.
    if (!windowPart->GetHandle()) {
        return;
    }
    if (IsGrayed()) {
        MoveFocusToNextTabItem();
    }
    windowPart->EnableWindow(!IsGrayed());
    RestoreFocus();
}

void TObjWindowBase::RfGray(const TEvInfoBase* info) {
    // An event that the cast to int turns down changes nothing.
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        Gray(*i->GetData());
    }
}

void TObjWindowBase::HideChildrenInitially() {
    for (TObjWindowBase* child : childWindows) {
        TWindowAttr& attr = child->windowPart->Attr;
        // The walk goes down only through children that will be visible. A branch under a hidden
        // child cannot be seen anyway.
        if (child->WorksNow() && (attr.Style & WS_VISIBLE)) {
            child->HideChildrenInitially();
        } else {
            attr.Style &= ~DWORD(WS_VISIBLE);
        }
    }
    // The host's own enabled state is left as it is.
    if (!IsHost()) {
        if (IsGrayed()) {
            windowPart->Attr.Style |= WS_DISABLED;
        } else {
            windowPart->Attr.Style &= ~DWORD(WS_DISABLED);
        }
    }
}

void TObjWindowBase::HideIfNeed() {
    // A working window stays and its children are examined; otherwise hiding this one window takes
    // its whole branch off the screen.
    if (WorksNow()) {
        for (std::size_t i = 0; i < childWindows.size(); ++i) {
            childWindows[i]->HideIfNeed();
        }
    } else if (windowPart->GetHandle()) {
        // The focus leaves before the window is hidden, so that keys do not go on to something
        // invisible.
        MoveFocusToNextTabItem();
        windowPart->Show(SW_HIDE);
    }
}

void TObjWindowBase::ShowIfNeed() {
    if (!windowPart->GetHandle()) {
        return;
    }
    if (!windowPart->IsWindowVisible()) {
        ShowAndUpdate();
    }
    // The parent is shown before its children, since a child cannot be visible inside a hidden
    // parent.
    for (std::size_t i = 0; i < childWindows.size(); ++i) {
        if (childWindows[i]->WorksNow()) {
            childWindows[i]->ShowIfNeed();
        }
    }
    if (IsGrayed()) {
        MoveFocusToNextTabItem();
    }
    windowPart->EnableWindow(!IsGrayed());
    RestoreFocus();
}

void TObjWindowBase::MoveFocusToNextTabItem() {
    HWND self = windowPart->GetHandle();
    // Nothing moves unless this window is the one its parent remembers.
    if (!parentWindow || !self || parentWindow->GetFocusChild() != self) {
        return;
    }
    HWND next = ::GetNextDlgTabItem(parentWindow->GetHandle(), self, FALSE);
    // If the search comes back to the window itself there is no other candidate. Null is recorded,
    // which makes the host take the focus and lets RestoreFocus choose again later.
    parentWindow->SetFocusChild(next == self ? nullptr : next);
}

void TObjWindowBase::RestoreFocus() {
    if (!parentWindow || parentWindow->GetFocusChild()) {
        return;
    }
    TWindow* first = parentWindow->GetFirstTabChild();
    if (!first || !first->GetHandle()) {
        return;
    }
    HWND start = first->GetHandle();
    HWND h = start;
    // The first tab child was chosen by its own style bits, while this test also counts hidden
    // ancestors. The search walks on in tab order and gives up on coming round to its start.
    while (!(::IsWindowEnabled(h) && ::IsWindowVisible(h))) {
        h = ::GetNextDlgTabItem(parentWindow->GetHandle(), h, FALSE);
        if (!h || h == start) {
            return;
        }
    }
    parentWindow->SetFocusChild(h);
}

void TObjWindowBase::DoStepAll(TDC& dc) {
    TObj::DoStepAll(dc);
    for (std::size_t i = 0; i < childWindows.size(); ++i) {
        TObjWindowBase* child = childWindows[i];
        // A child that does not work gets no step, and neither does anything below it.
        if (!child->WorksNow()) {
            continue;
        }
        if (!child->GetTheWindow()) {
            // A control drawing itself as a window has no object window to open a DC on.
            child->DoStepAll(dc);
            continue;
        }
        // An object window draws in its own client coordinates, so it needs its own DC rather than
        // the parent's.
        TObjDCPtr childDC(child);
        child->DoStepAll(*childDC);
    }
}

void TObjWindowBase::OnModeChange() {
    TObj::OnModeChange();
    for (std::size_t i = 0; i < childWindows.size(); ++i) {
        childWindows[i]->OnModeChange();
    }
}

TObj* TObjWindowBase::GetObjWithId(int id) {
    // The window's own objects are searched first, then the children depth first, so with
    // duplicate ids the first match in that order wins.
    if (TObj* o = TObj::GetObjWithId(id)) {
        return o;
    }
    for (TObjWindowBase* child : childWindows) {
        if (TObj* o = child->GetObjWithId(id)) {
            return o;
        }
    }
    return nullptr;
}
