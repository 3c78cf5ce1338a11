// The single value box: its text at each alignment pixel for pixel, new values from calls and
// from events, the box's modes, a wrong payload, the grey and hidden looks, and extreme values
// and formats that must stay within the text buffer.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "box_test_support.h"
#include "valueboxes/value_box.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"

namespace {

using boxtest::Cp;
using boxtest::kBkg;
using boxtest::kDisabled;
using boxtest::kFrg;
using boxtest::kHidden;
using boxtest::kRed;

const TEvent evValue(3);
const TEvent evOther(4);

class TGreyableBox : public TSingleValueBox {
  public:
    using TObjWindowBase::Gray;
    using TSingleValueBox::TSingleValueBox;
};

class ValueBox : public boxtest::TBoxFixture {
  protected:
    TGreyableBox* AddBox(int id, const TRect& rect, char alignment, const std::string& format,
                         double value, TColor colour = kFrg) {
        auto* box = new TGreyableBox(host, id, rect, alignment, format, value, colour);
        new TEvHandler<TSingleValueBox>(host, kSourceId, evValue, box,
                                        &TSingleValueBox::RfSetValue);
        return box;
    }
    void Raise(double v) { source->RaiseEvent(evValue, TEvInfo<double>(&v)); }
};

TEST_F(ValueBox, FieldStrengthReadOutStartsSevenPixelsInAndIsCentredVertically) {
    const std::string format = Cp("E = %.2f{E}-1{~} В/м");
    auto* box = AddBox(40, TRect(150, 260, 257, 292), 'l', format, 0.0);
    Open();
    const std::string text = Cp("E = 0.00{E}-1{~} В/м");
    EXPECT_EQ(std::string(box->GetText()), text);
    const int y = (32 - 4) / 2 + 2;
    EXPECT_EQ(Shown(box), Expected(box, {{text, TPoint(7, y), TA_LEFT | TA_BASELINE}}));
    EXPECT_FALSE(Blank(Shown(box)));
}

TEST_F(ValueBox, EachAlignmentCharacterPlacesTheLine) {
    struct Case {
        char alignment;
        int x;  // of the line's point in a box 200 wide
        unsigned align;
    };
    const Case cases[] = {
        {'L', 7, TA_LEFT | TA_BASELINE},     {'l', 7, TA_LEFT | TA_BASELINE},
        {'C', 100, TA_CENTER | TA_BASELINE}, {'c', 100, TA_CENTER | TA_BASELINE},
        {'R', 193, TA_RIGHT | TA_BASELINE},  {'r', 193, TA_RIGHT | TA_BASELINE},
    };
    std::vector<TSingleValueBox*> boxes;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int top = 5 + 40 * int(i);
        boxes.push_back(AddBox(40 + int(i), TRect(5, top, 205, top + 35), cases[i].alignment,
                               "v = %.3f{^}2", 1.5));
    }
    auto* none = AddBox(60, TRect(210, 5, 390, 40), 'x', "v = %.3f{^}2", 1.5);
    Open();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int y = (35 - 4) / 2 + 2;
        EXPECT_EQ(Shown(boxes[i]),
                  Expected(boxes[i], {{"v = 1.500{^}2", TPoint(cases[i].x, y), cases[i].align}}))
            << cases[i].alignment;
        EXPECT_FALSE(Blank(Shown(boxes[i]))) << cases[i].alignment;
    }
    // Any other character: an empty field.
    EXPECT_TRUE(Blank(Shown(none)));
    EXPECT_EQ(Shown(none, kBkg), Full(none));
}

TEST_F(ValueBox, TheTextStartsInTheMarkupColoursNotTheBoxColour) {
    auto* plain = AddBox(40, TRect(5, 5, 205, 40), 'c', "%.1f", 2.0, kRed);
    auto* coloured = AddBox(41, TRect(5, 45, 205, 80), 'c', "{cr}%.1f", 2.0, kFrg);
    Open();
    EXPECT_FALSE(Blank(Shown(plain, kFrg)));
    EXPECT_TRUE(Blank(Shown(plain, kRed)));
    EXPECT_FALSE(Blank(Shown(coloured, kRed)));
    EXPECT_TRUE(Blank(Shown(coloured, kFrg)));
}

TEST_F(ValueBox, SetValueRedrawsAtOnceAndEveryDrawingFormatsAgain) {
    auto* box = AddBox(40, TRect(5, 5, 205, 40), 'l', "x = %.2f", 0.0);
    Open();
    const int y = (35 - 4) / 2 + 2;
    box->SetValue(-3.456);
    // No message pumped: the box drew itself.
    EXPECT_DOUBLE_EQ(box->GetValue(), -3.456);
    EXPECT_EQ(std::string(box->GetText()), "x = -3.46");
    EXPECT_EQ(Shown(box), Expected(box, {{"x = -3.46", TPoint(7, y), TA_LEFT | TA_BASELINE}}));

    box->SetValue(12.0);
    EXPECT_EQ(Shown(box), Expected(box, {{"x = 12.00", TPoint(7, y), TA_LEFT | TA_BASELINE}}));
}

