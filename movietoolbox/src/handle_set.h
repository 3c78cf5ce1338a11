// HandleSet: the live records of one handle type. Handles the toolbox gave out are looked up
// before use, so a stale or foreign handle is refused instead of followed.
#pragma once

#include <map>
#include <memory>

namespace movietoolbox {

template <class T>
class HandleSet {
  public:
    T* Add(std::unique_ptr<T> record) {
        T* handle = record.get();
        if (handle) {
            records_[handle] = std::move(record);
        }
        return handle;
    }
    // The record, or null when the handle is not live.
    T* Find(const void* handle) const {
        auto it = records_.find(handle);
        return it == records_.end() ? nullptr : it->second.get();
    }
    // Destroys the record; nothing for a handle that is not live.
    void Remove(const void* handle) {
        auto it = records_.find(handle);
        if (it != records_.end()) {
            std::unique_ptr<T> record = std::move(it->second);
            records_.erase(it);  // out of the set before its destructor runs
        }
    }
    void Clear() {
        while (!records_.empty()) {
            Remove(records_.begin()->first);
        }
    }
    bool Empty() const { return records_.empty(); }
    // Forgets every record without destroying it.
    void Abandon() {
        for (auto& entry : records_) {
            static_cast<void>(entry.second.release());
        }
        records_.clear();
    }

  private:
    std::map<const void*, std::unique_ptr<T>> records_;
};

}  // namespace movietoolbox
