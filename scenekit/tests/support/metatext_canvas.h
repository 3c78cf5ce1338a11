// Fixture of the markup tests: a headless session, the shared fonts, and a memory DC on a
// bitmap filled with a colour that no text, cell or stroke of the tests uses.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "metatext_test_env.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "platform/cp1251.h"
#include "platform/harness.h"

// Code page 1251 bytes of a UTF-8 literal.
inline std::string Cp(const char* utf8) {
    return platform::Utf8ToCp1251(utf8);
}

class MetaTextCanvas : public ::testing::Test {
  protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 200;
    static constexpr TColor kCanvas{1, 2, 3};
    static constexpr TColor kCell{255, 255, 255};

    void SetUp() override {
        dc.SelectObject(bitmap);
        Clear();
    }

    void Clear() {
        const TBrush brush(kCanvas);
        dc.FillRect(TRect(0, 0, kWidth, kHeight), brush);
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(kCell);
    }

    // The smallest rectangle holding every pixel that is no longer the canvas colour.
    TRect Changed() const {
        TRect r(kWidth, kHeight, 0, 0);
        bool any = false;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (dc.GetPixel(x, y) != kCanvas) {
                    any = true;
                    r.left = std::min<int>(r.left, x);
                    r.top = std::min<int>(r.top, y);
                    r.right = std::max<int>(r.right, x + 1);
                    r.bottom = std::max<int>(r.bottom, y + 1);
                }
            }
        }
        return any ? r : TRect();
    }

    bool Untouched() const { return Changed().IsEmpty(); }

    platform::harness::Session session;
    TMetaTextTestEnvironment environment;
    TScreenDC screen;
    TBitmap bitmap{screen, kWidth, kHeight};
    TMemoryDC dc{screen};
};

// Internal linkage: other tests of the binary may print rectangles their own way.
static inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
