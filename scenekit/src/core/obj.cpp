/*
 * Keeps the tree of scene objects and passes drawing, steps, mouse calls, help and mode changes
 * down it. Children can be added and modes set only before SetupObj(), which binds the event
 * handlers and narrows each object's modes to its parent's; events can be raised only after it.
 * WorksNow() gates drawing, mouse and help calls, so an idle child is skipped with its whole
 * subtree. Coordinates are relative: drawing moves the origin by the child's reference point, and
 * mouse calls subtract that point instead.
 */
#include "scenekit/obj.h"

#include <algorithm>

#include "classlib/checks.h"
#include "hostlink/string_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/mouse_keys.h"
#include "scenekit/obj_window.h"
#include "scenekit/rgn.h"

namespace {
constexpr const char* kSource = "OBJ";
}  // namespace

TObj::TObj(TObj* parent, int id, TObjWindow* window, const TPoint& refPoint)
    : refPoint(refPoint),
      id(std::int16_t(id)),
      parent(parent),
      window(window),
      host(parent ? parent->host : nullptr) {
    children.reserve(2);
    // The hint is looked up in the host's module, so an object without a host starts with none.
    if (host) {
        SetHint(id);
    }
}

// An object owns its children and deletes them in the order of their registration, so they must
// come from new. A child deleted earlier takes itself off the list through RemoveChild().
TObj::~TObj() {
    // Children that leave on their own look for themselves in an empty list.
    std::vector<TRgn*> owned;
    owned.swap(children);
    for (TRgn* child : owned) {
        delete child;
    }
}

void TObj::RemoveChild(const TRgn* child) {
    auto it = std::find(children.begin(), children.end(), child);
    // A child that is not listed is no error: this is the case while the parent's destructor runs.
    if (it != children.end()) {
        children.erase(it);
    }
}

TModule* TObj::GetModule() const {
    return host ? host->GetHostModule() : nullptr;
}

// ---- Registration --------------------------------------------------------------------------

void TObj::RegisterChild(TRgn* child) {
    // SetupObj() walks the list once, so a child added later would never get its handlers or its
    // narrowed modes.
    PRECONDITION(!IsSetup(), "! IsSetup ()");
    children.push_back(child);
}

TObj& TObj::operator>>(const TMode& m) {
    PRECONDITION(!IsSetup(), "! IsSetup ()");
    // The first mode given replaces the default of all modes, and later ones add to it. Without
    // the reset, an object limited to one mode would go on working in all of them.
    if (modes == TMode::modeAll) {
        modes = TMode::modeNothing;
    }
    modes |= m;
    return *this;
}

void TObj::SetUpdateMode(const TMode& m) {
    PRECONDITION(!IsSetup(), "! IsSetup ()");
    updateModes = m;
}

void TObj::SetHint(int stringId) {
    const std::string& text = TmpString(stringId, GetModule());
    // An object without a text of its own takes its parent's. It is a copy, so a later change of
    // the parent's hint does not reach it.
    if (text.empty() && parent) {
        hint = parent->hint;
    } else {
        hint = text;
    }
}

// ---- State ---------------------------------------------------------------------------------

bool TObj::WorksNow() const {
    // parentsEnabled sums up the switches of all ancestors, which saves walking up the tree on
    // every call.
    return host && modes.Meets(host->GetCurrentMode()) && enabled && parentsEnabled;
}

bool TObj::UpdatesNow() const {
    return host && updateModes.Meets(host->GetCurrentMode());
}

// ---- Set-up --------------------------------------------------------------------------------

void TObj::SetupObj() {
    if (host) {
        // Binding goes by id alone, so objects with equal ids all get the handler; a decoration,
        // which carries its parent's id, hears the handlers of its parent's events for its own as
        // well.
        for (const auto& handler : host->GetEvHandlers()) {
            if (handler->GetSourceId() == id) {
                boundHandlers.push_back(handler.get());
            }
        }
    }
    if (parent) {
        // Done before the children's set-up, so that each level narrows against a parent already
        // narrowed.
        modes &= parent->modes;
    }
    // Drawn before the children draw theirs, so a parent's number is taken first; without a host
    // it is 1.
    const int n = host ? host->NextObjectNo() : 1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->SetupObj();
    }
    setupNo = std::int16_t(n);
}

