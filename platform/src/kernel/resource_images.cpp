// LoadBitmap, LoadIcon and LoadCursor: pictures from a module's resources through the image
// readers, and the standard icons and cursors drawn by the platform.
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "gdi/objects.h"
#include "image/image_readers.h"
#include "kernel/module_registry.h"
#include "kernel/resource_access.h"
#include "win/windows.h"

namespace platform::kernel {

namespace {

using image::DecodedIcon;

// Rounds a row up to whole 16-bit words: 16 pixels take 2 bytes, 17 take 4 and 33 take 6.
int MonoWidthBytes(int w) {
    return ((w + 15) / 16) * 2;
}

// Rows of 1-bit pixels, WORD aligned, 1 where set(x, y).
template <class F>
std::vector<BYTE> MonoBits(int w, int h, F set) {
    int wb = MonoWidthBytes(w);
    std::vector<BYTE> bits(std::size_t(wb) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (set(x, y)) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the row's second
                // byte.
                bits[std::size_t(y) * wb + x / 8] |= BYTE(0x80 >> (x % 8));
            }
        }
    }
    return bits;
}

// 32-bit rows (B, G, R, 0) of 0x00RRGGBB pixels.
std::vector<BYTE> ColorBits(const std::vector<std::uint32_t>& pixels) {
    std::vector<BYTE> bits(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        bits[i * 4] = BYTE(pixels[i]);
        bits[i * 4 + 1] = BYTE(pixels[i] >> 8);
        bits[i * 4 + 2] = BYTE(pixels[i] >> 16);
        bits[i * 4 + 3] = 0;
    }
    return bits;
}

// Builds the icon from a 1-bit mask, where 1 means transparent, and a 32-bit colour bitmap. Both
// pixel arrays must hold exactly w * h values, because the bit builders index them without further
// checks; anything else gives null. For a cursor (isIcon false) the hot spot is the point that
// marks the mouse position.
HICON MakeIcon(const DecodedIcon& pic, bool isIcon) {
    int w = pic.width, h = pic.height;
    if (w <= 0 || h <= 0 || pic.color.size() != std::size_t(w) * std::size_t(h) ||
        pic.mask.size() != pic.color.size()) {
        return nullptr;
    }
    auto maskBits = MonoBits(w, h, [&](int x, int y) { return pic.mask[std::size_t(y) * w + x]; });
    auto colorBits = ColorBits(pic.color);
    HBITMAP mask = CreateBitmap(w, h, 1, 1, maskBits.data());
    HBITMAP color = CreateBitmap(w, h, 1, 32, colorBits.data());
    HICON icon = nullptr;
    if (mask && color) {
        ICONINFO info{};
        info.fIcon = isIcon ? TRUE : FALSE;
        info.xHotspot = DWORD(pic.xHot);
        info.yHotspot = DWORD(pic.yHot);
        info.hbmMask = mask;
        info.hbmColor = color;
        icon = CreateIconIndirect(&info);
    }
    // The two bitmaps still belong to this function after CreateIconIndirect, so they are deleted
    // whether or not the icon was made, also when only one of them could be created.
    if (mask) {
        DeleteObject(mask);
    }
    if (color) {
        DeleteObject(color);
    }
    return icon;
}

// --- Standard pictures ------------------------------------------------------------------

constexpr int kSize = 32;
// Has a non-zero top byte, so it cannot be confused with a 0x00RRGGBB colour, not even white.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;  // transparent

