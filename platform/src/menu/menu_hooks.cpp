// Plugs the menu layer into the non-client code of the windowing layer: the menu bar's height
// and drawing, the system commands that open menus, and the menu keys.
#include "menu/menu_bar.h"
#include "menu/menu_tracker.h"
#include "user/nc_hooks.h"

namespace platform::menu {

namespace {

struct Install {
    Install() {
        user::NcHooks& h = user::Hooks();
        h.menuBarHeight = &BarHeightFor;
        h.paintMenuBar = &PaintWindowBar;
        h.systemMenu = &MenuSysCommand;
        h.menuKey = &MenuKey;
    }
};

const Install kInstall;

}  // namespace

}  // namespace platform::menu
