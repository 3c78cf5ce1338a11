// The about box and the splash window.
#include <string>
#include <vector>

#include "about_dialog.h"
#include "app_test_support.h"
#include "owl/framewin.h"
#include "owl/gdiobjec.h"
#include "platform/cp1251.h"
#include "splash_screen.h"

namespace {

using labdesk_test::TEnvironmentTest;
namespace harness = platform::harness;

// Walks the direct children along their sibling chain, so controls nested deeper are not
// collected. The texts keep the window's CP1251 bytes; compare them through Contains, which
// converts the wanted text first.
std::vector<std::string> ChildTexts(HWND dialog) {
    std::vector<std::string> texts;
    for (HWND h = ::GetWindow(dialog, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // Zeroed for each child, so one without text adds an empty string. Longer text is cut to
        // 255 characters and its terminator.
        char text[256] = {};
        ::GetWindowText(h, text, int(sizeof text));
        texts.push_back(text);
    }
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const char* utf8) {
    // The source literals are UTF-8 while the windows hold CP1251, so a direct comparison would
    // miss Cyrillic text. The match is of the whole string, not of a part.
    const std::string wanted = platform::Utf8ToCp1251(utf8);
    for (const auto& t : texts) {
        if (t == wanted) {
            return true;
        }
    }
    return false;
}

class DialogsTest : public TEnvironmentTest {};

TEST_F(DialogsTest, AboutBoxIsCentredOnItsParent) {
    struct Case {
        TRect parent;
    };
    // The second parent is 599 by 463, so a dialog of even size leaves an odd remainder and the
    // halves round down.
    for (Case c : {Case{TRect(0, 0, 1024, 768)}, Case{TRect(101, 37, 700, 500)},
                   Case{TRect(600, 400, 1000, 700)}}) {
        TFrameWindow parent(nullptr, "Parent");
        parent.Attr.X = c.parent.left;
        parent.Attr.Y = c.parent.top;
        parent.Attr.W = c.parent.Width();
        parent.Attr.H = c.parent.Height();
        ASSERT_TRUE(parent.Create());
        TAboutDialog about(&parent);
        ASSERT_TRUE(about.Create());
        harness::PumpUntilIdle();
        // The dialog's size is read from the window because its pixels follow from the template
        // and font. A dialog 300 wide on the second parent would have its left edge at 101 + 299 /
        // 2 = 250.
        const TRect own = about.GetWindowRect();
        EXPECT_EQ(own.left, c.parent.left + (c.parent.Width() - own.Width()) / 2);
        EXPECT_EQ(own.top, c.parent.top + (c.parent.Height() - own.Height()) / 2);
        about.Destroy();
        parent.Destroy();
    }
}

TEST_F(DialogsTest, AboutBoxContents) {
    TFrameWindow parent(nullptr, "Parent");
    ASSERT_TRUE(parent.Create());
    TAboutDialog about(&parent);
    ASSERT_TRUE(about.Create());
    char caption[64] = {};
    ::GetWindowText(about.HWindow, caption, int(sizeof caption));
    EXPECT_EQ(caption, platform::Utf8ToCp1251("Lumetra 1.0"));
    const auto texts = ChildTexts(about.HWindow);
    EXPECT_TRUE(Contains(texts, "Lumetra 1.0"));
    EXPECT_TRUE(Contains(texts, "20 Июля 1996"));
    HWND ok = ::GetDlgItem(about.HWindow, IDOK);
    ASSERT_NE(ok, nullptr);
    char text[16] = {};
    ::GetWindowText(ok, text, int(sizeof text));
    EXPECT_STREQ(text, "OK");
    // The grey dialog class its template names: grey, not white.
    char cls[32] = {};
    ::GetClassName(about.HWindow, cls, int(sizeof cls));
    EXPECT_STREQ(cls, GRAY_DIALOG_CLASS);
    // The window must be visible and its paint messages handled before a pixel of it can be read.
    about.Show(SW_SHOWNA);
    harness::PumpUntilIdle();
    const TRect client = about.GetClientRect();
    // Three pixels in from the corner stays clear of the edge and shows the dialog's background,
    // not a control.
    EXPECT_EQ(harness::GetWindowPixel(about.HWindow, client.right - 3, client.bottom - 3),
              ::GetSysColor(COLOR_BTNFACE));
    // OK ends the box.
    ::SendMessage(about.HWindow, WM_COMMAND, IDOK, LPARAM(ok));
    harness::PumpUntilIdle();
    // IsWindow is false for a destroyed handle and for null, so the check holds whichever of them
    // HWindow has by now.
    EXPECT_FALSE(::IsWindow(about.HWindow));
}

TEST_F(DialogsTest, SplashIsCentredTopmostAndShowsThePicture) {
    TVelmoraSplashScreen splash(nullptr);
    ASSERT_NE(splash.GetPicture(), nullptr);
    // Asserted, since the rectangle expected below is worked out from a 300 by 300 picture.
    ASSERT_EQ(splash.GetPicture()->Size(), TSize(300, 300));
    ASSERT_TRUE(splash.Create());
    harness::PumpUntilIdle();
    const TRect r = splash.GetWindowRect();
    EXPECT_EQ(r, TRect(362, 234, 662, 534));  // (1024 - 300) / 2, (768 - 300) / 2
    EXPECT_TRUE(::GetWindowLong(splash.HWindow, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(splash.IsWindowVisible());
    EXPECT_EQ(splash.GetTitle(), platform::Utf8ToCp1251("Lumetra 1.0"));
    // The picture fills the client area, pixel for pixel.
    const TRect client = splash.GetClientRect();
    // Points outside the client area are skipped, as a border may leave it smaller than the
    // picture.
    for (TPoint p : {TPoint(10, 10), TPoint(150, 110), TPoint(150, 160), TPoint(100, 280)}) {
        if (client.Contains(p)) {
            EXPECT_EQ(TColor(harness::GetWindowPixel(splash.HWindow, p.x, p.y)),
                      splash.GetPicture()->GetPixel(p.x, p.y))
                << p.x << "," << p.y;
        }
    }
}

TEST_F(DialogsTest, SplashClosesOnItsTimerOnceTheMainFrameExists) {
    // The splash looks for the main frame every 2000 ms. The steps below reach 4100, 6100, 7950
    // and 8050 ms, so the looks at 2000, 4000 and 6000 must find nothing and the one at 8000
    // closes it.
    TVelmoraSplashScreen splash(nullptr);
    ASSERT_TRUE(splash.Create());
    harness::PumpUntilIdle();
    harness::AdvanceTime(4100);  // two looks and no main frame
    ASSERT_TRUE(::IsWindow(splash.HWindow));

    TFrameWindow other(nullptr, "Lumetra");  // another caption does not count
    ASSERT_TRUE(other.Create());
    harness::AdvanceTime(2000);
    ASSERT_TRUE(::IsWindow(splash.HWindow));

    // The frame takes its caption from the splash's own title, which is the text the splash
    // searches for.
    TFrameWindow main(nullptr, splash.GetTitle().c_str());
    ASSERT_TRUE(main.Create());
    harness::AdvanceTime(1850);  // the next look is 1900 ms on
    EXPECT_TRUE(::IsWindow(splash.HWindow));
    harness::AdvanceTime(100);
    EXPECT_EQ(splash.HWindow, nullptr);
}

}  // namespace
