// The predefined control classes exist from the moment the library is loaded, as on Windows.
#include "controls/control_classes.h"

namespace platform::controls {

void RegisterControlClass(const char* name, WNDPROC proc, UINT style, int windowExtra) {
    WNDCLASS wc{};
    if (GetClassInfo(nullptr, name, &wc)) {
        return;
    }
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = windowExtra;
    wc.hCursor = nullptr;  // set by the first window (see UseClassCursor)
    wc.hbrBackground = nullptr;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

void UseClassCursor(HWND hwnd, LPCSTR standardCursor) {
    if (!GetClassLong(hwnd, GCL_HCURSOR)) {
        SetClassLong(hwnd, GCL_HCURSOR,
                     reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, standardCursor)));
    }
}

namespace {

struct Registrar {
    Registrar() {
        RegisterButtonClasses();
        RegisterStaticClasses();
        RegisterListBoxClass();
        RegisterEditClass();
        RegisterScrollBarClass();
    }
};
const Registrar g_registrar;

}  // namespace
}  // namespace platform::controls
