#pragma once
// The text values of the preference store that the data layer reads and writes (the
// table overrides and the remote configuration cache). The app installs the store
// of the running game; until it does, values live in memory.
#include <string>

namespace data {

class PreferenceAccess {
public:
    virtual ~PreferenceAccess() = default;
    virtual bool HasKey(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void Save() = 0;

    static PreferenceAccess& Current();
    // Null puts the in-memory store back. The caller keeps the installed one alive.
    static void Install(PreferenceAccess* access);
};

}  // namespace data
