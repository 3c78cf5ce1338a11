// The main frame: client, status bar, control bar, the about box and the saved placement.
#include "my_main_window.h"

#include <optional>

#include "about_dialog.h"
#include "frame_placement.h"
#include "hostlink/string_helpers.h"
#include "labdesk_ids.h"
#include "labdesk_state.h"
#include "my_wwm.h"
#include "owl/buttonga.h"
#include "owl/controlb.h"
#include "owl/gadget.h"
#include "owl/profile.h"
#include "owl/statusba.h"
#include "platform/display.h"
#include "simcontrol/commands.h"
#include "simcontrol/hint_device.h"

// Assembles the main frame and carries its placement from one run to the next: the constructor
// reads the saved rectangle into Attr, and CleanupWindow writes Attr back. The constructor also
// puts the hint device at the bottom and the control bar at the top. Menu selections arrive in
// EvMenuSelectMsg, which has MenuHintId turn them into the id of a hint. From SetupWindow to
// CleanupWindow the frame is registered as the display's main window.
DEFINE_RESPONSE_TABLE1(TMyMainWindow, TDecoratedMDIFrame)
    EV_COMMAND(CM_ABOUT, CmAbout)
    EV_COMMAND(CM_EXIT, CmExit)
    EV_MESSAGE(WM_MENUSELECT, EvMenuSelectMsg)
END_RESPONSE_TABLE;

