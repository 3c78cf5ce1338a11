#include "scenekit_thermo/thermometer_impl.h"

#include <algorithm>
#include <string>

#include "hostlink/value_text.h"
#include "scenekit/input_box.h"
#include "scenekit/ruler_vertical.h"

namespace {

constexpr int kBoxHeight = 32;
// The longest value text the body shows.
constexpr std::size_t kMaxValueText = 31;

}  // namespace

TThermometerImpl::TThermometerImpl(TWindow* parent, const TRect& rect, double value,
                                   TVRuler* _ruler)
    : TFloatCtlsContainer(parent, rect), ruler(_ruler) {
    const int W = rect.Width();
    const int H = rect.Height();
    tubeItem = new TThermo2BtnItem(this, TRect(0, 0, W, H - kBoxHeight), value, ruler);
    valueBox = new TInputBox(this, TRect(0, 0, W, kBoxHeight), value);
    valueBox->Attr.Y = tubeItem->Attr.H;
    SetFactorOrder(ruler->GetFactorOrder());
}

TThermometerImpl::~TThermometerImpl() = default;

std::string TThermometerImpl::GetValueString(double v) const {
    std::string text = FormatValueText("T = %3.0f{^}o{~} C", v);
    text.resize(std::min(text.size(), kMaxValueText));
    return text;
}

void TThermometerImpl::SetupWindow() {
    AddItem(tubeItem);
    AddItem(valueBox);
    TFloatCtlsContainer::SetupWindow();
}

void TThermometerImpl::KeyPressed(uint key) {
    if (keysEnabled) {
        tubeItem->KeyPressed(key);
    }
}

void TThermometerImpl::KeyReleased(uint key) {
    if (keysEnabled) {
        tubeItem->KeyReleased(key);
    }
}

int TThermometerImpl::GetPos() const {
    return tubeItem->GetPos();
}

double TThermometerImpl::GetValue() const {
    return ruler->ValueFromPos(GetPos());
}

void TThermometerImpl::SetPos(int p) {
    tubeItem->SetPos(p);
    DrawValue(GetValue());
}

void TThermometerImpl::DrawValue(double v) {
    valueBox->SetValue(v);
}

TThermometerImpl::TThermo2BtnItem::TThermo2BtnItem(TThermometerImpl* owningImpl, const TRect& rect,
                                                   double value, TVRuler* ruler)
    : TThermo2Btn(owningImpl, owningImpl, rect, value, ruler), impl(owningImpl) {}

void TThermometerImpl::TThermo2BtnItem::EventMove() {
    impl->DrawValue(impl->GetValue());
    impl->EventMove();
}

void TThermometerImpl::TThermo2BtnItem::EventStop() {
    impl->EventStop();
}
