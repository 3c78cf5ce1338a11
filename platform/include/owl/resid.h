// TResId: a resource id given as an integer or as a name.
#pragma once

#include <cstdint>

#include "win/windef.h"

class TResId {
  public:
    TResId() : id_(nullptr) {}
    TResId(LPCSTR id) : id_(id) {}
    TResId(int id) : id_(MAKEINTRESOURCE(id)) {}
    TResId(unsigned id) : id_(MAKEINTRESOURCE(id)) {}

    operator LPCSTR() const { return id_; }
    bool IsString() const { return id_ && !IS_INTRESOURCE(id_); }
    // The integer id; 0 for a name.
    WORD GetInt() const {
        return IsString() ? 0 : static_cast<WORD>(reinterpret_cast<std::uintptr_t>(id_));
    }
    LPCSTR GetPointerRepresentation() const { return id_; }

  private:
    LPCSTR id_;
};
