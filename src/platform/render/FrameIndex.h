#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace fennimar {

/// Where each key lies in a list that is made anew for every frame: a table with open addressing, which keeps its
/// memory from frame to frame rather than allocating a node for each key as a hash map does.
template <class Key, class Hash>
class FrameIndex {
public:
    /// Forgets all keys, and makes room for `count` of them.
    void clear(std::size_t count) {
        // At most half full, so that a search soon meets an empty slot.
        std::size_t slots = 16;
        while (slots < 2 * count) slots *= 2;
        _slots.assign(slots, {Key{}, NONE});
    }

    /// Keeps the first position given for a key.
    void add(const Key& key, std::size_t position) {
        for (std::size_t slot = slotOf(key);; slot = next(slot)) {
            auto& [held, at] = _slots[slot];
            if (at == NONE) {
                _slots[slot] = {key, position};
                return;
            }
            if (held == key) return;
        }
    }

    std::optional<std::size_t> find(const Key& key) const {
        if (_slots.empty()) return std::nullopt;
        for (std::size_t slot = slotOf(key);; slot = next(slot)) {
            const auto& [held, at] = _slots[slot];
            if (at == NONE) return std::nullopt;
            if (held == key) return at;
        }
    }

private:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();

    std::size_t slotOf(const Key& key) const {
        // Fibonacci hashing, since the low bits of a pointer are always the same.
        const auto mixed = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(mixed >> 32) & (_slots.size() - 1);
    }
    std::size_t next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }

    std::vector<std::pair<Key, std::size_t>> _slots;
};

} // namespace fennimar
