// The test harness: a headless screen on the test clock, input injection, pumping the queue,
// advancing time, reading pixels back and writing PNG snapshots. Free of any test framework, so
// that tools use it as well as tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mmsystem/mmsystem.h"
#include "win/windows.h"

namespace platform::harness {

struct SessionOptions {
    int width = 1024;
    int height = 768;
    std::uint32_t clockStartMs = 1000;
};

// Installs a fresh headless back end with a black screen of the given size and the test clock,
// and forgets queued message box answers (platform/msgbox_script.h). At the end it destroys every
// top-level window that is left, kills multimedia timer events that are left, empties the queue and
// returns to the real clock when that was in use before.
class Session {
  public:
    explicit Session(const SessionOptions& options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

  private:
    bool hadTestClock_;
};

// ---- Input (screen coordinates; the window overloads take client coordinates) ----------
// Two clicks at one place with no AdvanceTime between them make a double click for CS_DBLCLKS
// windows, as they would on the desktop.

enum class Button { Left, Right, Middle };

POINT ToScreen(HWND hwnd, POINT client);
void MouseMove(POINT screen);
void MouseDown(POINT screen, Button button = Button::Left);
void MouseUp(POINT screen, Button button = Button::Left);
void Click(POINT screen, Button button = Button::Left);
void DoubleClick(POINT screen, Button button = Button::Left);
void MouseMove(HWND hwnd, POINT client);
void MouseDown(HWND hwnd, POINT client, Button button = Button::Left);
void MouseUp(HWND hwnd, POINT client, Button button = Button::Left);
void Click(HWND hwnd, POINT client, Button button = Button::Left);
void DoubleClick(HWND hwnd, POINT client, Button button = Button::Left);

// A key-down while the key is down is an auto-repeat.
void KeyDown(UINT vk);
void KeyUp(UINT vk);
// Key down then up.
void KeyPress(UINT vk);
// Characters in code page 1251, as the desktop's text input delivers them.
void TypeText(std::string_view cp1251);

// ---- Queue and time --------------------------------------------------------------------

struct PumpResult {
    int dispatched = 0;
    bool quit = false;      // WM_QUIT was seen (and removed)
    bool boundHit = false;  // stopped at the bound with messages still coming
};
// Dispatches messages (input, posted, paints, due timers, due multimedia timers) until nothing
// is left or maxMessages were dispatched.
PumpResult PumpUntilIdle(int maxMessages = 100000);

// A program's own look at each message the pump takes, before it is translated and dispatched
// (accelerators, dialog keys, as an application's message loop does); true when it handled the
// message. Null for none; the session ends with none.
using MessageFilter = bool (*)(MSG& msg);
void SetMessageFilter(MessageFilter filter);

// Advances the test clock from one due time (window timer, multimedia timer, caret blink) to the
// next; at each the due multimedia timers run on their thread (waited for) and the queue is
// pumped until idle, so WM_TIMER and posted ticks arrive in order, at the times they would
// arrive if the clock went millisecond by millisecond.
void AdvanceTime(std::uint32_t ms);

// ---- Screen ----------------------------------------------------------------------------

// CLR_INVALID (0xFFFFFFFF) outside the screen.
COLORREF GetScreenPixel(int x, int y);
// At client coordinates of the window; CLR_INVALID outside the screen or for a bad window.
COLORREF GetWindowPixel(HWND hwnd, int x, int y);
// PNG of the whole screen, or of a window's rectangle (frame included) clipped to the screen.
bool SnapshotScreen(const std::string& path);
bool SnapshotWindow(HWND hwnd, const std::string& path);

// The cursor the headless back end shows (null when another back end is in use).
HCURSOR ShownCursor();
// How often the windowing layer presented screen changes since the session began.
int PresentCount();

// ---- Sound -----------------------------------------------------------------------------

struct PlayedSound {
    PCMWAVEFORMAT format{};
    std::vector<std::uint8_t> bytes;
    DWORD loops = 1;
};
// The buffers written to wave output, most recent last (the last 16).
std::vector<PlayedSound> PlayedSounds();

}  // namespace platform::harness
