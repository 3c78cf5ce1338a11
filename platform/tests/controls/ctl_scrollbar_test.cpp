// Scroll bar controls: range and position, and the codes a press on each part sends.
#include "ctl_fixture.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;

class ScrollBarTest : public CtlTest {
  protected:
    void SetUp() override {
        CtlTest::SetUp();
        bar_ = Child("SCROLLBAR", "", SBS_VERT, 100, 10, 16, 200, 40);
        SetScrollRange(bar_, SB_CTL, 0, 100, FALSE);
        SetScrollPos(bar_, SB_CTL, 50, TRUE);
        Pump();
        Log().clear();
    }
    struct Code {
        UINT code;
        int pos;
        bool operator==(const Code&) const = default;
    };
    std::vector<Code> Codes() const {
        std::vector<Code> out;
        for (const Logged& l : Of(WM_VSCROLL)) {
            EXPECT_EQ(reinterpret_cast<HWND>(l.lp), bar_);
            out.push_back(Code{LOWORD(DWORD(l.wp)), SHORT(HIWORD(DWORD(l.wp)))});
        }
        return out;
    }
    HWND bar_ = nullptr;
};

TEST_F(ScrollBarTest, RangeAndPositionAreKeptInOrder) {
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 50);
    EXPECT_EQ(SetScrollPos(bar_, SB_CTL, 500, FALSE), 50);
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 100);
    SetScrollRange(bar_, SB_CTL, 10, 20, FALSE);
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 20);
    int lo = 0, hi = 0;
    GetScrollRange(bar_, SB_CTL, &lo, &hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 20);
    EXPECT_EQ(GetScrollPos(nullptr, SB_CTL), 0);
}

TEST_F(ScrollBarTest, EachPartSendsItsCodeAndTheEnd) {
    h::Click(bar_, POINT{8, 3});  // up arrow
    Pump();
    EXPECT_EQ(Codes(), (std::vector<Code>{{SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}));
    Log().clear();
    h::AdvanceTime(1000);
    h::Click(bar_, POINT{8, 196});  // down arrow
    Pump();
    EXPECT_EQ(Codes(), (std::vector<Code>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    Log().clear();
    h::AdvanceTime(1000);
    h::Click(bar_, POINT{8, 30});  // the track above the thumb, which sits in the middle
    Pump();
    EXPECT_EQ(Codes(), (std::vector<Code>{{SB_PAGEUP, 0}, {SB_ENDSCROLL, 0}}));
    Log().clear();
    h::AdvanceTime(1000);
    h::Click(bar_, POINT{8, 170});
    Pump();
    EXPECT_EQ(Codes(), (std::vector<Code>{{SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBarTest, DraggingTheThumbTracksAndEndsWithItsPosition) {
    // The thumb of position 50 of 0..100: the middle of the track. The press runs a loop of
    // its own, which takes the input queued behind it.
    h::MouseDown(bar_, POINT{8, 100});
    h::MouseMove(bar_, POINT{8, 300});  // far below: the end
    h::MouseUp(bar_, POINT{8, 300});
    Pump();
    std::vector<Code> codes = Codes();
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[codes.size() - 3], (Code{SB_THUMBTRACK, 100}));
    EXPECT_EQ(codes[codes.size() - 2], (Code{SB_THUMBPOSITION, 100}));
    EXPECT_EQ(codes.back(), (Code{SB_ENDSCROLL, 0}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollBarTest, DisabledOrEmptyBarsSendNothing) {
    EnableScrollBar(bar_, SB_CTL, ESB_DISABLE_BOTH);
    h::Click(bar_, POINT{8, 196});
    Pump();
    EXPECT_TRUE(Codes().empty());
    EnableScrollBar(bar_, SB_CTL, ESB_ENABLE_BOTH);
    SetScrollRange(bar_, SB_CTL, 0, 0, TRUE);
    h::AdvanceTime(1000);
    h::Click(bar_, POINT{8, 100});  // no thumb, no pages
    Pump();
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
