// TDialog: modal Execute with its result, controls bound from the resource, CloseWindow with a
// value, modeless Create and its keyboard interface, failures, and an owner-drawn default
// button taking part in the dialog manager's default push button.
#include "test_ids.h"
#include "owl/button.h"
#include "owl/dialog.h"
#include "owl/edit.h"
#include "owl_fixture.h"

namespace {

using namespace owltest;
namespace h = platform::harness;

LRESULT CALLBACK PlainProc(HWND hw, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProc(hw, msg, wp, lp);
}

// The test resources' dialog names a custom class of its own.
void RegisterLabCustom() {
    // SetUp calls this before each test, but a class can be registered only once in a process, so
    // an existing registration ends the function early.
    WNDCLASS wc{};
    if (GetClassInfo(nullptr, "LabCustom", &wc))
        return;
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "LabCustom";
    RegisterClass(&wc);
}

// A top-level window that runs a step whenever a modal dialog it owns is idle.
class TOwner : public TTopWindow {
  public:
    TOwner() : TTopWindow(10, 10, 500, 400) {}
    std::function<void(HWND dialog)> onIdle;

  protected:
    // The step is copied and cleared before it runs, because it may close the dialog or cause
    // another WM_ENTERIDLE. Each assignment to onIdle therefore runs once, and a second Execute
    // needs a new one.
    LRESULT EvEnterIdle(WPARAM, LPARAM lp) {
        if (onIdle) {
            auto step = onIdle;
            onIdle = nullptr;
            step(reinterpret_cast<HWND>(lp));
        }
        return 0;
    }
    DECLARE_RESPONSE_TABLE(TOwner);
};
DEFINE_RESPONSE_TABLE1(TOwner, TTopWindow)
    EV_MESSAGE(WM_ENTERIDLE, EvEnterIdle)
END_RESPONSE_TABLE;

class TAbout : public TDialog {
  public:
    explicit TAbout(TWindow* parent) : TDialog(parent, IDD_ABOUT) {
        // Both controls are given only an id, with no position or size: they stand for controls
        // that the dialog resource creates, and get their window handles when the dialog is set
        // up.
        ok = new TButton(this, IDOK);
        name = new TEdit(this, IDC_NAME, 5);
    }
    void SetupWindow() override {
        // The base class goes first, since the handle comparison and SetText below need controls
        // that are already bound to their windows.
        TDialog::SetupWindow();
        ++setups;
        boundOk = ok->HWindow == ::GetDlgItem(HWindow, IDOK);
        if (!initialName.empty())
            name->SetText(initialName.c_str());
    }
    void CleanupWindow() override {
        // The text is read before the base clean-up, while the edit still has its window; the
        // tests look at the copy after Execute has returned.
        nameAtEnd = name->GetText();
        TDialog::CleanupWindow();
    }
    TButton* ok;
    TEdit* name;
    int setups = 0;
    bool boundOk = false;
    std::string initialName;
    std::string nameAtEnd;
};

class DialogTest : public OwlTest {
  protected:
    void SetUp() override {
        RegisterLabCustom();
        owner_.Create();
        h::PumpUntilIdle();
    }
    TOwner owner_;
};

TEST_F(DialogTest, ExecuteRunsModallyAndAnswersTheCloseValue) {
    TAbout about(&owner_);
    // It starts as true, so the later EXPECT_FALSE also proves that the idle step ran.
    bool ownerEnabled = true;
    owner_.onIdle = [&](HWND dlg) {
        // The modal loop is still running at this point, which makes it the one place where the
        // disabled owner can be observed.
        ownerEnabled = owner_.IsWindowEnabled();
        EXPECT_EQ(dlg, about.HWindow);
        // 77 is no button's id here, so getting it back from Execute shows that the value passes
        // through unchanged.
        about.CloseWindow(77);
    };
    EXPECT_EQ(about.Execute(), 77);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(owner_.IsWindowEnabled());
    EXPECT_EQ(about.setups, 1);
    EXPECT_TRUE(about.boundOk);
    EXPECT_TRUE(about.ok->IsFromResource());
    EXPECT_EQ(about.HWindow, nullptr);  // the window is gone, the object stays
    EXPECT_EQ(about.ok->HWindow, nullptr);

    // Run again: Enter presses the default button (OK).
    about.initialName = "Ivanov";
    owner_.onIdle = [](HWND) { h::KeyPress(VK_RETURN); };
    EXPECT_EQ(about.Execute(), IDOK);
    // The count rises from 1 to 2 because the second Execute builds a new window and sets up the
    // same object again.
    EXPECT_EQ(about.setups, 2);
    EXPECT_EQ(about.nameAtEnd, "Ivan");  // the edit's text limit of 5 keeps 4 characters
}

TEST_F(DialogTest, EscapeAndTheCloseBoxCancel) {
    TAbout about(&owner_);
    owner_.onIdle = [](HWND) { h::KeyPress(VK_ESCAPE); };
    EXPECT_EQ(about.Execute(), IDCANCEL);
    // The message is posted, not sent, so the dialog's own modal loop handles it after the step
    // has returned.
    owner_.onIdle = [](HWND dlg) { PostMessage(dlg, WM_CLOSE, 0, 0); };
    EXPECT_EQ(about.Execute(), IDCANCEL);
}

TEST_F(DialogTest, ModelessDialogStaysUntilClosedAndItsObjectOutlivesItsWindow) {
    TAbout about(&owner_);
    EXPECT_TRUE(about.Create());
    ASSERT_TRUE(about.HWindow);
    EXPECT_FALSE(about.GetIsModal());
    EXPECT_TRUE(owner_.IsWindowEnabled());  // modeless: the owner stays usable
    about.Show(SW_SHOW);
    h::PumpUntilIdle();
    // The application's loop hands its messages to PreProcessMsg: Tab moves the focus.
    ::SetFocus(about.name->HWindow);
    h::KeyPress(VK_TAB);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        TWindow* w = TWindow::GetWindowPtr(m.hwnd);
        bool taken = false;
        // The key message is addressed to the focused edit, but keyboard navigation belongs to the
        // dialog, so each window from the target up through its parents is offered the message
        // until one takes it.
        for (HWND p = m.hwnd; p && !taken; p = GetParent(p)) {
            if (TWindow* pw = TWindow::GetWindowPtr(p))
                taken = pw->PreProcessMsg(m);
        }
        // A message that was taken has already been handled; dispatching it as well would deliver
        // the Tab a second time.
        if (!taken) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        (void)w;
    }
    // The expected window comes from the dialog manager, so the test does not depend on the tab
    // order in the resource.
    EXPECT_EQ(GetFocus(), GetNextDlgTabItem(about.HWindow, about.name->HWindow, FALSE));
    about.CloseWindow(IDCANCEL);
    EXPECT_EQ(about.HWindow, nullptr);
    EXPECT_EQ(about.setups, 1);
}

