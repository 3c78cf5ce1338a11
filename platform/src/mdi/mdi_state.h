// The state of each MDI client window: its children in creation order (their command ids in
// the window list follow that order), the active child, the window menu, and what the frame
// shows of a maximised child (its system menu and restore button in the frame's menu bar, its
// title in the frame's caption).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "win/windows.h"

namespace platform::mdi {

struct Client {
    HWND hwnd = nullptr;
    HMENU windowMenu = nullptr;
    UINT firstChild = 0;
    bool allChildStyles = false;
    std::vector<HWND> children;  // creation order
    HWND active = nullptr;
    int nextCascade = 0;         // slot of the next default child position
    HWND pendingShow = nullptr;  // a child just created, activated when it shows

    // The maximised child the frame shows, and the frame menu that carries its buttons.
    HWND shown = nullptr;
    HMENU shownMenu = nullptr;
    std::string frameTitle;  // the frame's own caption while a child is shown

    std::map<HWND, RECT> iconTitles;  // where each icon's title was drawn
};

// The state of an MDI client window, or null.
Client* ClientOf(HWND client);
// The state of the client that the window is a child of, or null.
Client* ClientOfChild(HWND child);
Client& AddClient(HWND client);
void DropClient(HWND client);

// Takes in children created without WM_MDICREATE and forgets those that are gone.
void Sync(Client& c);
// The children that can be arranged or activated: visible, not being destroyed.
std::vector<HWND> UsableChildren(const Client& c, bool skipDisabled);

// Fills in the default place of a new child for the coordinates given as CW_USEDEFAULT: the
// next cascade slot, three quarters of the client's size.
void DefaultChildPlace(Client& c, int& x, int& y, int& w, int& h);

// Activates a child (null: none): WM_NCACTIVATE and WM_MDIACTIVATE to the children involved,
// the child on top, the focus in it when the frame is active, a maximised state carried over
// from the child that was active, the window list's check mark and the frame's decorations.
void Activate(Client& c, HWND child);
// A child leaves: another one is activated when it was the active one.
void RemoveChild(Client& c, HWND child);

// Shows in the frame what a maximised active child needs (or takes it away).
void UpdateFrame(Client& c);
// The frame's caption while a child is shown: "Frame - [Child]".
void SetFrameTitle(Client& c, const std::string& title);
// Takes the frame decorations off the given frame menu (before the menu is replaced).
void TakeDecorationsOff(Client& c);

// The window list at the end of the window menu.
void UpdateWindowList(Client& c);
// Moves the window list to another window menu.
void SetWindowMenu(Client& c, HMENU menu);

// The title under a minimised child's icon, in client coordinates (empty when it is no icon);
// refreshing erases it where it was and draws it where it is now.
RECT IconTitleRect(HWND child);
void RefreshIconTitle(Client& c, HWND child);
void PaintIconTitles(const Client& c, HDC dc);

// Arrangements.
bool Cascade(Client& c, UINT flags);
bool Tile(Client& c, UINT flags);
void ArrangeIcons(Client& c);

// The frame of the client (its parent).
HWND FrameOf(const Client& c);

}  // namespace platform::mdi
