/*
 * Shares one DC of a window among nested drawing calls. The first TObjDCPtr opens the DC or wraps
 * the paint DC, and later ones only move its origin. Each destructor puts the origin back and the
 * last one closes the DC, so they must end in reverse order of their making.
 */
#include <memory>

#include "classlib/checks.h"
#include "scenekit/obj.h"
#include "scenekit/obj_window.h"

TObj::TObjDCPtr::TObjDCPtr(const TObj* _obj) : window(nullptr) {
    PRECONDITION(_obj->GetTheWindow(), "_obj->GetTheWindow ()");
    window = _obj->GetTheWindow();
    if (window->dcUseCount == 0) {
        window->OpenDC();
        TDC& dc = *window->dc;
        // Through the wrapper, so that it selects them again when it ends.
        dc.SelectObject(TPen(static_cast<HPEN>(dc.GetCurrentObject(OBJ_PEN))));
        dc.SelectObject(TBrush(static_cast<HBRUSH>(dc.GetCurrentObject(OBJ_BRUSH))));
        dc.SetBkMode(TRANSPARENT);
    } else {
        // Someone else is still drawing with this DC, so the destructor has to give the origin
        // back.
        savedOrigin = window->dc->GetViewportOrg();
    }
    ++window->dcUseCount;
    window->dc->SetViewportOrg(_obj->GetAbsRefPoint());
}

TObj::TObjDCPtr::TObjDCPtr(TObjWindow* _window, TDC& paintDC) : window(_window) {
    if (window->dcUseCount == 0) {
        window->dc = std::make_unique<TDC>(paintDC.GetHDC());
        window->dc->SetBkMode(TRANSPARENT);
    } else {
        savedOrigin = window->dc->GetViewportOrg();
    }
    ++window->dcUseCount;
    // Added to the origin the paint DC already has, not put in its place.
    window->dc->OffsetViewportOrg(window->refPoint);
}

TObj::TObjDCPtr::~TObjDCPtr() {
    if (--window->dcUseCount == 0) {
        window->CloseDC();
    } else {
        window->dc->SetViewportOrg(savedOrigin);
    }
}

TDC& TObj::TObjDCPtr::operator*() const {
    return *window->dc;
}

TDC* TObj::TObjDCPtr::operator->() const {
    return window->dc.get();
}

TObj::TObjDC::TObjDC(const TObj* obj) : ptr(obj) {
    SetHandle(ptr->GetHDC());
}

TObj::TObjDC::~TObjDC() {
    // The former objects can go back only while the handle is set; it is then dropped, because ptr
    // decides when the DC is closed.
    RestoreObjects();
    SetHandle(nullptr);
}
