// A table of objects addressed by opaque handle values. A handle carries its slot and the
// slot's generation, so a stale or forged handle finds nothing instead of a freed object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

template <class T>
class HandleTable {
  public:
    // Stores the object and returns its handle value (never 0).
    std::uintptr_t Add(std::unique_ptr<T> obj) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.obj = std::move(obj);
        return Encode(index, s.generation);
    }

    // The object of a handle, or null for a handle that is not (or no longer) in the table.
    T* Find(std::uintptr_t handle) const {
        const Slot* s = SlotOf(handle);
        return s ? s->obj.get() : nullptr;
    }

    // Removes and returns the object; null when the handle is not valid.
    std::unique_ptr<T> Remove(std::uintptr_t handle) {
        Slot* s = const_cast<Slot*>(SlotOf(handle));
        if (!s) {
            return nullptr;
        }
        std::unique_ptr<T> obj = std::move(s->obj);
        s->generation = (s->generation + 1) & kGenerationMask;
        if (s->generation == 0) {
            s->generation = 1;
        }
        free_.push_back(static_cast<std::uint32_t>(s - slots_.data()));
        return obj;
    }

    template <class F>
    void ForEach(F&& f) const {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].obj) {
                f(Encode(static_cast<std::uint32_t>(i), slots_[i].generation), *slots_[i].obj);
            }
        }
    }

    std::size_t Count() const { return slots_.size() - free_.size(); }

  private:
    static constexpr std::uintptr_t kGenerationMask = 0xFFFF;
    // Handles live above the 16-bit range so that they never look like resource ids.
    static constexpr std::uintptr_t kBase = 0x10000;

    struct Slot {
        std::unique_ptr<T> obj;
        std::uintptr_t generation = 1;
    };

    static std::uintptr_t Encode(std::uint32_t index, std::uintptr_t generation) {
        return kBase + ((std::uintptr_t(index) << 16) | generation) * 4;
    }

    const Slot* SlotOf(std::uintptr_t handle) const {
        if (handle < kBase || (handle - kBase) % 4 != 0) {
            return nullptr;
        }
        std::uintptr_t v = (handle - kBase) / 4;
        std::uintptr_t index = v >> 16;
        std::uintptr_t generation = v & kGenerationMask;
        if (index >= slots_.size()) {
            return nullptr;
        }
        const Slot& s = slots_[index];
        if (!s.obj || s.generation != generation) {
            return nullptr;
        }
        return &s;
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace platform