// ---- Drawing -------------------------------------------------------------------------------

void TObj::DoStep(TDC& dc) {
    // Only this object's own picture depends on the update modes; DoStepAll() goes on to the
    // children either way.
    if (UpdatesNow()) {
        Show(dc);
    }
}

void TObj::ShowAll(TDC& dc) const {
    // The parent is drawn first and the children in order of registration, so later ones lie on
    // top.
    Show(dc);
    // Each child is placed from this saved origin, so siblings don't add up: from (10, 10),
    // children at (5, 0) and (0, 7) draw at (15, 10) and (10, 17).
    const TPoint o = dc.GetViewportOrg();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const TRgn* child = children[i];
        if (child->WorksNow()) {
            dc.SetViewportOrg(o + child->refPoint);
            child->ShowAll(dc);
        }
    }
    dc.SetViewportOrg(o);
}

void TObj::ShowAll() const {
    // Opens the window's DC, or shares it if it is open already, with the origin at this object.
    TObjDCPtr dc(this);
    ShowAll(*dc);
}

void TObj::DoStepAll(TDC& dc) {
    DoStep(dc);
    const TPoint o = dc.GetViewportOrg();
    for (std::size_t i = 0; i < children.size(); ++i) {
        TRgn* child = children[i];
        if (child->WorksNow()) {
            dc.SetViewportOrg(o + child->refPoint);
            child->DoStepAll(dc);
        }
    }
    dc.SetViewportOrg(o);
}

void TObj::ConvertDC(TDC& dc) const {
    dc.SetViewportOrg(GetAbsRefPoint());
}

TPoint TObj::GetAbsRefPoint() const {
    TPoint p;
    const TObj* w = window;
    // The walk stops at the window, whose own point is added once afterwards. An object at (5, 5)
    // in a parent at (20, 10), in a window at (3, 0), gives (28, 15).
    for (const TObj* o = this; o && o != w; o = o->parent) {
        p += o->refPoint;
    }
    if (w) {
        p += w->refPoint;
    }
    return p;
}

TPoint TObj::GetMousePosition() const {
    TPoint p;
    ::GetCursorPos(&p);
    // Without a created window the cursor stays in screen coordinates.
    if (window && window->GetHandle()) {
        window->ScreenToClient(p);
    }
    return p - TSize(GetAbsRefPoint());
}

void TObj::AddUpdatedRect(TDC& dc, const TRect& rect) const {
    if (window) {
        window->AddUpdatedRect(dc, rect);
    }
}

TObj* TObj::GetObjWithId(int _id) {
    if (id == _id) {
        return this;
    }
    // Looks at the direct children only, not deeper; among equal ids the one registered first
    // wins.
    for (TRgn* child : children) {
        if (child->id == _id) {
            return child;
        }
    }
    return nullptr;
}

// ---- Events --------------------------------------------------------------------------------

void TObj::RaiseEvent(const TEvent& e, const TEvInfoBase& info) {
    // The handlers are bound in SetupObj(), so an earlier event would reach nobody.
    PRECONDITION(IsSetup(), "IsSetup ()");
    if (e == TEvent::evNothing) {
        return;
    }
    // The info is stamped in place: a handler that raises another event with the same info changes
    // the source and event seen by the handlers after it.
    info.source = this;
    info.event = e;
    // A handler may raise further events; the count is read again every time.
    for (std::size_t i = 0; i < boundHandlers.size(); ++i) {
        TEvHandlerBase* handler = boundHandlers[i];
        if (handler->GetEvents().Meets(e)) {
            handler->Receive(&info);
        }
    }
}

void TObj::RfShowAll(const TEvInfoBase*) {
    ShowAll();
}

void TObj::RfEnableWork(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        EnableWork(*i->GetData());
    }
}

void TObj::RfSetRefPoint(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        SetRefPoint(*i->GetData());
    }
}

// ---- Enabling and modes --------------------------------------------------------------------

void TObj::EnableWork(int on) {
    // The results are compared, not the switch: enabling an object under a disabled parent does
    // not make it work, so neither hook may run.
    const bool was = WorksNow();
    enabled = std::int16_t(on ? 1 : 0);
    const bool now = WorksNow();
    if (now != was) {
        if (now) {
            OnAppearance();
        } else {
            OnDisappearance();
        }
    }
    // Done even if nothing changed here, since the children's flags must follow this switch also
    // while the mode keeps the object idle.
    Update_ParentsEnableWork_ForChildren();
}