struct Canvas {
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(kSize * kSize, kNone);
    // Points off the canvas are ignored, so shapes may reach past its edge.
    void Set(int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) {
            px[y * kSize + x] = c;
        }
    }
    // Every pixel whose centre is inside the polygon.
    void Polygon(std::initializer_list<POINT> pts, std::uint32_t fill, std::uint32_t edge) {
        std::vector<POINT> p(pts);
        std::vector<std::uint8_t> in(kSize * kSize, 0);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                double cx = x + 0.5, cy = y + 0.5;
                bool inside = false;
                for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                    // Even-odd test: each edge crossed by a ray to the right of the pixel centre
                    // flips the result. Corners are whole numbers and cy ends in .5, so the ray
                    // never meets a corner. A horizontal edge fails the first condition, which
                    // also keeps the division from having a zero divisor.
                    if ((p[i].y > cy) != (p[j].y > cy) &&
                        cx < (p[j].x - p[i].x) * (cy - p[i].y) / double(p[j].y - p[i].y) + p[i].x) {
                        inside = !inside;
                    }
                }
                in[y * kSize + x] = inside;
            }
        }
        auto at = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kSize && y < kSize && in[y * kSize + x];
        };
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (at(x, y)) {
                    // A pixel is edge when one of its four direct neighbours is outside, so the
                    // outline lies within the shape and is one pixel thick. The inside map has to
                    // be complete before this pass, since it looks at the rows below as well.
                    bool border = !at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1);
                    Set(x, y, border ? edge : fill);
                }
            }
        }
    }
    void Line(int x0, int y0, int x1, int y1, double width, std::uint32_t c) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                double dx = x1 - x0, dy = y1 - y0;
                double len2 = dx * dx + dy * dy;
                // t is the place on the segment nearest to the pixel, 0 at the start and 1 at the
                // end. Clamping it gives rounded ends, and a segment of no length becomes a dot
                // around its start.
                double t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
                t = std::fmax(0, std::fmin(1, t));
                double ex = x0 + t * dx - x, ey = y0 + t * dy - y;
                // Compares squared distances with half the width. For a horizontal or vertical
                // line, width 1.2 reaches 0.6 and marks one row of pixels, while width 3 reaches
                // 1.5 and marks three. Distances are taken from whole pixel coordinates here, not
                // from pixel centres as in Polygon and Disc.
                if (ex * ex + ey * ey <= width * width / 4) {
                    Set(x, y, c);
                }
            }
        }
    }
    void Disc(int cx, int cy, double r, std::uint32_t fill, std::uint32_t edge) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // The centre is a corner between pixels, which keeps the disc symmetric: centre 16
                // with radius 15 covers columns 1 to 30, as column 30 has its centre 14.5 away and
                // column 31 is 15.5 away.
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= r) {
                    Set(x, y, d > r - 1.2 ? edge : fill);
                }
            }
        }
    }
    DecodedIcon Picture(int xHot, int yHot) const {
        DecodedIcon pic;
        pic.width = pic.height = kSize;
        pic.xHot = xHot;
        pic.yHot = yHot;
        for (std::uint32_t c : px) {
            // Colour 0 with mask 1 leaves the screen as it is when the mask is ANDed and the
            // colour XORed. An opaque pixel has mask 0, so its colour replaces what was there.
            // MakeIcon relies on both arrays having one value per pixel.
            pic.color.push_back(c == kNone ? 0 : c);
            pic.mask.push_back(c == kNone ? 1 : 0);
        }
        return pic;
    }
};

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

// A double-headed arrow from (x0, y0) to (x1, y1).
void DoubleArrow(Canvas& c, int x0, int y0, int x1, int y1) {
    // The two ends must differ, since the direction is divided by the length.
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len;
    // The order matters: the thin black line goes over the wide white one, leaving a white pixel
    // on either side of the shaft.
    c.Line(x0, y0, x1, y1, 3.2, kWhite);
    c.Line(x0, y0, x1, y1, 1.2, kBlack);
    for (int end = 0; end < 2; ++end) {
        // s turns the head round at the far end, so that "along" always runs from the tip towards
        // the middle. For the arrow from (16, 2) to (16, 30), the first head has its tip at (16,
        // 1) and its base from (21, 9) to (11, 9); the second has its tip at (16, 31) and its base
        // at y = 23.
        double tx = end ? x1 : x0, ty = end ? y1 : y0, s = end ? -1 : 1;
        auto P = [&](double along, double across) {
            return POINT{LONG(std::lround(tx + s * ux * along - uy * across)),
                         LONG(std::lround(ty + s * uy * along + ux * across))};
        };
        c.Polygon({P(-1, 0), P(7, -5), P(7, 5)}, kBlack, kWhite);
    }
}

