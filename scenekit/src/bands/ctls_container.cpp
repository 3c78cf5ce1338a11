#include "scenekit/ctls_container.h"

#include "classlib/checks.h"
#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"

TCtlsContainer::TCtlsContainer() = default;

TCtlsContainer::TCtlsContainer(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect)
    : TCtlBase(parent, ecc, rect) {}

TCtlsContainer::~TCtlsContainer() {
    for (int i = 0; i < nItems; ++i) {
        delete items[i];  // the item leaves its parent window's children as it goes
        items[i] = nullptr;
    }
}

void TCtlsContainer::AddItem(TCtlBase* item) {
    PRECONDITION(nItems < MAX_NUMOFITEMS, "nItems < MAX_NUMOFITEMS");
    items[nItems++] = item;
}

void TCtlsContainer::SetState(int state) {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->SetState(state);
        }
    }
}

void TCtlsContainer::Enable(int enable) {
    for (int i = 0; i < nItems; ++i) {
        if (items[i] && items[i]->HWindow) {
            items[i]->EnableWindow(enable != 0);
        }
    }
}

void TCtlsContainer::GainFocus() {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->GainFocus();
        }
    }
}

void TCtlsContainer::KillFocus() {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->KillFocus();
        }
    }
}

void TCtlsContainer::EventTick(long time) {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->EventTick(time);
        }
    }
}

void TCtlsContainer::KeyPressed(uint key) {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->KeyPressed(key);
        }
    }
}

void TCtlsContainer::KeyReleased(uint key) {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->KeyReleased(key);
        }
    }
}

void TCtlsContainer::KeyChar(uint ch) {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->KeyChar(ch);
        }
    }
}

void TCtlsContainer::PaintBackground(TDC& dc) {
    TBrush brush(TColour::host);
    dc.FillRect(GetClientRect(), brush);
}

void TCtlsContainer::SetupWindow() {
    for (int i = 0; i < nItems; ++i) {
        if (items[i]) {
            items[i]->Attr.Style &= ~WS_TABSTOP;
        }
    }
    TCtlBase::SetupWindow();
    if (Attr.Style & WS_DISABLED) {
        for (int i = 0; i < nItems; ++i) {
            if (items[i] && items[i]->HWindow) {
                items[i]->EnableWindow(false);
            }
        }
    }
}
