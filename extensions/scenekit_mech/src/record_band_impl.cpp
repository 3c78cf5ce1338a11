#include "scenekit_mech/record_band_impl.h"

#include "hostlink/value_text.h"
#include "owl/dc.h"
#include "scenekit/input_box.h"
#include "scenekit/relief.h"
#include "scenekit_mech/scenekit_mech_ids.h"
#include "scenekit_mech/scenekit_mech_module.h"

namespace {

// Without a limit the band stops where a frame number ends.
constexpr int kLastFrame = TRecordBandImpl::lastFrame;
constexpr int kTop = 2;
constexpr int kBoxWidth = 32;

}  // namespace

// ---- The slider ----------------------------------------------------------------------------

TRecordBandImpl::TEqItem::TEqItem(TRecordBandImpl* owningBand, const TRect& rect)
    : TEqualizer(owningBand, owningBand, rect, 0, TRange<int>(0, 1)), band(owningBand) {
    // Frames 0 .. 0: nothing recorded yet (an empty range would make the positions pixels).
    positionRange = TRange<int>(0, 0);
    position = 0;
    coordinate = static_cast<short>(CoordFromPos(0));
}

void TRecordBandImpl::TEqItem::EventMove() {
    band->ShowFrame();
    band->EventJump();
}

void TRecordBandImpl::TEqItem::SetToMaxFrame(int n) {
    positionRange = TRange<int>(0, n);
    position = static_cast<short>(positionRange.Clamp(n));
    coordinate = static_cast<short>(CoordFromPos(position));
    if (HWindow) {
        TClientDC dc(HWindow);
        Draw(dc, coordinate);
    }
}

// ---- The buttons ---------------------------------------------------------------------------

TRecordBandImpl::TBandButton::TBandButton(TRecordBandImpl* owningBand, const TPoint& position,
                                          int firstBitmap)
    : TBmpButton(owningBand, owningBand, position, firstBitmap, firstBitmap + 1, firstBitmap + 2,
                 GetScenekitMechModule()),
      band(owningBand) {}

TRecordBandImpl::TPlayButton::TPlayButton(TRecordBandImpl* b, const TPoint& p)
    : TBandButton(b, p, IDB_RB_PLAY) {}
void TRecordBandImpl::TPlayButton::EventStop() {
    band->OnPlayButton();
}

TRecordBandImpl::TRevsButton::TRevsButton(TRecordBandImpl* b, const TPoint& p)
    : TBandButton(b, p, IDB_RB_REVERSE) {}
void TRecordBandImpl::TRevsButton::EventStop() {
    band->OnRevsButton();
}

TRecordBandImpl::TStopButton::TStopButton(TRecordBandImpl* b, const TPoint& p)
    : TBandButton(b, p, IDB_RB_STOP) {}
void TRecordBandImpl::TStopButton::EventStop() {
    band->OnStopButton();
}

TRecordBandImpl::TPrevButton::TPrevButton(TRecordBandImpl* b, const TPoint& p)
    : TBandButton(b, p, IDB_RB_PREVIOUS) {}
void TRecordBandImpl::TPrevButton::EventMove() {
    band->OnPrevButton();
}

TRecordBandImpl::TNextButton::TNextButton(TRecordBandImpl* b, const TPoint& p)
    : TBandButton(b, p, IDB_RB_NEXT) {}
void TRecordBandImpl::TNextButton::EventMove() {
    band->OnNextButton();
}

// ---- The band ------------------------------------------------------------------------------

TRecordBandImpl::TRecordBandImpl(TWindow* parent, const TRect& hostRect, int limit)
    : TFloatCtlsContainer(parent, HostRect2Rect(hostRect)),
      limitFrame(static_cast<std::int16_t>(limit > 0 && limit < kLastFrame ? limit : kLastFrame)) {
    const int W = hostRect.Width();
    stopRevsButton = new TStopButton(this, TPoint(2, kTop));
    const int w = stopRevsButton->Attr.W;
    stopPlayButton = new TStopButton(this, TPoint(2 + w + 1, kTop));
    revsButton = new TRevsButton(this, TPoint(stopRevsButton->Attr.X, kTop));
    playButton = new TPlayButton(this, TPoint(stopPlayButton->Attr.X, kTop));
    valueBox = new TInputBox(this, TRect(W - 2 - kBoxWidth, kTop, W - 2, bandHeight - 2), 0.0);
    nextButton = new TNextButton(this, TPoint(0, kTop));
    nextButton->Attr.X = valueBox->Attr.X - 1 - nextButton->Attr.W;
    prevButton = new TPrevButton(this, TPoint(0, kTop));
    prevButton->Attr.X = nextButton->Attr.X - 1 - prevButton->Attr.W;
    slider = new TEqItem(this, TRect(playButton->Attr.X + playButton->Attr.W + 1, kTop,
                                     prevButton->Attr.X - 1, bandHeight - 2));
}

TRecordBandImpl::~TRecordBandImpl() = default;

TRect TRecordBandImpl::HostRect2Rect(const TRect& r) {
    return TRect(0, r.Height() - bandHeight, r.Width(), r.Height());
}