TEST_F(DialogTest, MissingResourceThrows) {
    TDialog missing(&owner_, 999);
    EXPECT_THROW(missing.Execute(), TXWindow);
    EXPECT_THROW(missing.Create(), TXWindow);
    // A failed Execute must not leave the owner disabled, or the application could no longer be
    // used.
    EXPECT_TRUE(owner_.IsWindowEnabled());
}

// It throws only after the base set-up has finished, when the window and its controls exist, so
// the failure has a live window to clean up.
class TThrowing : public TDialog {
  public:
    explicit TThrowing(TWindow* parent) : TDialog(parent, IDD_ABOUT) {}
    void SetupWindow() override {
        TDialog::SetupWindow();
        throw TXOwl("set-up failed");
    }
};

TEST_F(DialogTest, AnExceptionInSetUpLeavesExecuteAndNoWindowBehind) {
    TThrowing d(&owner_);
    EXPECT_THROW(d.Execute(), TXOwl);
    EXPECT_EQ(d.HWindow, nullptr);
    EXPECT_TRUE(owner_.IsWindowEnabled());
    // The same object is used again, so the failed Execute must have left it in a state from which
    // a window can be created.
    EXPECT_THROW(d.Create(), TXOwl);
    EXPECT_EQ(d.HWindow, nullptr);
}