DecodedIcon StandardCursor(std::uint16_t id) {
    Canvas c;
    switch (id) {
        case 32513:  // IDC_IBEAM
            c.Line(16, 5, 16, 26, 1.2, kBlack);
            c.Line(12, 4, 15, 4, 1.2, kBlack);
            c.Line(17, 4, 20, 4, 1.2, kBlack);
            c.Line(12, 27, 15, 27, 1.2, kBlack);
            c.Line(17, 27, 20, 27, 1.2, kBlack);
            // The hot spot is the middle of the stem, so the point that counts is where the text
            // position is, not a corner of the picture.
            return c.Picture(16, 16);
        case 32514:  // IDC_WAIT: an hourglass
            c.Polygon({{8, 3},
                       {24, 3},
                       {24, 6},
                       {17, 16},
                       {24, 26},
                       {24, 29},
                       {8, 29},
                       {8, 26},
                       {15, 16},
                       {8, 6}},
                      kWhite, kBlack);
            // Drawn after the polygon so that the bars cover its outline: width 2.2 marks the row
            // itself and one on each side, here rows 2 to 4.
            c.Line(8, 3, 24, 3, 2.2, kBlack);
            c.Line(8, 28, 24, 28, 2.2, kBlack);
            return c.Picture(16, 16);
        case 32515:  // IDC_CROSS
            c.Line(16, 3, 16, 29, 1.2, kBlack);
            c.Line(3, 16, 29, 16, 1.2, kBlack);
            return c.Picture(16, 16);
        case 32516:  // IDC_UPARROW
            c.Polygon({{16, 1}, {25, 11}, {19, 11}, {19, 28}, {13, 28}, {13, 11}, {7, 11}}, kWhite,
                      kBlack);
            return c.Picture(16, 1);
        case 32640:  // IDC_SIZE: four ways
            DoubleArrow(c, 16, 2, 16, 30);
            DoubleArrow(c, 2, 16, 30, 16);
            return c.Picture(16, 16);
        case 32641:  // IDC_ICON
            c.Polygon({{8, 8}, {24, 8}, {24, 24}, {8, 24}}, kWhite, kBlack);
            return c.Picture(16, 16);
        case 32642:  // IDC_SIZENWSE
            DoubleArrow(c, 5, 5, 27, 27);
            return c.Picture(16, 16);
        case 32643:  // IDC_SIZENESW
            DoubleArrow(c, 27, 5, 5, 27);
            return c.Picture(16, 16);
        case 32644:  // IDC_SIZEWE
            DoubleArrow(c, 2, 16, 30, 16);
            return c.Picture(16, 16);
        case 32645:  // IDC_SIZENS
            DoubleArrow(c, 16, 2, 16, 30);
            return c.Picture(16, 16);
        // LoadStandard has already refused ids outside the standard ranges, so of those it passes
        // on only 32512 arrives here.
        default:  // IDC_ARROW
            c.Polygon({{0, 0}, {0, 18}, {5, 14}, {9, 22}, {12, 21}, {8, 13}, {14, 13}}, kWhite,
                      kBlack);
            return c.Picture(0, 0);
    }
}

DecodedIcon StandardIcon(std::uint16_t id) {
    Canvas c;
    constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00;
    switch (id) {
        // The numbers overlap with the cursors': 32513 is a stop sign here and the text beam in
        // StandardCursor.
        case 32513:  // IDI_HAND: a stop sign
            c.Disc(16, 16, 15, kRed, kBlack);
            c.Line(10, 10, 22, 22, 3.5, kWhite);
            c.Line(22, 10, 10, 22, 3.5, kWhite);
            break;
        case 32514:  // IDI_QUESTION
            c.Disc(16, 16, 15, kWhite, kBlack);
            c.Line(11, 11, 16, 7, 3, kBlue);
            c.Line(16, 7, 21, 11, 3, kBlue);
            c.Line(21, 11, 16, 17, 3, kBlue);
            c.Line(16, 17, 16, 20, 3, kBlue);
            c.Disc(16, 25, 2, kBlue, kBlue);
            break;
        case 32515:  // IDI_EXCLAMATION
            c.Polygon({{16, 1}, {31, 29}, {1, 29}}, kYellow, kBlack);
            c.Line(16, 9, 16, 19, 3, kBlack);
            c.Disc(16, 24, 2, kBlack, kBlack);
            break;
        case 32516:  // IDI_ASTERISK: information
            c.Disc(16, 16, 15, kWhite, kBlue);
            c.Disc(16, 9, 2.2, kBlue, kBlue);
            c.Line(16, 14, 16, 25, 3.5, kBlue);
            break;
        default:  // IDI_APPLICATION: a window
            c.Polygon({{2, 4}, {30, 4}, {30, 28}, {2, 28}}, kWhite, kBlack);
            // Width 1 marks exactly one row per line, so rows 5 to 9 and columns 3 to 28 fill the
            // title bar and leave the black frame at columns 2 and 29 untouched.
            for (int y = 5; y < 10; ++y) {
                c.Line(3, y, 28, y, 1, kBlue);
            }
            break;
    }
    return c.Picture(16, 16);
}

// The ids here have to agree with the cases of StandardCursor: an id admitted without a case of
// its own would be drawn as the arrow.
bool IsStandardCursor(std::uint16_t id) {
    return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32645);
}
bool IsStandardIcon(std::uint16_t id) {
    return id >= 32512 && id <= 32516;
}

// Icons and cursors are shared: loading one again gives the same handle while it lives.
struct Shared {
    std::mutex mutex;
    // Keyed by module and by the address of the resource entry, so a resource asked for by "#5"
    // and by id 5 gives one shared handle.
    std::map<std::pair<std::uintptr_t, const void*>, HICON> loaded;
    // The flag is true for icons; without it an icon and a cursor with the same id would share one
    // handle.
    std::map<std::pair<bool, std::uint16_t>, HICON> standard;
    // The way back from a handle to its id, used by StandardCursorId.
    std::map<HICON, std::uint16_t> standardIds;
};

Shared& S() {
    static Shared s;
    return s;
}

