// TButtonGadget: the Windows 3.1 bar button look, mouse tracking, repetition, activation and
// command enabling.
#include "owl/buttonga.h"

#include <algorithm>
#include <vector>

#include "owl/applicat.h"
#include "owl/framewin.h"
#include "owl/gadgetwi.h"

namespace {

// Paints the pattern where the monochrome source is 0 and keeps the destination where it is 1.
constexpr DWORD kPatternWhereSourceZero = 0x00B8074Au;

constexpr int kPadding = 1;      // between the bevel and the glyph
constexpr int kEmptyGlyph = 16;  // the face of a button without a glyph

// Someone on the command route of `target` (the focus window or the client of a frame up to
// the frame, then the application) has a WM_COMMAND entry for the id.
bool HasCommandHandler(TWindow& target, int id) {
    auto handles = [id](TEventHandler* h) {
        TEventInfo info(WM_COMMAND, UINT(id));
        return h && h->Find(info);
    };
    HWND start = target.HWindow;
    if (auto* frame = dynamic_cast<TFrameWindow*>(&target)) {
        start = frame->GetCommandTarget();
    }
    if (start && ::IsChild(target.HWindow, start)) {
        for (HWND h = start; h && h != target.HWindow; h = ::GetParent(h)) {
            if (handles(TWindow::GetWindowPtr(h))) {
                return true;
            }
        }
    }
    return handles(&target) || handles(GetApplicationObject());
}

}  // namespace

// ---- TButtonGadgetEnabler -----------------------------------------------------------------

TButtonGadgetEnabler::TButtonGadgetEnabler(HWND receiver, TButtonGadget& gadget)
    : TCommandEnabler(uint(gadget.GetId()), receiver), Gadget(gadget) {}

void TButtonGadgetEnabler::Enable(bool enable) {
    TCommandEnabler::Enable(enable);
    Gadget.SetEnabled(enable);
}

void TButtonGadgetEnabler::SetCheck(int check) {
    TCommandEnabler::SetCheck(check);
    Gadget.SetButtonState(check == Checked         ? TButtonGadget::Down
                          : check == Indeterminate ? TButtonGadget::Indeterminate
                                                   : TButtonGadget::Up);
}

// ---- TButtonGadget ------------------------------------------------------------------------

TButtonGadget::TButtonGadget(TResId glyphResId, int id, TType type, bool enabled, TState state,
                             bool repeat)
    : TGadget(id, None), ResId(glyphResId), Type(type), State(state), Repeat(repeat) {
    if (glyphResId.IsString()) {
        ResName = glyphResId.GetPointerRepresentation();
        ResId = TResId(ResName.c_str());
    }
    Enabled = enabled;
}

TButtonGadget::~TButtonGadget() = default;

void TButtonGadget::Inserted() {
    Glyph.reset();
    TModule* module = Window ? Window->GetModule() : nullptr;
    if (!module) {
        module = GetApplicationObject();
    }
    HINSTANCE instance = module ? module->GetInstance() : ::GetModuleHandle(nullptr);
    if (HBITMAP bmp = ::LoadBitmap(instance, ResId)) {
        Glyph = std::make_unique<TBitmap>(bmp, AutoDelete);
    }
}

void TButtonGadget::SetButtonState(TState state) {
    if (state != State) {
        State = state;
        Invalidate(true);
    }
}

void TButtonGadget::SetShadowStyle(TShadowStyle style) {
    ShadowStyle = style;
    if (Window) {
        Window->LayoutSession();
    }
}

void TButtonGadget::SetNotchCorners(bool notch) {
    NotchCorners = notch;
    Invalidate(true);
}

void TButtonGadget::SetEnabled(bool enabled) {
    if (!enabled && Pressed && Window) {
        TPoint outside(-0x4000, -0x4000);
        CancelPressed(outside);
        Window->GadgetReleaseCapture(*this);
    }
    TGadget::SetEnabled(enabled);
}

void TButtonGadget::SysColorChange() {
    Invalidate(true);
}