void TRecordBandImpl::SetupWindow() {
    AddItem(revsButton);
    AddItem(playButton);
    AddItem(stopRevsButton);
    AddItem(stopPlayButton);
    AddItem(slider);
    AddItem(prevButton);
    AddItem(nextButton);
    AddItem(valueBox);
    TFloatCtlsContainer::SetupWindow();
    ShowItem(stopRevsButton, false);
    ShowItem(stopPlayButton, false);
}

void TRecordBandImpl::ShowItem(TWindow* item, bool show) {
    if (item->HWindow) {
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
        item->EnableWindow(show);
        return;
    }
    if (show) {
        item->Attr.Style = (item->Attr.Style | WS_VISIBLE) & ~WS_DISABLED;
    } else {
        item->Attr.Style = (item->Attr.Style & ~WS_VISIBLE) | WS_DISABLED;
    }
}

void TRecordBandImpl::PaintBackground(TDC& dc) {
    const TRect client = GetClientRect();
    DrawRelief(dc, client, rsOutline, 0);
    DrawRelief(dc, client.InflatedBy(-1, -1), rsRaised, 1);
}

std::string TRecordBandImpl::GetValueString(double x) const {
    return FormatValueText("{_}%i", static_cast<int>(x));
}

int TRecordBandImpl::GetPosition() const {
    return slider->GetPos();
}

int TRecordBandImpl::GetMaxFrame() const {
    return slider->GetPosRange().Upper();
}

void TRecordBandImpl::ShowFrame() {
    valueBox->SetValue(GetPosition());
}

void TRecordBandImpl::SetFrame(int n) {
    slider->SetPos(n);
    ShowFrame();
}

void TRecordBandImpl::SetLimitFrame(int n) {
    limitFrame = static_cast<std::int16_t>(n >= 0 && n < kLastFrame ? n : kLastFrame);
}

void TRecordBandImpl::SetTimeMultiplier(double m) {
    factor = m;
    ShowFrame();
}

// ---- Button states -------------------------------------------------------------------------

void TRecordBandImpl::Play() {
    if (state == stBackward) {
        ShowItem(revsButton, true);
        ShowItem(stopRevsButton, false);
    }
    ShowItem(stopPlayButton, true);
    ShowItem(playButton, false);
    state = stForward;
}

void TRecordBandImpl::Reverse() {
    if (state == stForward) {
        ShowItem(playButton, true);
        ShowItem(stopPlayButton, false);
    }
    ShowItem(stopRevsButton, true);
    ShowItem(revsButton, false);
    state = stBackward;
}

void TRecordBandImpl::Stop() {
    if (state == stStopped) {
        return;
    }
    ShowItem(state == stBackward ? static_cast<TWindow*>(revsButton) : playButton, true);
    ShowItem(stopRevsButton, false);
    ShowItem(stopPlayButton, false);
    state = stStopped;
}

void TRecordBandImpl::End() {
    Stop();
    endFrame = static_cast<std::int16_t>(GetPosition());
    slider->SetToMaxFrame(endFrame);
}

void TRecordBandImpl::Reset() {
    endFrame = -1;
    Stop();
    slider->SetToMaxFrame(0);
    valueBox->SetValue(0.0);
}

// ---- User actions --------------------------------------------------------------------------

void TRecordBandImpl::OnPlayButton() {
    const int p = GetPosition();
    if (state != stForward && p != limitFrame && p != endFrame) {
        Play();
        EventPlay();
    }
}

void TRecordBandImpl::OnRevsButton() {
    if (state != stBackward && GetPosition() != 0) {
        Reverse();
        EventReverse();
    }
}

void TRecordBandImpl::OnStopButton() {
    if (state == stForward || state == stBackward) {
        Stop();
        EventStop();
    }
}

void TRecordBandImpl::OnPrevButton() {
    if (state != stStopped) {
        OnStopButton();
        return;
    }
    slider->SetPosWithEvent(GetPosition() - 1);
}

void TRecordBandImpl::OnNextButton() {
    if (state != stStopped) {
        OnStopButton();
        return;
    }
    slider->SetPosWithEvent(GetPosition() + 1);
}

void TRecordBandImpl::OnEnd() {
    End();
    EventEnd();
}

// ---- Play ----------------------------------------------------------------------------------

void TRecordBandImpl::EventTick(long time) {
    TFloatCtlsContainer::EventTick(time);
    if (state == stForward) {
        const int next = GetPosition() + 1;
        const int newest = GetMaxFrame();
        if (newest >= next) {
            slider->SetPos(next);
        } else if (newest >= limitFrame || newest == endFrame) {
            OnEnd();
        } else {
            slider->SetToMaxFrame(next);
        }
    } else if (state == stBackward) {
        const int prev = GetPosition() - 1;
        if (prev >= 0) {
            slider->SetPos(prev);
        } else {
            OnStopButton();
        }
    }
    if (state != stStopped || valueBox->GetValue() != GetPosition()) {
        ShowFrame();
    }
}
