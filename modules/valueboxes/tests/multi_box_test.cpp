// The multi-line boxes: each line at its alignment and line height pixel for pixel, a line that
// is not drawn still taking its height, (line, value) updates from calls and events with
// indices outside the lines ignored, boxes without lines, and fixed texts drawn as they stand.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "box_test_support.h"
#include "valueboxes/multi_text_box.h"
#include "valueboxes/multi_value_box.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"

namespace {

using boxtest::kBkg;
using boxtest::kDisabled;
using boxtest::kFrg;
using boxtest::kRed;
using boxtest::TLine;

const TEvent evLine(5);

class TGreyableMultiBox : public TMultiValueBox {
  public:
    using TMultiValueBox::TMultiValueBox;
    using TObjWindowBase::Gray;
};

class MultiBox : public boxtest::TBoxFixture {
  protected:
    TGreyableMultiBox* AddBox(int id, const TRect& rect, const std::string& alignments,
                              const std::vector<std::string>& formats,
                              const std::vector<double>& values) {
        auto* box =
            new TGreyableMultiBox(host, id, rect, alignments, formats.data(), values.data(), kFrg);
        new TEvHandler<TMultiValueBox>(host, kSourceId, evLine, box, &TMultiValueBox::RfSetValue);
        return box;
    }
    void Raise(int index, double v) {
        const TMultiValueBox::TMultiState state{std::int16_t(index), v};
        source->RaiseEvent(evLine, TEvInfo<TMultiValueBox::TMultiState>(&state));
    }
    // The point and alignment of line i of n in a box w x h with that alignment character.
    static TLine LineAt(const std::string& text, char alignment, int i, int n, int w, int h) {
        const int lh = (h - 4) / n;
        const int y = lh / 2 + 2 + i * lh;
        switch (alignment) {
            case 'L':
            case 'l':
                return {text, TPoint(7, y), TA_LEFT | TA_BASELINE};
            case 'R':
            case 'r':
                return {text, TPoint(w - 7, y), TA_RIGHT | TA_BASELINE};
            default:
                return {text, TPoint(w / 2, y), TA_CENTER | TA_BASELINE};
        }
    }

    const std::vector<std::string> formats = {"a = %.1f", "b = %.2f{^}2", "c = %.0f%%"};
    const std::vector<double> values = {1.0, 2.0, 30.0};
};

TEST_F(MultiBox, EachLineSitsAtItsAlignmentAndALineNotDrawnKeepsItsHeight) {
    // 200 x 70: line height 22, lines centred at y 13, 35 and 57.
    auto* skipped = AddBox(40, TRect(5, 5, 205, 75), "LxR", formats, values);
    auto* mixed = AddBox(41, TRect(5, 80, 205, 150), "cRl", formats, values);
    auto* odd = AddBox(42, TRect(210, 5, 390, 38), "Cr", formats, values);
    Open();
    EXPECT_EQ(Shown(skipped), Expected(skipped, {LineAt("a = 1.0", 'L', 0, 3, 200, 70),
                                                 LineAt("c = 30%", 'R', 2, 3, 200, 70)}));
    EXPECT_EQ(Shown(mixed), Expected(mixed, {LineAt("a = 1.0", 'c', 0, 3, 200, 70),
                                             LineAt("b = 2.00{^}2", 'R', 1, 3, 200, 70),
                                             LineAt("c = 30%", 'l', 2, 3, 200, 70)}));
    // 180 x 33: line height 14 (truncated), lines at y 9 and 23.
    EXPECT_EQ(Shown(odd), Expected(odd, {LineAt("a = 1.0", 'C', 0, 2, 180, 33),
                                         LineAt("b = 2.00{^}2", 'r', 1, 2, 180, 33)}));
    EXPECT_FALSE(Blank(Shown(skipped)));
}

TEST_F(MultiBox, SetValueChangesOneLineAndIgnoresIndicesOutsideTheLines) {
    auto* box = AddBox(40, TRect(5, 5, 205, 75), "LLL", formats, values);
    Open();
    box->SetValue(1, -4.5);
    EXPECT_DOUBLE_EQ(box->GetValue(1), -4.5);
    EXPECT_EQ(Shown(box), Expected(box, {LineAt("a = 1.0", 'L', 0, 3, 200, 70),
                                         LineAt("b = -4.50{^}2", 'L', 1, 3, 200, 70),
                                         LineAt("c = 30%", 'L', 2, 3, 200, 70)}));
    const auto before = Shown(box);
    for (int index : {-1, 3, INT_MIN, INT_MAX, 65536 + 1}) {
        box->SetValue(index, 99.0);
        EXPECT_EQ(Shown(box), before) << index;
    }
    EXPECT_DOUBLE_EQ(box->GetValue(0), 1.0);
    EXPECT_DOUBLE_EQ(box->GetValue(1), -4.5);
    EXPECT_DOUBLE_EQ(box->GetValue(2), 30.0);
    EXPECT_DOUBLE_EQ(box->GetValue(3), 0.0);
}

TEST_F(MultiBox, TakesLinesAndValuesFromItsEventWithinItsModes) {
    auto* box = AddBox(40, TRect(5, 5, 205, 75), "LLL", formats, values);
    *box >> TMode(1);
    host->SetMode(TMode(1));
    Open();
    Raise(2, 75.0);
    EXPECT_DOUBLE_EQ(box->GetValue(2), 75.0);
    EXPECT_EQ(Shown(box), Expected(box, {LineAt("a = 1.0", 'L', 0, 3, 200, 70),
                                         LineAt("b = 2.00{^}2", 'L', 1, 3, 200, 70),
                                         LineAt("c = 75%", 'L', 2, 3, 200, 70)}));
    Raise(-1, 5.0);
    Raise(3, 5.0);
    EXPECT_DOUBLE_EQ(box->GetValue(0), 1.0);
    EXPECT_DOUBLE_EQ(box->GetValue(2), 75.0);

    host->SetMode(TMode(2));
    host->PerformSetMode();
    Raise(0, 5.0);
    EXPECT_DOUBLE_EQ(box->GetValue(0), 1.0);

    platform::msgbox::QueueAnswer(IDNO);
    host->SetMode(TMode(1));
    host->PerformSetMode();
    const double plain = 5.0;
    source->RaiseEvent(evLine, TEvInfo<double>(&plain));
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text,
              "Response function gets wrong event info in ..\\COMMON\\VALUEBOX 139\nTerminate ?");
    EXPECT_DOUBLE_EQ(box->GetValue(0), 1.0);
}

