/*
 * Loads the faces on the first Acquire() and frees them on the last Release(), both under the
 * counter's lock, so each Acquire() needs exactly one Release().
 */
#include "switch_faces.h"

#include "hostlink/display_settings.h"
#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/scenekit_module.h"

std::array<TBmp*, 6> TSharedSwitchFaces::Acquire() {
    TSharedRefCounter::TLock lock(&refCount);
    auto& [checked, unchecked, selChecked, selUnchecked, grChecked, grUnchecked] = statics;
    // The test sees the count before this switch is added, so 0 means that nothing is loaded.
    if (refCount.Refs()++ == 0) {
        const HINSTANCE instance = GetScenekitModule()->GetInstance();
        // Remembered for Release(), which must free what was made here even if the global style
        // has changed since.
        ownGreys = TButtonStyle::style != 0;
        const int* ids = ownGreys ? idsStyled : idsPlain;
        *checked = new TBmp(ids[0], instance);
        *unchecked = new TBmp(ids[1], instance);
        *selChecked = new TBmp(ids[2], instance);
        *selUnchecked = new TBmp(ids[3], instance);
        *grChecked = ownGreys ? GrayCopyOf(**checked) : *selChecked;
        *grUnchecked = ownGreys ? GrayCopyOf(**unchecked) : *selUnchecked;
    }
    return {*checked, *unchecked, *selChecked, *selUnchecked, *grChecked, *grUnchecked};
}

void TSharedSwitchFaces::Release() {
    TSharedRefCounter::TLock lock(&refCount);
    if (--refCount.Refs() == 0) {
        auto& [checked, unchecked, selChecked, selUnchecked, grChecked, grUnchecked] = statics;
        // Without own greys the last two statics point to the pressed faces, and deleting them
        // here would free those twice.
        if (ownGreys) {
            delete *grUnchecked;
            delete *grChecked;
        }
        delete *selUnchecked;
        delete *selChecked;
        delete *unchecked;
        delete *checked;
        for (TBmp** face : statics) {
            *face = nullptr;
        }
        ownGreys = false;
    }
}
