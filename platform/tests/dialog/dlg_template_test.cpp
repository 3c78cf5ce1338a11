// Dialogs from templates: reading the resource form, dialog units from the dialog's font, the
// controls the template names, failures, and the grey dialog class.
#include "test_ids.h"
#include "ctl_fixture.h"
#include "dialog/dialog_template.h"
#include "kernel/resource_access.h"
#include "platform/cp1251.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;
using platform::dialog::ParseDialogTemplate;

HINSTANCE Program() {
    return GetModuleHandle(nullptr);
}

LRESULT CALLBACK CustomProc(HWND hw, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hw, msg, wp, lp);
}

void RegisterLabCustom() {
    WNDCLASS wc{};
    if (GetClassInfo(nullptr, "LabCustom", &wc))
        return;
    wc.lpfnWndProc = CustomProc;
    wc.lpszClassName = "LabCustom";
    RegisterClass(&wc);
}

int TopLevelCount() {
    int n = 0;
    EnumWindows(
        [](HWND, LPARAM lp) -> BOOL {
            ++*reinterpret_cast<int*>(lp);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&n));
    return n;
}

RECT ChildRectIn(HWND child, HWND parent) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ExpectRect(const RECT& a, const RECT& b) {
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.bottom, b.bottom);
}

class DialogTemplateTest : public CtlTest {};

TEST_F(DialogTemplateTest, ResourceTemplateIsReadCompletely) {
    auto bytes = platform::kernel::DialogTemplate(Program(), MAKEINTRESOURCE(IDD_ABOUT));
    ASSERT_FALSE(bytes.empty());
    auto t = ParseDialogTemplate(bytes);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->caption, platform::Utf8ToCp1251("О программе"));
    EXPECT_TRUE(t->hasFont);
    EXPECT_EQ(t->pointSize, 8);
    EXPECT_EQ(t->faceName, "MS Sans Serif");
    EXPECT_EQ(t->menu.name, "MAINMENU");
    EXPECT_TRUE(t->className.Empty());
    ASSERT_EQ(t->items.size(), 6u);
    const char* classes[] = {"STATIC", "STATIC", "EDIT", "LabCustom", "BUTTON", "BUTTON"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t->items[i].className, classes[i]);
    }
    EXPECT_TRUE(t->items[0].text.isId);  // the icon is named by id
    EXPECT_EQ(t->items[0].text.id, IDI_TEST);
    EXPECT_EQ(t->items[4].id, IDOK);
    EXPECT_EQ(t->items[4].text.name, "OK");
    EXPECT_EQ(t->items[5].style & WS_TABSTOP, 0u);

    // Every cut of the template is refused, never read past.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(ParseDialogTemplate(bytes.first(n))) << "cut at " << n;
    }
}

TEST_F(DialogTemplateTest, AControlOfAnUnknownClassFailsTheWholeDialog) {
    WNDCLASS known{};
    if (GetClassInfo(nullptr, "LabCustom", &known)) {
        GTEST_SKIP() << "LabCustom registered by another test of this process";
    }
    int before = TopLevelCount();
    EXPECT_EQ(CreateDialogParam(Program(), MAKEINTRESOURCE(IDD_ABOUT), parent_, nullptr, 0),
              nullptr);
    EXPECT_EQ(DialogBox(Program(), MAKEINTRESOURCE(IDD_ABOUT), parent_, nullptr), -1);
    EXPECT_EQ(TopLevelCount(), before);
    EXPECT_TRUE(IsWindowEnabled(parent_));
    EXPECT_EQ(DialogBox(Program(), MAKEINTRESOURCE(999), parent_, nullptr), -1);
    EXPECT_EQ(CreateDialogIndirect(nullptr, nullptr, parent_, nullptr), nullptr);
}

