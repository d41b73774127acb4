/*
 * Serves typed reads and writes from one sorted map in memory. The setters go through Put, and
 * they and the deletes raise dirty_, the flag Flush checks before it writes anything. Current
 * hands out the installed store, or a shared fallback with no folder.
 */
#include "engine/storage/pref_store.h"

namespace engine {

template <class T> void PrefStore::Put(std::string_view key, T value) {
    // The map compares string_view keys directly, so a std::string is built only for a new key.
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), PrefValue(std::move(value)));
    else it->second = PrefValue(std::move(value));
    dirty_ = true;
}

// The stored kind must match exactly: a key set to 2.5 with SetFloat gives defaultValue here, not
// 2.
std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

PrefKind PrefStore::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return PrefKind::None;
    // The numbers are positions in PrefValue's variant, so its order and these cases must change
    // together.
    switch (it->second.index()) {
        case 0: return PrefKind::Int;
        case 1: return PrefKind::Float;
        default: return PrefKind::Text;
    }
}

void PrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

namespace {
PrefStore* gCurrent = nullptr;
}  // namespace

PrefStore& PrefStore::Current() {
    static PrefStore memory;
    // Values set on the fallback before an install stay there; they aren't copied to the installed
    // store.
    return gCurrent ? *gCurrent : memory;
}

// Only the pointer is kept, so the store must outlive its time as the current one.
void PrefStore::InstallCurrent(PrefStore* store) { gCurrent = store; }

}  // namespace engine