HICON LoadStandard(bool isIcon, LPCSTR name) {
    // The standard pictures have numbers only, so a name given as text finds nothing when there is
    // no module.
    if (!IS_INTRESOURCE(name)) {
        return nullptr;
    }
    auto id = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(name));
    if (isIcon ? !IsStandardIcon(id) : !IsStandardCursor(id)) {
        return nullptr;
    }
    // Held from the lookup until the new handle is stored, so two threads asking for the same
    // picture cannot both create it. The mutex is not recursive: nothing called below may lock it
    // again.
    std::lock_guard lock(S().mutex);
    auto key = std::make_pair(isIcon, id);
    auto it = S().standard.find(key);
    // Entries stay in the map after an icon is destroyed, so a stored handle is returned only if
    // it still names a live icon. Otherwise the picture is drawn again and the entry replaced.
    if (it != S().standard.end() && gdi::FindIcon(it->second)) {
        return it->second;
    }
    HICON h = MakeIcon(isIcon ? StandardIcon(id) : StandardCursor(id), isIcon);
    // A failure is not remembered, so the next call tries again.
    if (h) {
        S().standard[key] = h;
        S().standardIds[h] = id;
    }
    return h;
}

HICON LoadFromResource(HINSTANCE module, LPCSTR name, bool isIcon) {
    if (!module) {
        module = ProgramInstance();
    }
    const resources::ResourceEntry* e =
        FindEntry(module, name, isIcon ? RT_GROUP_ICON : RT_GROUP_CURSOR);
    if (!e) {
        return nullptr;
    }
    std::lock_guard lock(S().mutex);
    auto key =
        std::make_pair(reinterpret_cast<std::uintptr_t>(module), static_cast<const void*>(e));
    auto it = S().loaded.find(key);
    if (it != S().loaded.end() && gdi::FindIcon(it->second)) {
        return it->second;
    }
    std::vector<DecodedIcon> pics = image::ReadIconFile(e->data, e->size);
    if (pics.empty()) {
        return nullptr;
    }
    // The first 32 x 32 picture is taken; if there is none, the first picture in the resource,
    // whatever its size. With 16, 32 and 48 pixel pictures the second is used.
    const DecodedIcon* best = &pics.front();
    for (const auto& p : pics) {
        if (p.width == 32 && p.height == 32) {
            best = &p;
            break;
        }
    }
    HICON h = MakeIcon(*best, isIcon);
    if (h) {
        S().loaded[key] = h;
    }
    return h;
}

}  // namespace

std::uint16_t StandardCursorId(HCURSOR cursor) {
    std::lock_guard lock(S().mutex);
    auto it = S().standardIds.find(cursor);
    // An id stays recorded after its handle is destroyed, so the handle must also still be alive
    // to count.
    if (it == S().standardIds.end() || !gdi::FindIcon(cursor)) {
        return 0;
    }
    return it->second;
}

}  // namespace platform::kernel

HBITMAP LoadBitmap(HINSTANCE module, LPCSTR name) {
    using namespace platform;
    if (!module) {
        return nullptr;  // no predefined bitmaps
    }
    const resources::ResourceEntry* e = kernel::FindEntry(module, name, RT_BITMAP);
    if (!e) {
        return nullptr;
    }
    std::optional<image::DecodedImage> img = image::ReadDib(e->data, e->size);
    // The pixel count is checked against the size because the lambda below and CreateBitmap both
    // take w * h pixels for granted.
    if (!img || img->width <= 0 || img->height <= 0 ||
        img->pixels.size() != std::size_t(img->width) * std::size_t(img->height)) {
        return nullptr;
    }
    int w = img->width, h = img->height;
    // A picture of pure black and white becomes a 1-bit bitmap with white as 1. GDI draws such a
    // bitmap in the target's text and background colours, so this choice affects how it looks on a
    // coloured target. Other pictures get 32 bits per pixel.
    if (image::IsBlackWhite(*img)) {
        auto bits = kernel::MonoBits(
            w, h, [&](int x, int y) { return img->pixels[std::size_t(y) * w + x] == 0xFFFFFF; });
        return CreateBitmap(w, h, 1, 1, bits.data());
    }
    auto bits = kernel::ColorBits(img->pixels);
    // Bitmaps are not shared as icons are: each call makes a new one, which the caller releases
    // with DeleteObject.
    return CreateBitmap(w, h, 1, 32, bits.data());
}

HICON LoadIcon(HINSTANCE module, LPCSTR name) {
    using namespace platform::kernel;
    // A null module selects the pictures drawn here, not the program's own resources; to load
    // those, the program's instance must be passed.
    return module ? LoadFromResource(module, name, true) : LoadStandard(true, name);
}

HCURSOR LoadCursor(HINSTANCE module, LPCSTR name) {
    using namespace platform::kernel;
    return module ? LoadFromResource(module, name, false) : LoadStandard(false, name);
}
