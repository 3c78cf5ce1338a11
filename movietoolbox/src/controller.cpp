// The movie controller.
#include "controller.h"

#include <algorithm>
#include <cmath>

#include "movietoolbox/movies.h"

namespace {

// Runs a movie inside its parent window: HandleMessage turns the parent's paints, timer ticks,
// mouse input and keys into Play, Tick, Step and SeekTo, which move the movie's time and redraw
// through Refresh. The position is kept in the movie record in milliseconds, while the rate, the
// last tick count and the drag flag are kept in the controller. Play and SeekTo both restart the
// tick count, so the next Tick adds only the time elapsed since then. StripLayout serves drawing
// and hit tests alike, so clicks land where the strip is painted.
constexpr UINT kMinTimerMs = 10;
constexpr UINT kMaxTimerMs = 200;

// The casts to short keep the sign: during a captured drag x can lie left of the client area, and
// -5 arrives as 65531.
POINT PointOf(LPARAM lParam) {
    return POINT{short(LOWORD(lParam)), short(HIWORD(lParam))};
}

bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

MTControllerRecord::MTControllerRecord(MTMovieRecord* movie, const RECT& rect, long flags,
                                       HWND parent)
    : movie_(movie), parent_(parent), rect_(rect), flags_(flags) {
    // The movie record points back here until the destructor clears it, so the movie has to
    // outlive its controller.
    movie_->controller = this;
}

MTControllerRecord::~MTControllerRecord() {
    StopDragging();
    if (IsWindow(parent_)) {
        KillTimer(parent_, mtControllerTimerId);
    }
    movie_->controller = nullptr;
}

RECT MTControllerRecord::Bounds() const {
    RECT b = rect_;
    // A 40 by 30 movie at the origin gives bounds of 64 by 46. An inverted rectangle counts as
    // having no height, so the strip then starts at its top.
    b.right = std::max<LONG>(b.right, b.left + mtStripMinWidth);
    b.bottom = std::max(b.bottom, b.top) + mtStripHeight;
    return b;
}

RECT MTControllerRecord::StripRect() const {
    RECT b = Bounds();
    b.top = b.bottom - mtStripHeight;
    return b;
}

double MTControllerRecord::Fraction() const {
    const long duration = movie_->Duration();
    return duration > 0 ? movie_->time / double(duration) : 0.0;
}

void MTControllerRecord::Play(double rate) {
    // A NaN or infinite rate would spread into the movie's time through Tick, so it counts as
    // standing still.
    if (!std::isfinite(rate)) {
        rate = 0.0;
    }
    const double duration = double(movie_->Duration());
    // Without this jump, playing forwards from the end would stop again at the first tick; the
    // branch below does the same for playing backwards from the start.
    if (rate > 0.0 && movie_->time >= duration) {
        movie_->time = 0.0;
    } else if (rate < 0.0 && movie_->time <= 0.0) {
        movie_->time = duration;
    }
    rate_ = rate;
    lastTick_ = GetTickCount();
    if (IsWindow(parent_)) {
        if (rate_ != 0.0) {
            // Frames of 40 ms at rate 2 ask for a 20 ms timer. The clamp affects only how often
            // the picture is redrawn, not the speed, because Tick advances by measured time.
            double interval = double(movie_->source->FrameDuration()) / std::fabs(rate_);
            SetTimer(parent_, mtControllerTimerId,
                     UINT(std::clamp(interval, double(kMinTimerMs), double(kMaxTimerMs))), nullptr);
        } else {
            KillTimer(parent_, mtControllerTimerId);
        }
    }
    Refresh();
}

void MTControllerRecord::SeekTo(double ms) {
    movie_->time = std::clamp(ms, 0.0, double(movie_->Duration()));
    lastTick_ = GetTickCount();
    Refresh();
}

void MTControllerRecord::Tick() {
    const std::uint32_t now = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps round to zero.
    const std::uint32_t elapsed = now - lastTick_;
    // Updated before the early return, so time spent inactive is dropped instead of being skipped
    // over on reactivation.
    lastTick_ = now;
    if (rate_ == 0.0 || !movie_->active) {
        return;
    }
    const double duration = double(movie_->Duration());
    double time = movie_->time + elapsed * rate_;
    bool end = false;
    if (time >= duration) {
        time = duration;
        // Only running into the end counts: playing backwards from the end may still be at the
        // full duration on its first tick and must go on.
        end = rate_ > 0.0;
    } else if (time <= 0.0) {
        time = 0.0;
        end = rate_ < 0.0;
    }
    movie_->time = time;
    if (end) {
        Play(0.0);  // stands at the end; refreshes
    } else {
        Refresh();
    }
}

void MTControllerRecord::Toggle() {
    Play(rate_ == 0.0 ? movie_->PreferredRate() : 0.0);
}

void MTControllerRecord::Step(int frames) {
    if (rate_ != 0.0) {
        Play(0.0);
    }
    long start = 0;
    if (!movie_->source->FrameAt(long(movie_->time), &start)) {
        return;
    }
    // The start of the frame before, or the time just past this frame.
    const long frame = movie_->source->FrameDuration();
    // With a frame starting at 80 and lasting 40, back seeks to 79 and forward to 120. The first
    // frame steps back to 0, and SeekTo limits the other end.
    SeekTo(frames < 0 ? double(std::max(0L, start - 1)) : double(start + frame));
}

void MTControllerRecord::Refresh() {
    if (!IsWindow(parent_)) {
        return;
    }
    HDC dc = GetDC(parent_);
    if (dc) {
        Draw(dc);
        ReleaseDC(parent_, dc);
    }
}

void MTControllerRecord::Draw(HDC dc) {
    DrawMovie(dc);
    movietoolbox::DrawStrip(dc, movietoolbox::StripLayout(StripRect()), rate_ != 0.0, Fraction());
}

void MTControllerRecord::DrawMovie(HDC dc) {
    long start = 0;
    const auto* pixels = movie_->source->FrameAt(long(movie_->time), &start);
    if (!pixels) {
        return;
    }
    const int w = movie_->source->Width();
    const int h = movie_->source->Height();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // rows top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int rw = rect_.right - rect_.left;
    const int rh = rect_.bottom - rect_.top;
    if (rw <= 0 || rh <= 0) {
        return;
    }
    if (flags_ & mtControllerScaleMovie) {
        StretchDIBits(dc, rect_.left, rect_.top, rw, rh, 0, 0, w, h, pixels->data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    int x = rect_.left;
    int y = rect_.top;
    if (!(flags_ & mtControllerMovieAtTopLeft)) {
        // A movie larger than the rectangle gets a negative offset here, which centres it with
        // both sides cut off by the clip.
        x += (rw - w) / 2;
        y += (rh - h) / 2;
    }
    // The strip is drawn next on the same device context, so the clip to the movie's rectangle has
    // to be undone or the strip would vanish.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect_.left, rect_.top, rect_.right, rect_.bottom);
    SetDIBitsToDevice(dc, x, y, DWORD(w), DWORD(h), 0, 0, 0, UINT(h), pixels->data(), &info,
                      DIB_RGB_COLORS);
    RestoreDC(dc, saved);
}

void MTControllerRecord::StopDragging() {
    if (dragging_) {
        dragging_ = false;
        // Capture is released only while the parent still holds it, so another window's capture is
        // left alone.
        if (GetCapture() == parent_) {
            ReleaseCapture();
        }
    }
}

long MTControllerRecord::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd != parent_) {
        return 0;
    }
    const movietoolbox::StripLayout layout(StripRect());
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc) {
                Draw(dc);
            }
            EndPaint(hwnd, &ps);
            return 1;
        }
        case WM_TIMER:
            if (wParam != mtControllerTimerId) {
                return 0;
            }
            Tick();
            return 1;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const POINT p = PointOf(lParam);
            if (layout.InButton(p) || Inside(rect_, p)) {
                Toggle();
                return 1;
            }
            if (layout.InBar(p)) {
                dragging_ = true;
                // Capture keeps moves and the button release coming when the pointer leaves the
                // window.
                SetCapture(hwnd);
                SeekTo(layout.FractionAt(p.x) * movie_->Duration());
                return 1;
            }
            return 0;
        }
        case WM_MOUSEMOVE:
            if (!dragging_) {
                return 0;
            }
            SeekTo(layout.FractionAt(PointOf(lParam).x) * movie_->Duration());
            return 1;
        case WM_LBUTTONUP:
            if (!dragging_) {
                return 0;
            }
            SeekTo(layout.FractionAt(PointOf(lParam).x) * movie_->Duration());
            StopDragging();
            return 1;
        case WM_CANCELMODE:
            StopDragging();
            return 0;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_SPACE:
                case VK_RETURN:
                    Toggle();
                    return 1;
                case VK_LEFT:
                    Step(-1);
                    return 1;
                case VK_RIGHT:
                    Step(1);
                    return 1;
                case VK_HOME:
                    SeekTo(0.0);
                    return 1;
                case VK_END:
                    SeekTo(double(movie_->Duration()));
                    return 1;
                default:
                    return 0;
            }
        case WM_DESTROY:
            StopDragging();
            KillTimer(hwnd, mtControllerTimerId);
            // Set directly, since Play would also redraw a window that is being destroyed.
            rate_ = 0.0;
            return 0;
        default:
            return 0;
    }
}
