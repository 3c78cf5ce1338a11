// The colour sets: twelve colours per set from the library's type-2005 resources.
#include "hostlink/colour.h"

#include "hostlink/resource_ids.h"
#include "hostlink/resource_readers.h"
#include "own_module.h"

TColour::TCustomColorsSet TColour::customColorsSet = 0;
TColor TColour::bkg;
TColor TColour::bkGray;
TColor TColour::frGray;
TColor TColour::frg;
TColor TColour::blue;
TColor TColour::green;
TColor TColour::yellow;
TColor TColour::red;
TColor TColour::enabledBtn;
TColor TColour::disabledBtn;
TColor TColour::disabledBox;
TColor TColour::hidden;
TColor TColour::host;

namespace {

// Offsets of the colours within a set's ids.
enum : int {
    kBkg = 0,
    kBkGray = 1,
    kFrGray = 2,
    kFrg = 3,
    kBlue = 4,
    kGreen = 5,
    kYellow = 6,
    kHost = 7,
    kDisabledBtn = 8,
    kEnabledBtn = 9,
    kDisabledBox = 10,
    kHidden = 11,
};

constexpr int kSetStride = IDCOLOR_SET1 - IDCOLOR_SET0;

}  // namespace

void TColour::SetCustomColorsSet(TCustomColorsSet set) {
    if (set < 0 || set > 2) {
        set = 0;
    }
    customColorsSet = set;
    const int first = IDCOLOR_SET0 + set * kSetStride;
    TModule* module = &hostlink::OwnModule();
    auto load = [&](int offset) { return LoadColor(first + offset, module); };
    bkg = load(kBkg);
    bkGray = load(kBkGray);
    frGray = load(kFrGray);
    frg = load(kFrg);
    blue = load(kBlue);
    green = load(kGreen);
    yellow = load(kYellow);
    red = TColor(255, 0, 0);
    enabledBtn = load(kEnabledBtn);
    disabledBtn = load(kDisabledBtn);
    disabledBox = load(kDisabledBox);
    hidden = load(kHidden);
    host = load(kHost);
}

TColor GetCustomColor(TCustomColor which) {
    switch (which) {
        case 0:
            return TColour::bkg;
        case 1:
            return TColour::bkGray;
        case 2:
            return TColour::frGray;
        case 3:
            return TColour::frg;
        case 4:
            return TColour::blue;
        case 5:
            return TColour::green;
        case 6:
            return TColour::yellow;
        case 8:
            return TColour::enabledBtn;
        case 9:
            return TColour::disabledBtn;
        case 10:
            return TColour::disabledBox;
        case 11:
            return TColour::hidden;
        default:
            return TColour::host;
    }
}
