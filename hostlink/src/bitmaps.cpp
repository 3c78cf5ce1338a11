// Bitmap makers and the bitmap copy and inversion.
#include "hostlink/bitmaps.h"

#include <cstdio>
#include <string>

#include "hostlink/memory_dc.h"
#include "owl/dc.h"
#include "owl/window.h"
#include "own_module.h"
#include "win/windows.h"

namespace {

std::string ModuleName(HINSTANCE instance) {
    char path[512] = {};
    ::GetModuleFileName(instance, path, sizeof path);
    const std::string full = path;
    const auto slash = full.find_last_of("/\\");
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

void ReportMissingBitmap(HINSTANCE instance, int id) {
    char text[640];
    std::snprintf(text, sizeof text, "Can't load a bitmap from resource #%d\nat module %s", id,
                  ModuleName(instance).c_str());
    // A box with no owner and the default caption.
    TWindow owner(nullptr, nullptr, &hostlink::OwnModule());
    owner.MessageBox(text, nullptr, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

std::unique_ptr<TBitmap> MakeBitmap(const TSize& size, int mono) {
    if (mono) {
        return std::make_unique<TBitmap>(size.cx, size.cy, BYTE(1), BYTE(1));
    }
    TScreenDC screen;
    return std::make_unique<TBitmap>(screen, size.cx, size.cy);
}

std::unique_ptr<TBitmap> MakeBitmap(HINSTANCE instance, int id, int flag) {
    if (id >= 0 && id <= 0xFFFF && ::FindResource(instance, MAKEINTRESOURCE(id), RT_BITMAP)) {
        try {
            if (flag) {
                return std::make_unique<TBitmap>(instance, TResId(id));
            }
            const TDib dib(instance, TResId(id));
            return std::make_unique<TBitmap>(dib);
        } catch (const TXGdi&) {
            // A resource that is not a readable bitmap counts as missing.
        }
    }
    ReportMissingBitmap(instance, id);
    return MakeBitmap(TSize(1, 1), 0);
}

void DrawBitmap(TDC& dc, const TBitmap& bitmap, const TPoint& point) {
    TMemoryDC source(dc);
    source.SelectObject(bitmap);
    dc.BitBlt(point.x, point.y, bitmap.Width(), bitmap.Height(), source, 0, 0, SRCCOPY);
}

void InvertBitmap(TBitmap& bitmap) {
    const TBitmap copy(bitmap);
    TMemoryDC target;
    target.SelectObject(bitmap);
    TMemoryDC source;
    source.SelectObject(copy);
    target.BitBlt(0, 0, bitmap.Width(), bitmap.Height(), source, 0, 0, NOTSRCCOPY);
}