void TButtonGadget::GetDesiredSize(TSize& size) {
    TSize glyph = Glyph ? Glyph->Size() : TSize(kEmptyGlyph, kEmptyGlyph);
    // Frame, highlight and shadow, padding on both sides.
    int extra = 2 + 1 + int(ShadowStyle) + 2 * kPadding;
    size = TSize(glyph.cx + extra, glyph.cy + extra);
}

void TButtonGadget::CommandEnable() {
    TWindow* target = Window ? Window->GetParentO() : nullptr;
    if (!target || !target->HWindow) {
        return;
    }
    TButtonGadgetEnabler enabler(target->HWindow, *this);
    target->EvCommandEnable(enabler);
    if (!enabler.GetHandled()) {
        SetEnabled(HasCommandHandler(*target, Id));
    }
}

// ---- Painting -----------------------------------------------------------------------------

void TButtonGadget::PaintFace(TDC& dc, const TRect& face, bool down) {
    TBrush faceBrush(::GetSysColor(COLOR_BTNFACE));
    TBrush hi(::GetSysColor(COLOR_BTNHIGHLIGHT));
    TBrush shadow(::GetSysColor(COLOR_BTNSHADOW));
    if (State == Indeterminate && !down) {
        // A half-tone of face and highlight.
        static const WORD kDither[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
        TBitmap pattern(8, 8, 1, 1, kDither);
        TBrush halftone(pattern);
        dc.SetTextColor(::GetSysColor(COLOR_BTNFACE));
        dc.SetBkColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.FillRect(face, halftone);
    } else {
        dc.FillRect(face, faceBrush);
    }
    if (down) {
        dc.FillRect(TRect(face.left, face.top, face.right, face.top + 1), shadow);
        dc.FillRect(TRect(face.left, face.top, face.left + 1, face.bottom), shadow);
        return;
    }
    int s = int(ShadowStyle);
    dc.FillRect(TRect(face.left, face.top, face.right - s, face.top + 1), hi);
    dc.FillRect(TRect(face.left, face.top, face.left + 1, face.bottom - s), hi);
    dc.FillRect(TRect(face.left, face.bottom - s, face.right, face.bottom), shadow);
    dc.FillRect(TRect(face.right - s, face.top, face.right, face.bottom), shadow);
}

void TButtonGadget::PaintGlyph(TDC& dc, const TRect& face, bool down) {
    if (!Glyph) {
        return;
    }
    int w = Glyph->Width(), h = Glyph->Height();
    int x = face.left + (face.Width() - w) / 2 + (down ? 1 : 0);
    int y = face.top + (face.Height() - h) / 2 + (down ? 1 : 0);
    TMemoryDC src(dc);
    src.SelectObject(*Glyph);
    if (Enabled) {
        dc.BitBlt(x, y, w, h, src, 0, 0, SRCCOPY);
        return;
    }
    // Disabled: the dark parts of the glyph embossed, white one pixel down-right under grey.
    TBitmap mask(w, h, 1, 1);
    TMemoryDC maskDC(dc);
    maskDC.SelectObject(mask);
    src.SetBkColor(::GetSysColor(COLOR_BTNFACE));
    maskDC.BitBlt(0, 0, w, h, src, 0, 0, SRCCOPY);
    src.SetBkColor(RGB(255, 255, 255));
    maskDC.BitBlt(0, 0, w, h, src, 0, 0, SRCPAINT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkColor(RGB(255, 255, 255));
    TBrush hi(::GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.SelectObject(hi);
    dc.BitBlt(x + 1, y + 1, w, h, maskDC, 0, 0, kPatternWhereSourceZero);
    TBrush shadow(::GetSysColor(COLOR_BTNSHADOW));
    dc.SelectObject(shadow);
    dc.BitBlt(x, y, w, h, maskDC, 0, 0, kPatternWhereSourceZero);
    dc.RestoreBrush();
}

void TButtonGadget::Paint(TDC& dc) {
    TRect r(0, 0, Bounds.Width(), Bounds.Height());
    if (r.IsEmpty()) {
        return;
    }
    TBrush frame(::GetSysColor(COLOR_WINDOWFRAME));
    dc.FrameRect(r, frame);
    if (NotchCorners) {
        TColor face = ::GetSysColor(COLOR_BTNFACE);
        dc.SetPixel(r.left, r.top, face);
        dc.SetPixel(r.right - 1, r.top, face);
        dc.SetPixel(r.left, r.bottom - 1, face);
        dc.SetPixel(r.right - 1, r.bottom - 1, face);
    }
    TRect face = r.InflatedBy(-1, -1);
    bool down = Pressed || State == Down;
    PaintFace(dc, face, down);
    PaintGlyph(dc, face, down);
}

// ---- Mouse --------------------------------------------------------------------------------

void TButtonGadget::MouseEnter(uint modKeys, TPoint& point) {
    TGadget::MouseEnter(modKeys, point);
}

void TButtonGadget::MouseLeave(uint modKeys, TPoint& point) {
    TGadget::MouseLeave(modKeys, point);
}

void TButtonGadget::BeginPressed(TPoint&) {
    Pressed = true;
    Invalidate(true);
    if (Window && Window->GetHintMode() == TGadgetWindow::PressHints) {
        Window->SetHintCommand(Id);
    }
}

void TButtonGadget::CancelPressed(TPoint&) {
    if (Pressed) {
        Pressed = false;
        Invalidate(true);
    }
    if (Window && Window->GetHintMode() == TGadgetWindow::PressHints) {
        Window->SetHintCommand(-1);
    }
}

void TButtonGadget::LButtonDown(uint modKeys, TPoint& point) {
    if (!Enabled || !Window || !Window->GadgetSetCapture(*this)) {
        return;
    }
    TGadget::LButtonDown(modKeys, point);
    BeginPressed(point);
    if (Repeat) {
        Activate(point);
        FirstRepeat = true;
        if (Window) {
            Window->SetGadgetTimer(RepeatDelayMs);
        }
    }
}

void TButtonGadget::MouseMove(uint modKeys, TPoint& point) {
    TGadget::MouseMove(modKeys, point);
    if (!Window || Window->GadgetWithCapture() != this) {
        return;
    }
    bool over = PtIn(point);
    if (over != Pressed) {
        Pressed = over;
        Invalidate(true);
    }
}

void TButtonGadget::TimerTick() {
    if (FirstRepeat && Window) {
        FirstRepeat = false;
        Window->SetGadgetTimer(RepeatPeriodMs);
    }
    if (Pressed && Enabled) {
        TPoint p(0, 0);
        Activate(p);
    }
}

void TButtonGadget::LButtonUp(uint modKeys, TPoint& point) {
    if (!Window || Window->GadgetWithCapture() != this) {
        return;
    }
    bool clicked = Pressed && PtIn(point);
    Window->GadgetReleaseCapture(*this);
    CancelPressed(point);
    TGadget::LButtonUp(modKeys, point);
    if (clicked && !Repeat && Enabled) {
        Activate(point);
    }
}

void TButtonGadget::Activate(TPoint&) {
    switch (Type) {
        case Exclusive:
            if (State != Down && Window) {
                // The exclusive buttons on both sides of this one pop up.
                std::vector<TGadget*> run;
                for (TGadget* g = Window->FirstGadget(); g; g = Window->NextGadget(*g)) {
                    auto* b = dynamic_cast<TButtonGadget*>(g);
                    if (b && b->Type == Exclusive) {
                        run.push_back(b);
                    } else if (std::find(run.begin(), run.end(), this) != run.end()) {
                        break;
                    } else {
                        run.clear();
                    }
                }
                for (TGadget* g : run) {
                    if (g != this) {
                        static_cast<TButtonGadget*>(g)->SetButtonState(Up);
                    }
                }
            }
            SetButtonState(Down);
            break;
        case NonExclusive:
            SetButtonState(State == Down ? Up : Down);
            break;
        default:
            break;
    }
    if (!Window) {
        return;
    }
    TWindow* parent = Window->GetParentO();
    HWND target = parent && parent->HWindow ? parent->HWindow : Window->HWindow;
    if (target) {
        ::PostMessage(target, WM_COMMAND, MAKEWPARAM(WORD(Id), 0), 0);
    }
}