namespace {

std::string ProfileSection() {
    return TmpString(IDS_PROFILESECTION, &GetLabdeskModule());
}

// The key's integer, or nothing when the key is absent.
std::optional<int> ProfileInt(const TProfile& profile, const char* key) {
    // Reads the key as text first, because GetInt alone would give 0 both for an absent key and
    // for a stored 0. A key with an empty value counts as absent.
    char text[32] = {};
    profile.GetString(key, text, sizeof text, "");
    return text[0] ? std::optional<int>(profile.GetInt(key, 0)) : std::nullopt;
}

// The saved placement, brought onto the screen; nothing when any key is absent or the saved
// size is no frame's (the default placement then).
std::optional<TRect> SavedPlacement(const TProfile& profile) {
    const auto x = ProfileInt(profile, "x");
    const auto y = ProfileInt(profile, "y");
    const auto w = ProfileInt(profile, "w");
    const auto h = ProfileInt(profile, "h");
    if (!x || !y || !w || !h) {
        return std::nullopt;
    }
    // The profile holds a position and a size, so x = 50 and w = 640 give a right edge of 690.
    return FitFramePlacement(TRect(*x, *y, *x + *w, *y + *h));
}

bool MenuHasCommand(HMENU menu, UINT id) {
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // An item that opens a submenu has no command id of its own, so its items are searched
        // instead.
        if (HMENU sub = ::GetSubMenu(menu, i)) {
            if (MenuHasCommand(sub, id)) {
                return true;
            }
        } else if (::GetMenuItemID(menu, i) == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Delegates so that the one new client can be passed to the base class and also kept in Manager.
TMyMainWindow::TMyMainWindow(const char* caption) : TMyMainWindow(caption, new TMyWWM) {}

TMyMainWindow::TMyMainWindow(const char* caption, TMyWWM* manager)
    : TDecoratedMDIFrame(caption, IDM_MAIN, *manager, true), Manager(manager) {
    if (const auto placement = SavedPlacement(TProfile(ProfileSection().c_str()))) {
        Attr.X = placement->left;
        Attr.Y = placement->top;
        Attr.W = placement->Width();
        Attr.H = placement->Height();
    }

    AssignMenu(IDM_MAIN);
    SetIcon(&GetLabdeskModule(), TResId(IDI_MAIN));
    try {
        Icon = std::make_unique<TIcon>(GetLabdeskModule(), IDI_MAIN);
    } catch (const TXOwl&) {
        Icon.reset();  // the frame goes without its picture
    }

    HintDevice = new THintDevice(this);
    Insert(*HintDevice, TDecoratedFrame::Bottom);
    Manager->SetHintDevice(HintDevice);

    ControlBar = new TControlBar(this, TGadgetWindow::Horizontal, new TGadgetWindowFont(10));
    auto button = [this](int id) {
        // The same number names the button's picture and its command.
        auto* gadget =
            new TButtonGadget(id, id, TButtonGadget::Command, false, TButtonGadget::Up, false);
        ControlBar->Insert(*gadget);
        return gadget;
    };
    auto separator = [this] { ControlBar->Insert(*new TSeparatorGadget(6)); };
    button(CM_EXIT);
    separator();
    NavigatorButton = button(CM_NAVIGATOR);
    separator();
    button(CM_STOPALL);
    button(CM_STEPALL);
    button(CM_CONTINUEALL);
    separator();
    button(CM_RUNALL);
    button(CM_RUNACTIVE);
    separator();
    button(CM_ABOUT);
    ControlBar->SetHintMode(TGadgetWindow::EnterHints);
    Insert(*ControlBar, TDecoratedFrame::Top);
}

TMyMainWindow::~TMyMainWindow() {
    // Still open when the loop ended without closing it: close it while the placement can be
    // written.
    if (HWindow) {
        // Must happen here: once this destructor has finished, the virtual call to CleanupWindow
        // would no longer reach this class and nothing would be saved.
        Destroy();
    }
    NavigatorButton = nullptr;  // the bar deletes its gadgets
}

void TMyMainWindow::SetupWindow() {
    TDecoratedMDIFrame::SetupWindow();
    platform::display::SetMainWindow(HWindow);
}

void TMyMainWindow::CleanupWindow() {
    // Clears the registration only if it is still this frame's.
    if (platform::display::MainWindow() == HWindow) {
        platform::display::SetMainWindow(nullptr);
    }
    TProfile profile(ProfileSection().c_str());
    // Asked before the base clean-up, while the window still exists.
    const bool maximized = IsZoomed();
    profile.WriteInt("x", Attr.X);
    profile.WriteInt("y", Attr.Y);
    profile.WriteInt("w", Attr.W);
    profile.WriteInt("h", Attr.H);
    profile.WriteInt("maximized", maximized ? 1 : 0);
    TDecoratedMDIFrame::CleanupWindow();
}

void TMyMainWindow::CmAbout() {
    TAboutDialog(this).Execute();
}

void TMyMainWindow::CmExit() {
    CloseWindow();
}

int TMyMainWindow::MenuHintId(HMENU menuBar, UINT_PTR item, uint flags) {
    if (flags & (MF_SEPARATOR | MF_SYSMENU)) {
        return 0;
    }
    if (!(flags & MF_POPUP)) {
        return int(item & 0xFFFF);
    }
    // For a popup the item is its menu handle, not an id.
    HMENU popup = reinterpret_cast<HMENU>(item);
    const UINT first = ::GetMenuItemCount(popup) > 0 ? ::GetMenuItemID(popup, 0) : UINT(-1);
    // UINT(-1) means an empty popup or a first item that is itself a popup. An id of 0 or 1 leaves
    // no usable id below it.
    if (first == UINT(-1) || first <= 1) {
        return 0;
    }
    // A popup that starts with 1020 gets hint 1019. One that starts with 1021 would get 1020,
    // which the next check rejects if 1020 is a command in the menu.
    const UINT hint = first - 1;
    // One below the first item is another command of the menu: its hint is not the popup's.
    if (menuBar && MenuHasCommand(menuBar, hint)) {
        return 0;
    }
    return int(hint);
}

LRESULT TMyMainWindow::EvMenuSelectMsg(WPARAM wParam, LPARAM lParam) {
    if (!GetTrackMenuSelection()) {
        return DefaultProcessing();
    }
    const uint flags = MenuSelectFlags(lParam);
    HMENU menu = MenuSelectMenu(lParam);
    // These flags with no menu mean that the menu has closed, so the hint command is reset.
    if (flags == 0xFFFF && !menu) {
        SetHintCommand(-1);
        return 0;
    }
    const int id = MenuHintId(GetMenu(), UINT_PTR(wParam), flags);
    if (id > 0) {
        SetHintCommand(id);
    } else if (TStatusBar* bar = GetStatusBar()) {
        // Blanks the bar, so that the hint of the item selected before does not stay for one that
        // has none.
        bar->SetHintText("");
    }
    return 0;
}