void TObj::Update_ParentsEnableWork(int on) {
    const bool was = WorksNow();
    parentsEnabled = std::int16_t(on ? 1 : 0);
    const bool now = WorksNow();
    if (now != was) {
        if (now) {
            OnAppearance();
        } else {
            OnDisappearance();
        }
    }
}

void TObj::Update_ParentsEnableWork_ForChildren() {
    // A child's own switch is left alone, so when the parent is enabled again, the children that
    // were off by themselves stay off.
    const int on = (enabled && parentsEnabled) ? 1 : 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->Update_ParentsEnableWork(on);
        children[i]->Update_ParentsEnableWork_ForChildren();
    }
}

void TObj::OnModeChange() {
    // The host must have moved to the new mode before this runs, as the previous mode is set
    // against the current one.
    const bool was = host && modes.Meets(host->GetPreviousMode());
    const bool now = WorksNow();
    // An object that works on through the change gets this hook instead of the other two.
    if (was && now) {
        ChangeAppearance();
    }
    if (was != now) {
        if (now) {
            OnAppearance();
        } else {
            OnDisappearance();
        }
    }
    // Idle children are told too, since one that has just stopped still needs its
    // OnDisappearance().
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->OnModeChange();
    }
}

void TObj::ChangeAppearance() {}
void TObj::OnAppearance() {}
void TObj::OnDisappearance() {}

// ---- Mouse and hints -----------------------------------------------------------------------

void TObj::Help(const TPoint& point) const {
    if (!host) {
        return;
    }
    // The last registered child lies on top and is asked first; once a hint is printed,
    // PrintHint() clears the flag and the search ends.
    for (std::size_t i = children.size(); i-- > 0 && host->GetHintPending();) {
        const TRgn* child = children[i];
        if (child->WorksNow()) {
            child->Help(point - TSize(child->refPoint));
        }
    }
}

void TObj::MouseMove(const TPoint& point) {
    // Unlike in Help(), no child ends the loop: each working one is told, topmost first, in its
    // own coordinates. For a point at (30, 20), a child at (10, 5) gets (20, 15).
    for (std::size_t i = children.size(); i-- > 0;) {
        TRgn* child = children[i];
        if (child->WorksNow()) {
            child->MouseMove(point - TSize(child->refPoint));
        }
    }
}

void TObj::MouseUp(const TPoint& point) {
    for (std::size_t i = children.size(); i-- > 0;) {
        TRgn* child = children[i];
        if (child->WorksNow()) {
            child->MouseUp(point - TSize(child->refPoint));
        }
    }
}

void TObj::MouseDown(const TPoint& point) {
    for (std::size_t i = children.size(); i-- > 0;) {
        TRgn* child = children[i];
        if (child->WorksNow()) {
            child->MouseDown(point - TSize(child->refPoint));
        }
    }
    // The children have had their turn; if one of them took the extended hint, the flag is already
    // 0 and this object leaves it alone.
    if (host && host->GetExtendedHint() && (TMouseKeys::mask & MK_RBUTTON)) {
        host->ActivateExtendedHint(id);
        host->SetExtendedHint(0);
    }
}

void TObj::PrintHint(const char* text) const {
    if (!host) {
        return;
    }
    // The cast relies on each host being a TSimulationWindow, so a new host class must derive from
    // it.
    static_cast<TSimulationWindow*>(host)->PrintHint(text);
    host->SetHintPending(0);
}

void TObj::PrintOwnHint() const {
    PrintHint(hint.c_str());
}

int TObj::MessageBox(int textId, int captionId, unsigned flags) const {
    const std::string text = TmpString(textId, GetModule());
    const std::string caption = TmpString(captionId, GetModule());
    HWND owner = window ? window->GetHandle() : nullptr;
    return ::MessageBox(owner, text.c_str(), caption.c_str(), flags);
}

void TObj::CompleteProcess() const {
    if (host) {
        static_cast<TSimulationWindow*>(host)->CompleteProcess();
    }
}