TEST_F(DialogTemplateTest, ControlsArePlacedInDialogUnitsOfTheDialogFont) {
    RegisterLabCustom();
    MoveWindow(parent_, 30, 40, 500, 400, TRUE);
    HWND dlg = CreateDialogParam(Program(), MAKEINTRESOURCE(IDD_ABOUT), parent_, nullptr, 0);
    ASSERT_TRUE(dlg);
    HFONT font = reinterpret_cast<HFONT>(SendMessage(dlg, WM_GETFONT, 0, 0));
    ASSERT_TRUE(font);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    char face[LF_FACESIZE] = {};
    GetTextFace(dc, sizeof face, face);
    DeleteDC(dc);
    // Dialog units: a quarter of the average character width, an eighth of its height.
    RECT unit{0, 0, 4, 8};
    MapDialogRect(dlg, &unit);
    EXPECT_EQ(unit.right, tm.tmAveCharWidth);
    EXPECT_EQ(unit.bottom, tm.tmHeight);
    // 8 points at 96 dpi, bold as dialog fonts are.
    LOGFONT lf{};
    GetObject(font, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);

    RECT client{};
    GetClientRect(dlg, &client);
    RECT want{0, 0, 180, 90};
    MapDialogRect(dlg, &want);
    EXPECT_EQ(client.right, want.right);
    EXPECT_EQ(client.bottom, want.bottom);
    // The template's position is relative to the owner's client area.
    POINT origin{0, 0};
    ClientToScreen(dlg, &origin);
    RECT pos{10, 20, 0, 0};
    MapDialogRect(dlg, &pos);
    EXPECT_EQ(origin.x, 30 + pos.left);
    EXPECT_EQ(origin.y, 40 + pos.top);

    HWND ok = GetDlgItem(dlg, IDOK);
    ASSERT_TRUE(ok);
    RECT okWant{60, 70, 110, 84};
    MapDialogRect(dlg, &okWant);
    ExpectRect(ChildRectIn(ok, dlg), okWant);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(GetDlgItem(dlg, IDC_NAME), WM_GETFONT, 0, 0)),
              font);
    EXPECT_EQ(SendMessage(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    // The icon static holds the template's icon at the icon size.
    HWND icon = GetWindow(dlg, GW_CHILD);
    EXPECT_NE(SendMessage(icon, STM_GETICON, 0, 0), 0);
    RECT ir = ChildRectIn(icon, dlg);
    EXPECT_EQ(ir.right - ir.left, GetSystemMetrics(SM_CXICON));
    char caption[64] = {};
    GetWindowText(dlg, caption, sizeof caption);
    EXPECT_EQ(std::string(caption), platform::Utf8ToCp1251("О программе"));
    DestroyWindow(dlg);
}

TEST_F(DialogTemplateTest, GreyDialogClassPaintsItselfAndItsStaticsGrey) {
    for (const char* cls : {"", GRAY_DIALOG_CLASS}) {
        TemplateBuilder t(WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, "", 9, "MS Sans Serif", cls);
        t.Item(0x82, "", -1, SS_LEFT, 5, 5, 40, 10);
        auto bytes = t.Bytes();
        HWND dlg = CreateDialogIndirect(nullptr, bytes.data(), parent_, nullptr);
        ASSERT_TRUE(dlg) << cls;
        h::PumpUntilIdle();
        COLORREF want = GetSysColor(*cls ? COLOR_BTNFACE : COLOR_WINDOW);
        RECT client{};
        GetClientRect(dlg, &client);
        EXPECT_EQ(h::GetWindowPixel(dlg, client.right - 2, client.bottom - 2), want) << cls;
        HWND text = GetWindow(dlg, GW_CHILD);
        EXPECT_EQ(h::GetWindowPixel(text, 2, 2), want) << cls;
        char name[32] = {};
        GetClassName(dlg, name, sizeof name);
        EXPECT_EQ(std::string(name), *cls ? cls : "#32770");
        DestroyWindow(dlg);
    }
}

}  // namespace
