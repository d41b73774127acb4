#pragma once
// A table keyed by fish id that lists its entries in insertion order, where an entry
// added after a removal takes the most recently freed place. The ranking breaks ties
// by this order, so it must be the same in every run.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

template <class V> class FishTable {
public:
    using Entry = std::pair<std::string, V>;

    bool Contains(const std::string& id) const { return Find(id) != npos; }
    std::size_t Count() const { return slots_.size() - free_.size(); }
    bool Empty() const { return Count() == 0; }

    V* Get(const std::string& id) {
        std::size_t at = Find(id);
        return at == npos ? nullptr : &slots_[at]->second;
    }
    const V* Get(const std::string& id) const {
        std::size_t at = Find(id);
        return at == npos ? nullptr : &slots_[at]->second;
    }

    // Adds or replaces; a replaced entry keeps its place.
    void Set(const std::string& id, V value) {
        if (V* have = Get(id)) {
            *have = std::move(value);
            return;
        }
        if (!free_.empty()) {
            std::size_t at = free_.back();
            free_.pop_back();
            slots_[at].emplace(id, std::move(value));
            return;
        }
        slots_.emplace_back(Entry(id, std::move(value)));
    }
    // Adds only when the id is new; returns whether it did.
    bool TryAdd(const std::string& id, V value) {
        if (Contains(id)) return false;
        Set(id, std::move(value));
        return true;
    }
    bool Remove(const std::string& id) {
        std::size_t at = Find(id);
        if (at == npos) return false;
        slots_[at].reset();
        free_.push_back(at);
        return true;
    }
    void Clear() {
        slots_.clear();
        free_.clear();
    }

    // The entries in table order (copies, so callers may change the table meanwhile).
    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        out.reserve(Count());
        for (const auto& slot : slots_)
            if (slot) out.push_back(*slot);
        return out;
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> out;
        for (const auto& slot : slots_)
            if (slot) out.push_back(slot->first);
        return out;
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t Find(const std::string& id) const {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && slots_[i]->first == id) return i;
        return npos;
    }

    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> free_;
};
