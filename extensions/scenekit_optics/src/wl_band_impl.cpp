#include "scenekit_optics/wl_band_impl.h"

#include <cmath>

#include "hostlink/value_text.h"
#include "scenekit/input_box.h"
#include "scenekit_optics/spectrum.h"

namespace {

constexpr int kBandHeight = 32;
// The spectrum slider's height.
constexpr int kStripHeight = 18;

}  // namespace

std::string FormatWaveLength(const std::string& format, double x) {
    return FormatValueText(format, int(std::floor(x)));
}

TWLBandImpl::TWLBandImpl(TWindow* parent, const TRect& rect, int boxWidth, int n)
    : TFloatCtlsContainer(parent, rect) {
    const int w = rect.Width();
    equalizer = new TWLEqualizerItem(this, TRect(boxWidth + 2, 0, w, kStripHeight), n);
    eq2Btn = new TWLEq2BtnItem(this, TRect(boxWidth + 2, 0, w, 0), n,
                               TRange<int>(TSpectrum::minWL, TSpectrum::maxWL));
    box = new TInputBox(this, TRect(0, 0, boxWidth, kBandHeight), n);
    Attr.H = kBandHeight;
    eq2Btn->Attr.Y = kBandHeight - eq2Btn->Attr.H;
}

TWLBandImpl::~TWLBandImpl() = default;

void TWLBandImpl::KeyPressed(uint key) {
    if (keysEnabled) {
        eq2Btn->KeyPressed(key);
    }
}

void TWLBandImpl::KeyReleased(uint key) {
    if (keysEnabled) {
        eq2Btn->KeyReleased(key);
    }
}

void TWLBandImpl::SetupWindow() {
    AddItem(equalizer);
    AddItem(eq2Btn);
    AddItem(box);
    TFloatCtlsContainer::SetupWindow();
}

std::string TWLBandImpl::GetValueString(double x) const {
    return FormatWaveLength("{S}l{N} = %d nm", x);
}

int TWLBandImpl::GetPos() const {
    return eq2Btn->GetPos();
}

double TWLBandImpl::GetValue() const {
    return equalizer->GetPos();
}

void TWLBandImpl::SetPos(int n) {
    eq2Btn->SetPos(n);
    equalizer->SetPos(n);
    DrawValue(GetValue());
}

void TWLBandImpl::DrawValue(double x) {
    box->SetValue(x);
}

TWLBandImpl::TWLEqualizerItem::TWLEqualizerItem(TWLBandImpl* owner, const TRect& rect, int position)
    : TWLEqualizer(owner, owner, rect, position), impl(owner) {}

void TWLBandImpl::TWLEqualizerItem::EventMove() {
    impl->eq2Btn->SetPos(GetPos());
    impl->DrawValue(impl->GetValue());
    impl->EventMove();
}

void TWLBandImpl::TWLEqualizerItem::EventStop() {
    impl->EventStop();
}

TWLBandImpl::TWLEq2BtnItem::TWLEq2BtnItem(TWLBandImpl* owner, const TRect& rect, int position,
                                          const TRange<int>& range)
    : TEq2Btn(owner, owner, rect, position, range), impl(owner) {}

void TWLBandImpl::TWLEq2BtnItem::EventMove() {
    impl->equalizer->SetPos(GetPos());
    impl->DrawValue(impl->GetValue());
    impl->EventMove();
}

void TWLBandImpl::TWLEq2BtnItem::EventStop() {
    impl->EventStop();
}