TEST_F(ValueBox, AValueSetBeforeTheWindowExistsIsShownByTheFirstPaint) {
    auto* box = AddBox(40, TRect(5, 5, 205, 40), 'l', "x = %.2f", 0.0);
    box->SetValue(7.25);
    Open();
    const int y = (35 - 4) / 2 + 2;
    EXPECT_EQ(Shown(box), Expected(box, {{"x = 7.25", TPoint(7, y), TA_LEFT | TA_BASELINE}}));
}

TEST_F(ValueBox, TakesValuesFromItsEventOnlyWithinItsModes) {
    auto* box = AddBox(40, TRect(5, 5, 205, 40), 'l', "x = %.2f", 0.0);
    *box >> TMode(1) >> TMode(2);
    host->SetMode(TMode(1));
    Open();
    const int y = (35 - 4) / 2 + 2;

    Raise(2.5);
    EXPECT_DOUBLE_EQ(box->GetValue(), 2.5);
    EXPECT_EQ(Shown(box), Expected(box, {{"x = 2.50", TPoint(7, y), TA_LEFT | TA_BASELINE}}));

    // Another event of the same source is not bound.
    const double other = 8.0;
    source->RaiseEvent(evOther, TEvInfo<double>(&other));
    EXPECT_DOUBLE_EQ(box->GetValue(), 2.5);

    host->SetMode(TMode(3));
    host->PerformSetMode();
    Raise(-1.0);
    EXPECT_DOUBLE_EQ(box->GetValue(), 2.5);

    host->SetMode(TMode(2));
    host->PerformSetMode();
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(Shown(box), Expected(box, {{"x = 2.50", TPoint(7, y), TA_LEFT | TA_BASELINE}}));
    Raise(4.0);
    EXPECT_DOUBLE_EQ(box->GetValue(), 4.0);
}

TEST_F(ValueBox, AWrongPayloadAsksToTerminateAndNoLeavesTheBox) {
    auto* box = AddBox(40, TRect(5, 5, 205, 40), 'l', "x = %.2f", 1.0);
    Open();
    const auto before = Shown(box);
    platform::msgbox::QueueAnswers({IDNO, IDNO});
    const int wrong = 3;
    source->RaiseEvent(evValue, TEvInfo<int>(&wrong));
    source->RaiseEvent(evValue, TEvInfoBase::defaultEvInfo);
    const auto& shown = platform::msgbox::ShownBoxes();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& b : shown) {
        EXPECT_EQ(b.text,
                  "Response function gets wrong event info in ..\\COMMON\\VALUEBOX 69\n"
                  "Terminate ?");
        EXPECT_EQ(b.answer, IDNO);
    }
    EXPECT_DOUBLE_EQ(box->GetValue(), 1.0);
    EXPECT_EQ(Shown(box), before);
}

TEST_F(ValueBox, GreyedAndHiddenLooksAreTheOutputBoxs) {
    auto* box = AddBox(40, TRect(5, 5, 205, 40), 'c', "{cr}%.1f", 2.0);
    Open();
    box->Gray(1);
    box->ShowAll();
    EXPECT_FALSE(Blank(Shown(box, kDisabled)));
    EXPECT_TRUE(Blank(Shown(box, kRed)));
    box->Gray(0);

    box->SetState(0);
    EXPECT_EQ(Shown(box, kHidden), Full(box));
    box->SetState(1);
    EXPECT_FALSE(Blank(Shown(box, kRed)));
    EXPECT_TRUE(Blank(Shown(box, kHidden)));
}

TEST_F(ValueBox, ExtremeValuesAndFormatsStayWithinTheBuffer) {
    struct Case {
        std::string format;
        double value;
    };
    const std::string longText(3000, 'w');
    const std::vector<Case> cases = {
        {"%f", DBL_MAX},
        {"%.300f", -DBL_MAX},
        {"%2000000000.2f", 1.0},
        {"%.2000000000e", DBL_MIN},
        {"%-999999999f|", -0.0},
        {"%f %s %n %d %*d", 1e300},
        {longText + "%.2f" + longText, 5.0},
        {longText + "%5000.1f", 5.0},
    };
    std::vector<TSingleValueBox*> boxes;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int top = 5 + 30 * int(i);
        boxes.push_back(AddBox(40 + int(i), TRect(5, top, 205, top + 28), 'l', cases[i].format,
                               cases[i].value));
    }
    Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        TSingleValueBox* box = boxes[i];
        ASSERT_EQ(box->GetBufferSize(), c.format.size() + 20) << i;
        const std::string text = box->GetText();
        EXPECT_LE(text.size(), box->GetBufferSize() - 1) << i;
        // Setting the value again draws again, and the text is the same.
        box->SetValue(c.value);
        EXPECT_EQ(std::string(box->GetText()), text) << i;
    }
    // What printf gives, cut to the buffer.
    char full[400];
    std::snprintf(full, sizeof full, "%f", DBL_MAX);
    EXPECT_EQ(std::string(boxes[0]->GetText()), std::string(full).substr(0, 21));
    EXPECT_EQ(std::string(boxes[6]->GetText()), longText + "5.00" + longText);
    EXPECT_EQ(std::string(boxes[7]->GetText()).size(), longText.size() + 8 + 19);
}

}  // namespace
