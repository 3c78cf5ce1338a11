#include "scenekit/floating_band_impl.h"

#include <algorithm>
#include <string>

#include "hostlink/value_text.h"
#include "scenekit/input_box.h"
#include "scenekit/ruler_horizontal.h"

namespace {

constexpr int kBandHeight = 32;
// The longest value text the body shows.
constexpr std::size_t kMaxValueText = 31;

}  // namespace

TFloatingBandImpl::TFloatingBandImpl(TWindow* parent, const TRect& rect, int boxWidth, double value,
                                     THRuler* ruler)
    : TFloatCtlsContainer(parent, rect) {
    const int W = rect.Width();
    tape = new TScrollRulerItem(this, TRect(boxWidth + 2, 0, W, 0), value, ruler);
    slider = new TEq2BtnItem(this, TRect(boxWidth + 2, 0, W, 0), ruler->PosFromValue(value),
                             ruler->GetPosRange());
    box = new TInputBox(this, TRect(0, 0, boxWidth, kBandHeight), value);
    Attr.H = kBandHeight;
    slider->Attr.Y = kBandHeight - slider->Attr.H;
    SetFactorOrder(ruler->GetFactorOrder());
}

TFloatingBandImpl::~TFloatingBandImpl() = default;

void TFloatingBandImpl::SetRange(double min, double max) {
    tape->SetRange(min, max);
    slider->SetRange(tape->GetPosRange());
}

std::string TFloatingBandImpl::GetValueString(double v) const {
    std::string text = FormatValueText("V: %3.1f", v);
    text.resize(std::min(text.size(), kMaxValueText));
    return text;
}

void TFloatingBandImpl::SetupWindow() {
    AddItem(tape);
    AddItem(slider);
    AddItem(box);
    TFloatCtlsContainer::SetupWindow();
}

void TFloatingBandImpl::KeyPressed(uint key) {
    if (keysEnabled) {
        slider->KeyPressed(key);
    }
}

void TFloatingBandImpl::KeyReleased(uint key) {
    if (keysEnabled) {
        slider->KeyReleased(key);
    }
}

TFloatingBandImpl::TScrollRulerItem::TScrollRulerItem(TFloatingBandImpl* owningImpl,
                                                      const TRect& rect, double value,
                                                      THRuler* ruler)
    : TScrollRuler(owningImpl, owningImpl, rect, value, ruler), impl(owningImpl) {}

void TFloatingBandImpl::TScrollRulerItem::EventMove() {
    impl->slider->SetPos(position);
    impl->box->SetValue(GetValue());
    impl->EventMove();
}

void TFloatingBandImpl::TScrollRulerItem::EventStop() {
    impl->EventStop();
}

TFloatingBandImpl::TEq2BtnItem::TEq2BtnItem(TFloatingBandImpl* owningImpl, const TRect& rect,
                                            int position, const TRange<int>& range)
    : TEq2Btn(owningImpl, owningImpl, rect, position, range), impl(owningImpl) {}

void TFloatingBandImpl::TEq2BtnItem::EventMove() {
    impl->tape->TLineCtl::SetPos(GetPos());
    impl->box->SetValue(impl->tape->GetValue());
    impl->EventMove();
}

void TFloatingBandImpl::TEq2BtnItem::EventStop() {
    impl->EventStop();
}