TEST_F(MultiBox, BoxesWithoutLinesOrArraysDrawAnEmptyField) {
    auto* empty = new TMultiValueBox(host, 40, TRect(5, 5, 205, 40), "", nullptr, nullptr, kFrg);
    auto* noArrays =
        new TMultiValueBox(host, 41, TRect(5, 45, 205, 80), "LC", nullptr, nullptr, kFrg);
    auto* noTexts = new TMultiTextBox(host, 42, TRect(5, 85, 205, 120), "", nullptr, kFrg);
    // More lines than pixels: a line height of 0 puts every line on one row.
    auto* crowded = AddBox(43, TRect(210, 5, 390, 10), "LLL", formats, values);
    Open();
    EXPECT_EQ(empty->GetLineCount(), 0);
    EXPECT_EQ(noTexts->GetLineCount(), 0);
    empty->SetValue(0, 1.0);
    EXPECT_EQ(Shown(empty, kBkg), Full(empty));
    EXPECT_EQ(Shown(noTexts, kBkg), Full(noTexts));
    EXPECT_EQ(noArrays->GetLineCount(), 2);
    EXPECT_DOUBLE_EQ(noArrays->GetValue(1), 0.0);
    EXPECT_EQ(Shown(noArrays, kBkg), Full(noArrays));
    crowded->SetValue(0, 2.0);
    EXPECT_EQ(crowded->GetLineCount(), 3);
}

TEST_F(MultiBox, TheBufferFitsTheLongestFormatAndCutsWiderExpansions) {
    const std::vector<std::string> longFormats = {"%.1f", std::string(500, 'q') + "%.1f",
                                                  "%900000000.1f"};
    auto* box = AddBox(40, TRect(5, 5, 205, 75), "LLL", longFormats, {1.0, 2.0, 3.0});
    Open();
    EXPECT_EQ(box->GetBufferSize(), 504u + 20u);
    box->SetValue(2, 1e308);
    EXPECT_DOUBLE_EQ(box->GetValue(2), 1e308);
    // The wide line is all padding within the buffer: nothing of it is seen in its band.
    const auto shown = Shown(box);
    const int lh = (70 - 4) / 3;
    for (int y = 2 * lh + 2; y < 66; ++y) {
        EXPECT_EQ(shown[std::size_t(y - 2)].find('#'), std::string::npos) << y;
    }
}

TEST_F(MultiBox, GreyedLinesAreDrawnInTheDisabledColour) {
    auto* box =
        AddBox(40, TRect(5, 5, 205, 75), "LCR", {"{cr}%.1f", "%.1f", "%.1f"}, {1.0, 2.0, 3.0});
    Open();
    EXPECT_FALSE(Blank(Shown(box, kRed)));
    box->Gray(1);
    box->ShowAll();
    EXPECT_TRUE(Blank(Shown(box, kRed)));
    EXPECT_TRUE(Blank(Shown(box, kFrg)));
    EXPECT_FALSE(Blank(Shown(box, kDisabled)));
}

TEST_F(MultiBox, FixedTextsAreDrawnAsTheyStand) {
    const std::vector<std::string> texts = {"100%% of %.1f", "{S}D{N}x = 5"};
    auto* box = new TMultiTextBox(host, 40, TRect(5, 5, 205, 60), "Rl", texts.data(), kFrg);
    Open();
    EXPECT_EQ(box->GetLineCount(), 2);
    EXPECT_EQ(Shown(box), Expected(box, {LineAt("100%% of %.1f", 'R', 0, 2, 200, 55),
                                         LineAt("{S}D{N}x = 5", 'l', 1, 2, 200, 55)}));
    EXPECT_NE(Shown(box), Expected(box, {LineAt("100% of %.1f", 'R', 0, 2, 200, 55),
                                         LineAt("{S}D{N}x = 5", 'l', 1, 2, 200, 55)}));
}

}  // namespace
