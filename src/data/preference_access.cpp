/*
 * Gives the data layer one current preference store: the installed one, or else a map in memory
 * whose Save does nothing. Values written to the map are not carried over by Install.
 */
#include "data/preference_access.h"

#include <map>

namespace data {

namespace {

class MemoryPreferences final : public PreferenceAccess {
public:
    bool HasKey(const std::string& key) override { return values_.count(key) > 0; }
    std::string GetString(const std::string& key) override {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void Save() override {}

private:
    std::map<std::string, std::string> values_;
};

MemoryPreferences& Memory() {
    // Built on first use, so Current works even during static initialization.
    static MemoryPreferences memory;
    return memory;
}

PreferenceAccess* installed = nullptr;

}  // namespace

PreferenceAccess& PreferenceAccess::Current() { return installed ? *installed : Memory(); }

void PreferenceAccess::Install(PreferenceAccess* access) { installed = access; }

}  // namespace data