class TPainted : public TButton {
  public:
    TPainted(TWindow* parent, int id, int x, int y)
        : TButton(parent, id, "Own", x, y, 60, 20, true) {
        // The type bits hold one value, not independent flags, so the old type is cleared before
        // BS_OWNERDRAW is put in. The style then can't say that the button is the default; that
        // has to be kept elsewhere, as IsCurrentDefPB.
        Attr.Style = (Attr.Style & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW;
    }
    void ODADrawEntire(DRAWITEMSTRUCT&) override { ++drawn; }
    int drawn = 0;
};

class TWithOwnDefault : public TDialog {
  public:
    explicit TWithOwnDefault(TWindow* parent) : TDialog(parent, IDD_ABOUT) {
        // Unlike the controls in TAbout, this button has a position and size, so it is created in
        // addition to those of the resource.
        own = new TPainted(this, 500, 5, 5);
    }
    TPainted* own;
};

TEST_F(DialogTest, OwnerDrawnDefaultButtonBecomesTheDialogDefault) {
    TWithOwnDefault d(&owner_);
    d.Create();
    d.Show(SW_SHOW);
    h::PumpUntilIdle();
    // The answer carries the default id in its low word and DC_HASDEFID in its high word, so 500
    // here means that the button has taken the default role.
    EXPECT_EQ(SendMessage(d.HWindow, DM_GETDEFID, 0, 0), MAKELRESULT(500, DC_HASDEFID));
    EXPECT_TRUE(d.own->IsCurrentDefPB);
    EXPECT_EQ(SendMessage(d.own->HWindow, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON,
              DLGC_DEFPUSHBUTTON);
    // Being the default must not change the type to BS_DEFPUSHBUTTON, which would end the owner
    // drawing.
    EXPECT_EQ(GetWindowLong(d.own->HWindow, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    // The resource's OK button has the plain type, so two buttons don't look like the default at
    // once.
    EXPECT_EQ(GetWindowLong(GetDlgItem(d.HWindow, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_GT(d.own->drawn, 0);
    // The focus on another push button takes the default look from it.
    ::SetFocus(GetDlgItem(d.HWindow, IDCANCEL));
    EXPECT_FALSE(d.own->IsCurrentDefPB);
    ::SetFocus(GetDlgItem(d.HWindow, IDC_NAME));
    // An edit is not a push button, so with the focus there the default look returns to the
    // dialog's default button.
    EXPECT_TRUE(d.own->IsCurrentDefPB);
    d.CloseWindow(IDCANCEL);
}

class TPaintingDialog : public TDialog {
  public:
    explicit TPaintingDialog(TWindow* parent) : TDialog(parent, IDD_ABOUT) {}
    void Paint(TDC& dc, bool, TRect&) override {
        ++paints;
        // Just one pixel is drawn, which leaves its neighbours to show whether the background was
        // erased.
        dc.SetPixel(1, 1, TColor(255, 0, 0));
    }
    int paints = 0;
};

TEST_F(DialogTest, ADialogPaintsThroughItsObject) {
    TPaintingDialog d(&owner_);
    d.Create();
    d.Show(SW_SHOW);
    h::PumpUntilIdle();
    // The number of paint messages is not fixed, so the test asks only for at least one.
    EXPECT_GT(d.paints, 0);
    EXPECT_EQ(h::GetWindowPixel(d.HWindow, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(h::GetWindowPixel(d.HWindow, 3, 3), GetSysColor(COLOR_WINDOW));  // erased
    d.CloseWindow(IDCANCEL);
}

}  // namespace
