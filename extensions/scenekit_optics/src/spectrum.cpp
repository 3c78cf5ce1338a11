#include "scenekit_optics/spectrum.h"

#include <cmath>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/geometry.h"

const TSpectrum::TMainColor TSpectrum::mcData[] = {
    {RGB(0, 0, 0), 360},     {RGB(255, 0, 255), 400}, {RGB(0, 0, 255), 436},
    {RGB(0, 255, 255), 485}, {RGB(0, 255, 0), 540},   {RGB(255, 255, 0), 590},
    {RGB(255, 255, 0), 595}, {RGB(255, 0, 0), 625},   {RGB(255, 0, 0), 670},
    {RGB(0, 0, 0), 820},
};
const std::int16_t TSpectrum::nMainColors = 10;
const std::int16_t TSpectrum::minWL = 380;
const std::int16_t TSpectrum::maxWL = 760;

namespace {

// floor((c1 - c0) f + 0.5) + c0 of one channel.
int Channel(BYTE c0, BYTE c1, double f) {
    return int(std::floor((int(c1) - int(c0)) * f + 0.5)) + c0;
}

}  // namespace

TColor TSpectrum::ColorFromWave(int nm) {
    if (nm < mcData[0].waveLength || nm > mcData[nMainColors - 1].waveLength) {
        return TColor(0, 0, 0);
    }
    int i = 1;
    while (i < nMainColors - 1 && mcData[i].waveLength < nm) {
        ++i;
    }
    const double lo = mcData[i - 1].waveLength;
    const double span = mcData[i].waveLength - lo;
    const double f = (nm - lo) / span;
    const COLORREF c0 = mcData[i - 1].color, c1 = mcData[i].color;
    return TColor(Channel(GetRValue(c0), GetRValue(c1), f),
                  Channel(GetGValue(c0), GetGValue(c1), f),
                  Channel(GetBValue(c0), GetBValue(c1), f));
}

int TSpectrum::WaveOfStrip(int d, int n) {
    if (n <= 1) {
        return minWL;
    }
    return int(std::trunc(minWL + d * double(maxWL - minWL) / (n - 1)));
}

void TSpectrum::DrawHorz(TDC& dc, const TRect& r, int direction) {
    const int width = r.right - r.left;
    for (int x = r.left; x < r.right; ++x) {
        const int d = direction ? x - r.left : r.right - 1 - x;
        const TBrush brush(ColorFromWave(WaveOfStrip(d, width)));
        dc.FillRect(TRect(x, r.top, x + 1, r.bottom), brush);
    }
}

void TSpectrum::DrawVert(TDC& dc, const TRect& r, int direction) {
    const int height = r.bottom - r.top;
    for (int y = r.top; y < r.bottom; ++y) {
        const int d = direction ? y - r.top : r.bottom - 1 - y;
        const TBrush brush(ColorFromWave(WaveOfStrip(d, height)));
        dc.FillRect(TRect(r.left, y, r.right, y + 1), brush);
    }
}
