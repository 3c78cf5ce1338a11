/*
 * Holds the position of a linear control and changes it by key, step or call. Requests made with
 * an event pass through SetPosWithEvent to SetPos, which clamps the value and redraws if the
 * coordinate moves. EventMove marks a changed position and EventStop the end of a key or mouse
 * action.
 */
#include "scenekit/line_ctl.h"

#include "owl/dc.h"

TLineCtl::TLineCtl() = default;

TLineCtl::TLineCtl(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect, int pos) {
    Init(parent, ecc, rect, pos);
}

TLineCtl::~TLineCtl() = default;

void TLineCtl::Init(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect, int pos) {
    TCtlBase::Init(parent, ecc, rect);
    lineStep = 1;
    pageStep = 10;
    position = static_cast<short>(pos);
    // The identity here; a derived constructor maps it again with its own mapping.
    coordinate = static_cast<short>(TLineCtl::CoordFromPos(pos));
}

int TLineCtl::CoordFromPos(int pos) const {
    return pos;
}

int TLineCtl::PosFromCoord(int c) const {
    return c;
}

int TLineCtl::SetPos(int p) {
    // During a drag the mouse owns the position, so a plain SetPos changes nothing and returns the
    // current value.
    if (dragging) {
        return position;
    }
    const int clamped = GetPosRange().Clamp(p);
    if (clamped != position) {
        position = static_cast<short>(clamped);
        SetCoordAndDraw();
    }
    return position;
}

void TLineCtl::SetPosWithEvent(int p) {
    // The drag must end first, or SetPos would refuse the new value.
    EndDrag();
    const int old = position;
    SetPos(p);
    // The clamped result is compared, not the request: at position 10 of 0..10 a step up asks for
    // 11, stays at 10 and sends no event.
    if (position != old) {
        EventMove();
    }
}

void TLineCtl::ChangePosByLineStep(int up) {
    SetPosWithEvent(up ? position + lineStep : position - lineStep);
}

void TLineCtl::ChangePosByPageStep(int up) {
    SetPosWithEvent(up ? position + pageStep : position - pageStep);
}

void TLineCtl::SetCoordAndDraw() {
    const int c = CoordFromPos(position);
    if (c == coordinate) {
        return;
    }
    coordinate = static_cast<short>(c);
    if (HWindow) {
        TClientDC dc(HWindow);
        Draw(dc, c);
    }
}

void TLineCtl::KeyPressed(uint key) {
    switch (key) {
        case VK_PRIOR:
            ChangePosByPageStep(1);
            break;
        case VK_NEXT:
            ChangePosByPageStep(0);
            break;
        case VK_END:
            SetPosWithEvent(GetPosRange().Upper());
            break;
        case VK_HOME:
            SetPosWithEvent(GetPosRange().Lower());
            break;
        case VK_LEFT:
        case VK_DOWN:
            ChangePosByLineStep(0);
            break;
        case VK_UP:
        case VK_RIGHT:
            ChangePosByLineStep(1);
            break;
        default:
            break;
    }
}

void TLineCtl::KeyReleased(uint key) {
    // The virtual key codes from VK_PRIOR to VK_DOWN are contiguous and are just the eight keys
    // that KeyPressed handles.
    if (key >= VK_PRIOR && key <= VK_DOWN) {
        EventStop();
    }
}

void TLineCtl::MouseButtonUp(const TPoint&) {
    // Snaps the thumb to the exact place of its position: with 0..100 over 8..191, a release at 44
    // means position 20, whose own coordinate is 45.
    SetCoordAndDraw();
    EventStop();
}
