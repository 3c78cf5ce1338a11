// The six faces that every switch of one kind shares (the check boxes, the radio items), kept in
// six statics of the kind: the first switch loads them from scenekit's own module, the last frees
// them. With a button style the disabled faces are grey copies of their own; without one, the
// pressed faces serve for them.
#pragma once

#include <array>

#include "hostlink/refcount.h"

class TBmp;

struct TSharedSwitchFaces {
    TSharedRefCounter& refCount;
    // checked, unchecked, selChecked, selUnchecked, grChecked, grUnchecked
    std::array<TBmp**, 6> statics;
    const int* idsStyled;  // four bitmap ids: checked, unchecked, pressed checked and unchecked
    const int* idsPlain;
    // Whether the grey faces are copies of their own, decided when they were loaded.
    bool ownGreys = false;

    // Counts one more switch, loading the faces for the first; the six faces in order.
    std::array<TBmp*, 6> Acquire();
    // Counts one switch less, freeing the faces with the last.
    void Release();
};
