// TRecorderInfoBase: the recorder of one object's state. A derived recorder knows its object and
// copies size bytes of its state out of it (SaveState) and back into it (RestoreState); the
// process recorder host stores those bytes as part of every frame.
#pragma once

#include <cstdint>

class TObj;

class TRecorderInfoBase {
  public:
    // The object must belong to the tree of a TProcessRecorderHost that is not set up yet; the
    // recorder registers with that host, which owns it from then on.
    TRecorderInfoBase(TObj* object, int size);
    virtual ~TRecorderInfoBase();
    TRecorderInfoBase(const TRecorderInfoBase&) = delete;
    TRecorderInfoBase& operator=(const TRecorderInfoBase&) = delete;

    // Copies size bytes from source into the object's state.
    virtual void RestoreState(const void* source) = 0;
    // Copies the object's state, size bytes, to destination.
    virtual void SaveState(void* destination) = 0;

    // The number of bytes of the recorded state.
    std::int16_t size;
};
