#include "scenekit_thermo/rect_gas_container.h"

#include <cstdlib>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/obj_window.h"

TRectGasContainer::TRectGasContainer(TObj* parent, int id, const TRect& r)
    : TRectRgn(parent, id, r), colour(0, 0, 0) {}

TRectGasContainer::~TRectGasContainer() = default;

int TRectGasContainer::ContainsGas(const TPoint& point) const {
    return Contains(point) ? 1 : 0;
}

TRect TRectGasContainer::GetRoughRectGas() const {
    return GetRoughRect();
}

void TRectGasContainer::InteractWithWalls(TGasBase::TMolecule& m) {
    const int W = rect.Width();
    const int H = rect.Height();
    if (m.x <= 0) {
        m.x = 1;
        m.vx = static_cast<std::int16_t>(std::abs(int(m.vx)));
    }
    if (m.x >= W * 32) {
        m.x = static_cast<std::int16_t>(W * 32 - 32);
        m.vx = static_cast<std::int16_t>(-std::abs(int(m.vx)));
    }
    if (m.y <= 0) {
        m.y = 1;
        m.vy = static_cast<std::int16_t>(std::abs(int(m.vy)));
    }
    if (m.y >= H * 32) {
        m.y = static_cast<std::int16_t>(H * 32 - 32);
        m.vy = static_cast<std::int16_t>(-std::abs(int(m.vy)));
    }
}

void TRectGasContainer::FillBackground(TDC& dc) const {
    dc.FillRect(TRect(0, 0, rect.Width(), rect.Height()), TBrush(colour));
}

void TRectGasContainer::Show(TDC& dc) const {
    FillBackground(dc);
    ShowGas(dc);
    GetTheWindow()->AddUpdatedRect(dc, TRect(0, 0, rect.Width(), rect.Height()));
}

void TRectGasContainer::DoStep(TDC& dc) {
    if (!UpdatesNow()) {
        return;
    }
    FillBackground(dc);
    DoStepGas(dc);
    GetTheWindow()->AddUpdatedRect(dc, TRect(0, 0, rect.Width(), rect.Height()));
}
