// The spectrum: the colours of the table and between its rows, and the strips of the spectrum
// by pixels.
#include "scenekit_optics/spectrum.h"

#include <gtest/gtest.h>

#include <memory>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "platform/harness.h"

namespace {

struct TWaveCase {
    int nm;
    int r, g, b;
};

// Interpolated linearly between the rows, each channel rounded half up; black outside the
// table.
const TWaveCase waveCases[] = {
    {359, 0, 0, 0},     {821, 0, 0, 0},     {360, 0, 0, 0},     {820, 0, 0, 0},
    {365, 32, 0, 32},   {380, 128, 0, 128}, {400, 255, 0, 255}, {418, 128, 0, 255},
    {450, 0, 73, 255},  {500, 0, 255, 185}, {540, 0, 255, 0},   {580, 204, 255, 0},
    {600, 255, 213, 0}, {650, 255, 0, 0},   {700, 204, 0, 0},   {760, 102, 0, 0},
    {-5, 0, 0, 0},      {32767, 0, 0, 0},
};

TEST(Spectrum, ColorFromWaveInterpolatesTheTable) {
    for (const TWaveCase& c : waveCases) {
        EXPECT_EQ(TSpectrum::ColorFromWave(c.nm), TColor(c.r, c.g, c.b)) << c.nm;
    }
}

TEST(Spectrum, EveryRowOfTheTableGivesItsOwnColour) {
    ASSERT_EQ(TSpectrum::nMainColors, 10);
    for (int i = 0; i < TSpectrum::nMainColors; ++i) {
        EXPECT_EQ(TSpectrum::ColorFromWave(TSpectrum::mcData[i].waveLength),
                  TColor(TSpectrum::mcData[i].color))
            << TSpectrum::mcData[i].waveLength;
    }
    // Between equal rows the colour stays.
    for (const int nm : {590, 592, 595, 625, 640, 670}) {
        const TColor c = TSpectrum::ColorFromWave(nm);
        EXPECT_TRUE(c == TColor(255, 255, 0) || c == TColor(255, 0, 0)) << nm;
    }
    EXPECT_EQ(TSpectrum::minWL, 380);
    EXPECT_EQ(TSpectrum::maxWL, 760);
}

// A strip drawn into a memory bitmap of its own, read back pixel by pixel.
class TStrip {
  public:
    TStrip(int w, int h) : bitmap(w, h, 1, 32) {
        dc.SelectObject(bitmap);
        dc.FillRect(TRect(0, 0, w, h), TBrush(TColor(1, 2, 3)));
    }
    ~TStrip() { dc.RestoreBitmap(); }
    TColor At(int x, int y) { return TColor(dc.GetPixel(x, y)); }

    platform::harness::Session session;
    TMemoryDC dc;
    TBitmap bitmap;
};

const TColor untouched(1, 2, 3);

TEST(Spectrum, DrawHorzGivesOneWavelengthAColumn) {
    TStrip strip(400, 4);
    TSpectrum::DrawHorz(strip.dc, TRect(0, 1, 381, 3), 1);
    for (int x = 0; x < 381; ++x) {
        ASSERT_EQ(strip.At(x, 1), TSpectrum::ColorFromWave(380 + x)) << x;
        ASSERT_EQ(strip.At(x, 2), TSpectrum::ColorFromWave(380 + x)) << x;
        ASSERT_EQ(strip.At(x, 0), untouched);
        ASSERT_EQ(strip.At(x, 3), untouched);
    }
    EXPECT_EQ(strip.At(381, 1), untouched);
}

TEST(Spectrum, DrawHorzOver200PixelsSkipsWavelengths) {
    const int expected[] = {380, 381, 383};
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(TSpectrum::WaveOfStrip(d, 200), expected[d]);
    }
    EXPECT_EQ(TSpectrum::WaveOfStrip(198, 200), 758);
    EXPECT_EQ(TSpectrum::WaveOfStrip(199, 200), 760);

    TStrip strip(210, 2);
    TSpectrum::DrawHorz(strip.dc, TRect(5, 0, 205, 2), 1);
    TStrip reversed(210, 2);
    TSpectrum::DrawHorz(reversed.dc, TRect(5, 0, 205, 2), 0);
    for (int d = 0; d < 200; ++d) {
        ASSERT_EQ(strip.At(5 + d, 0), TSpectrum::ColorFromWave(TSpectrum::WaveOfStrip(d, 200)));
        ASSERT_EQ(reversed.At(204 - d, 0), strip.At(5 + d, 0)) << d;
    }
    EXPECT_EQ(reversed.At(5, 0), TSpectrum::ColorFromWave(760));
    EXPECT_EQ(reversed.At(204, 0), TSpectrum::ColorFromWave(380));
}

TEST(Spectrum, DrawVertRunsTopToBottomOrBack) {
    TStrip strip(3, 400);
    TSpectrum::DrawVert(strip.dc, TRect(1, 0, 2, 381), 1);
    TStrip reversed(3, 400);
    TSpectrum::DrawVert(reversed.dc, TRect(1, 0, 2, 381), 0);
    for (int y = 0; y < 381; ++y) {
        ASSERT_EQ(strip.At(1, y), TSpectrum::ColorFromWave(380 + y)) << y;
        ASSERT_EQ(reversed.At(1, y), TSpectrum::ColorFromWave(760 - y)) << y;
        ASSERT_EQ(strip.At(0, y), untouched);
        ASSERT_EQ(strip.At(2, y), untouched);
    }
}

// A strip one pixel long shows the first wavelength; an empty one draws nothing.
TEST(Spectrum, OnePixelAndEmptyStrips) {
    TStrip strip(10, 10);
    TSpectrum::DrawHorz(strip.dc, TRect(2, 2, 3, 4), 1);
    TSpectrum::DrawVert(strip.dc, TRect(5, 5, 8, 6), 0);
    EXPECT_EQ(strip.At(2, 2), TSpectrum::ColorFromWave(380));
    EXPECT_EQ(strip.At(2, 3), TSpectrum::ColorFromWave(380));
    EXPECT_EQ(strip.At(7, 5), TSpectrum::ColorFromWave(380));
    TSpectrum::DrawHorz(strip.dc, TRect(8, 0, 8, 10), 1);
    TSpectrum::DrawHorz(strip.dc, TRect(9, 0, 7, 10), 1);
    TSpectrum::DrawVert(strip.dc, TRect(0, 9, 10, 9), 1);
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(strip.At(8, y), untouched);
        EXPECT_EQ(strip.At(9, 9), untouched);
    }
}

}  // namespace
