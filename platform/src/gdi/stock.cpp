// Stock objects: made once on first use, never deleted.
#include <cstring>

#include "gdi/objects.h"

namespace platform::gdi {

namespace {

// Builds the stock GDI objects together the first time either entry point is called, and hands out
// their handles from then on. Small builders fill in a brush, pen, font or palette and pass it to
// AddStock, which flags it and registers it through AddObject. The resulting handles sit in one
// StockSet, indexed by the stock object constants; the default bitmap is held beside them because
// it has no such index. GetStockObject and DefaultBitmap both read that set, so a call to either
// one creates everything.
constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

template <class T>
std::uintptr_t AddStock(std::unique_ptr<T> obj) {
    // The flag has to be set before the move, which leaves obj empty.
    obj->stock = true;
    return AddObject(std::move(obj));
}

std::uintptr_t StockBrush(UINT style, COLORREF c) {
    auto b = std::make_unique<Brush>();
    b->style = style;
    b->color = c;
    return AddStock(std::move(b));
}

std::uintptr_t StockPen(UINT style, COLORREF c) {
    auto p = std::make_unique<Pen>();
    p->lp.lopnStyle = style;
    p->lp.lopnWidth = POINT{1, 0};
    p->lp.lopnColor = c;
    return AddStock(std::move(p));
}

std::uintptr_t StockFont(const char* face, LONG height, LONG weight, BYTE charSet,
                         BYTE pitchAndFamily) {
    auto f = std::make_unique<Font>();
    f->lf.lfHeight = height;
    f->lf.lfWeight = weight;
    f->lf.lfCharSet = charSet;
    f->lf.lfPitchAndFamily = pitchAndFamily;
    // The names passed here are shorter than the limit, so strncpy pads them with zeros; a face of
    // 31 characters or more would depend on the last byte already being zero.
    std::strncpy(f->lf.lfFaceName, face, LF_FACESIZE - 1);
    return AddStock(std::move(f));
}

// The 20 reserved colours of the default palette.
std::uintptr_t StockPalette() {
    static constexpr BYTE kColors[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
    };
    auto p = std::make_unique<Palette>();
    for (const auto& c : kColors) {
        // Entries keep the row order, so a row's place in the table is its palette index: index 7
        // is {192, 192, 192}.
        p->entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
    }
    return AddStock(std::move(p));
}

struct StockSet {
    // Zeroed first, because the constants leave a gap: nothing below assigns index 9, which stays
    // 0.
    std::uintptr_t objects[kStockCount]{};
    std::uintptr_t bitmap = 0;

    StockSet() {
        objects[WHITE_BRUSH] = StockBrush(BS_SOLID, RGB(255, 255, 255));
        objects[LTGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(192, 192, 192));
        objects[GRAY_BRUSH] = StockBrush(BS_SOLID, RGB(128, 128, 128));
        objects[DKGRAY_BRUSH] = StockBrush(BS_SOLID, RGB(64, 64, 64));
        objects[BLACK_BRUSH] = StockBrush(BS_SOLID, RGB(0, 0, 0));
        objects[NULL_BRUSH] = StockBrush(BS_NULL, 0);
        objects[WHITE_PEN] = StockPen(PS_SOLID, RGB(255, 255, 255));
        objects[BLACK_PEN] = StockPen(PS_SOLID, RGB(0, 0, 0));
        objects[NULL_PEN] = StockPen(PS_NULL, 0);
        objects[OEM_FIXED_FONT] =
            StockFont("Courier", 12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN);
        objects[ANSI_FIXED_FONT] =
            StockFont("Courier", 12, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
        objects[ANSI_VAR_FONT] =
            StockFont("MS Sans Serif", 12, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
        objects[SYSTEM_FONT] =
            StockFont("System", 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
        objects[DEVICE_DEFAULT_FONT] =
            StockFont("System", 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
        objects[DEFAULT_PALETTE] = StockPalette();
        objects[SYSTEM_FIXED_FONT] =
            StockFont("Courier", 16, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
        auto bmp = std::make_unique<Bitmap>(1, 1, 1);
        bitmap = AddStock(std::move(bmp));
    }
};

const StockSet& Stock() {
    // A function-local static is constructed on the first call, once even with several threads.
    // The builders run inside that construction, so they must not call Stock() themselves.
    static const StockSet set;
    return set;
}

}  // namespace

HBITMAP DefaultBitmap() {
    return HandleOf<HBITMAP>(Stock().bitmap);
}

}  // namespace platform::gdi

HGDIOBJ GetStockObject(int index) {
    // Only the range is checked here: -1 and 17 give null, while 16, SYSTEM_FIXED_FONT, is the
    // last index accepted.
    if (index < 0 || index >= platform::gdi::kStockCount) {
        return nullptr;
    }
    return platform::gdi::HandleOf<HGDIOBJ>(platform::gdi::Stock().objects[index]);
}
