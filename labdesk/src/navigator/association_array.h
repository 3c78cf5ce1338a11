// TAssociationArray: an insertion-ordered vector of {value, key}. Keys need not be unique; Find
// answers the entry added last with the key, and entry 0 when none has it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T, class K = std::int32_t>
class TAssociationArray {
  public:
    struct TAssoc {
        T value;
        K key;
    };

    // Room for `capacity` entries at first; it grows as needed.
    explicit TAssociationArray(std::size_t capacity = 10) { Items.reserve(capacity); }

    void Add(T value, K key) {
        Items.push_back(TAssoc{std::move(value), key});
        LastOf[key] = Items.size() - 1;
    }

    // The last entry with the key; entry 0 when no entry has it; null when the array is empty.
    const TAssoc* Find(K key) const {
        if (auto it = LastOf.find(key); it != LastOf.end()) {
            return &Items[it->second];
        }
        return Items.empty() ? nullptr : &Items.front();
    }
    TAssoc* Find(K key) { return const_cast<TAssoc*>(std::as_const(*this).Find(key)); }
    // Whether an entry carries the key (Find alone does not tell entry 0's fall-back apart).
    bool HasKey(K key) const { return LastOf.count(key) != 0; }

    std::size_t GetItemsInContainer() const { return Items.size(); }
    bool IsEmpty() const { return Items.empty(); }
    const TAssoc& operator[](std::size_t index) const { return Items[index]; }

  private:
    std::vector<TAssoc> Items;
    std::unordered_map<K, std::size_t> LastOf;  // the index of the last entry of each key
};
