// The windowing layer's state: classes, windows, the queue, input, focus, capture, timers, caret.
// Single GUI thread, except the posted-message queue, which any thread may fill.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/handle_table.h"
#include "gdi/dc.h"
#include "gdi/region.h"
#include "win/windows.h"

namespace platform::user {

using gdi::Region;

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    WNDCLASS wc{};
    std::string menuName;  // lpszMenuName when it is a string
    std::vector<BYTE> clsExtra;
    int windows = 0;  // windows of the class that exist
};

struct Window {
    HWND hwnd = nullptr;
    std::shared_ptr<WindowClass> cls;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;  // the desktop for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children;  // z-order: front is the top
    RECT wr{};                   // window rectangle, screen coordinates
    RECT cr{};                   // client rectangle, screen coordinates
    RECT normal{};               // restored rectangle (parent client coordinates)
    bool hasNormal = false;
    std::string text;
    LONG_PTR id = 0;  // the menu handle of a top-level window, the id of a child
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::vector<BYTE> extra;
    std::map<std::string, HANDLE> props;
    Region update;  // screen coordinates, inside the client rectangle
    bool erase = false;
    bool ncDirty = false;
    bool internalPaint = false;
    bool ncActive = false;
    bool destroying = false;
    bool created = false;  // WM_NCCREATE answered
    bool beganPaint = false;
    bool hiddenByOwner = false;  // hidden while its owner is minimised
    bool needSize = true;        // WM_SIZE and WM_MOVE still due at the first show
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT interval;
    std::uint32_t due;
    TIMERPROC proc;
    bool system = false;
};

// Raw input waiting to become messages (routed when retrieved, as the system queue does).
struct RawInput {
    enum Kind { Move, Button, Key, Char } kind;
    POINT pt{0, 0};
    int button = 0;  // 0 left, 1 right, 2 middle
    bool down = false;
    UINT vk = 0;
    UINT scan = 0;
    bool extended = false;
    bool repeat = false;
    int ch = -1;  // typed character (code page 1251), -1 for none
    std::uint32_t time = 0;
};

struct State {
    HandleTable<Window> windows;
    std::map<std::string, std::shared_ptr<WindowClass>> classes;  // key: lower-case name
    ATOM nextAtom = 0xC000;
    HWND desktop = nullptr;
    std::vector<HWND> topLevels;  // z-order: front is the top (the desktop's children)

    // Handles of existing windows, for PostMessage from other threads.
    std::mutex liveMutex;
    std::unordered_set<std::uintptr_t> live;

    // Posted messages (any thread).
    std::mutex queueMutex;
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;

    std::deque<RawInput> input;

    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    int captureHit = HTCLIENT;

    std::vector<Timer> timers;
    UINT_PTR nextTimerId = 1;

    // Keyboard: bit 0x80 down, bit 0x01 toggled; async: down as injected.
    BYTE keyState[256]{};
    BYTE asyncState[256]{};
    bool altAlone = false;  // Alt went down and no other key since: its release opens the menu

    POINT cursorPos{0, 0};
    std::uint32_t wheel = 0;
    HCURSOR cursor = nullptr;
    int cursorShow = 0;
    bool cursorClipped = false;
    RECT cursorClip{};

    // Double clicks.
    UINT dblClickTime = 500;
    struct Click {
        HWND hwnd = nullptr;
        int button = -1;
        int hit = 0;
        std::uint32_t time = 0;
        POINT pt{0, 0};
    } lastClick;
    bool swapButtons = false;

    // The message being handled and the character of the key that TranslateMessage looks for.
    MSG current{};
    int sendDepth = 0;
    struct KeyChar {
        LPARAM lParam;
        WPARAM vk;
        int ch;
    };
    std::deque<KeyChar> keyChars;

    // Caret.
    struct Caret {
        HWND hwnd = nullptr;
        int width = 0, height = 0;
        POINT pos{0, 0};
        int hideLevel = 1;
        bool on = false;  // drawn now
        std::uint32_t next = 0;
        HBITMAP bitmap = nullptr;
    } caret;
    UINT caretBlink = 530;

    // DCs from GetDC/GetWindowDC and BeginPaint: the window and whether it covers the frame.
    struct DCInfo {
        HWND hwnd;
        bool window;
        bool paint;
        bool screen;
    };
    std::map<HDC, DCInfo> dcs;
};

State& S();

// Window lookup: null for a stale or foreign handle.
Window* Find(HWND hwnd);
inline bool IsTop(const Window& w) {
    return !(w.style & WS_CHILD);
}
std::vector<HWND>& SiblingList(Window& w);
HWND TopLevelOf(HWND hwnd);
// Shown on the screen: visible up to its top-level window, inside no icon.
bool IsVisibleChain(HWND hwnd);
HWND Desktop();

// Messages.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wp = 0, LPARAM lp = 0);
void PurgeMessagesFor(HWND hwnd);
void WakeQueue();

// Painting.
// Visible region of the client area (or the whole window), screen coordinates.
Region VisibleRegion(HWND hwnd, bool wholeWindow);
// Adds a screen area to the update region of the window (client part) and marks its frame when
// the area touches it; children too when allChildren or the window does not clip them.
void InvalidateScreen(HWND hwnd, const Region& area, bool erase, bool frame, bool allChildren,
                      HWND skip = nullptr);
// Repaints what a change of a window uncovered: old minus still-covered, in the windows below.
void InvalidateUncovered(HWND hwnd, const Region& oldArea);
void RefreshDCs();
void Present(const RECT& screenRect);
HWND FindPaintWindow(HWND filter);
bool NeedsPaint(const Window& w);

// Activation, focus, capture.
void ActivateWindow(HWND hwnd, int how);
void FocusWindow(HWND hwnd);
// After a window is hidden, disabled or destroyed: move activation, focus and capture off it.
void ReleaseStateOf(HWND hwnd, bool destroying);

// Non-client.
void CalcClient(HWND hwnd);
LRESULT DefNcCalcSize(Window& w, RECT* rc);
LRESULT DefNcHitTest(HWND hwnd, POINT screen);
void DefNcPaint(HWND hwnd);
LRESULT DefSysCommand(HWND hwnd, WPARAM cmd, LPARAM lp);
LRESULT DefNcButtonDown(HWND hwnd, WPARAM hit, LPARAM lp);
LRESULT DefNcButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lp);
MINMAXINFO MinMaxInfo(HWND hwnd);
void DefaultMinMax(const Window& w, MINMAXINFO& mmi);
// Frame thickness of a style (each side) and the caption height.
struct FrameMetrics {
    int x, y;
    int caption;
};
FrameMetrics FrameOf(DWORD style, DWORD exStyle);
// Menu bar height for the non-client calculation (0 until menus exist).
int MenuBarHeight(HWND hwnd);

// Input.
bool NextInputMessage(MSG& msg, HWND filter, UINT first, UINT last, bool remove);
void CaretTick();
void CaretHideFor(HWND hwnd);
void CaretShowFor(HWND hwnd);
void CaretDestroyFor(HWND hwnd);
std::uint32_t NextCaretDue();

// Timers.
bool NextTimerMessage(MSG& msg, HWND filter, UINT first, UINT last, bool remove);
void KillTimersOf(HWND hwnd);
std::uint32_t NextTimerDue(bool& any);

// Brushes of the class background: (HBRUSH)(COLOR_x + 1) means the system colour brush.
HBRUSH RealBrush(HBRUSH brush);
void SendSizeMove(HWND hwnd, bool size = true, bool move = true);

}  // namespace platform::user
