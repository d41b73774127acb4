#pragma once
// A remote value that depends on the application version: a list of version and
// value pairs from which the value for the running build is picked once and then
// kept for the object's lifetime.
#include "data/app_version.h"
#include "data/record_fields.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

template <class T> struct ConfigByVersion {
    struct Config {
#define CONFIG_BY_VERSION_ENTRY_FIELDS(F) \
    F(std::string, version)               \
    F(T, value, T{})
        ENGINE_FIELDS(Config, CONFIG_BY_VERSION_ENTRY_FIELDS)
#undef CONFIG_BY_VERSION_ENTRY_FIELDS
    };

#define CONFIG_BY_VERSION_FIELDS(F) F(std::vector<Config>, configs)
    ENGINE_FIELDS(ConfigByVersion, CONFIG_BY_VERSION_FIELDS)
#undef CONFIG_BY_VERSION_FIELDS

    // Not part of the JSON form.
    bool isDirty = true;
    T currentValue{};

    // The value for this build: a single entry applies to every build; otherwise the
    // highest entry at or below the version, else the lowest entry. Entries and build
    // versions that do not read as versions are skipped (an unreadable build gets T's
    // zero value). The first answer stays.
    T GetValueGreaterEqualTo(const std::string& appVersion) {
        if (!isDirty) return currentValue;
        SetValue(Pick(appVersion));
        return currentValue;
    }

    void SetValue(T value) {
        currentValue = value;
        isDirty = false;
    }

private:
    T Pick(const std::string& appVersion) {
        if (configs.empty()) return T{};
        auto asked = AppVersion::Parse(appVersion);
        if (!asked) return T{};
        if (configs.size() == 1) return configs.front().value;
        // Ascending by version; unreadable versions sort first and never qualify, and
        // equal versions keep their order.
        std::vector<std::pair<std::size_t, Config>> order;
        for (std::size_t i = 0; i < configs.size(); ++i) order.emplace_back(i, configs[i]);
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            auto va = AppVersion::Parse(a.second.version), vb = AppVersion::Parse(b.second.version);
            if (!va || !vb) {
                if (!va && vb) return true;
                if (va && !vb) return false;
                return a.first < b.first;
            }
            if (*va == *vb) return a.first < b.first;
            return *va < *vb;
        });
        for (std::size_t i = 0; i < order.size(); ++i) configs[i] = order[i].second;
        const Config* lowest = nullptr;
        for (auto it = configs.rbegin(); it != configs.rend(); ++it) {
            auto v = AppVersion::Parse(it->version);
            if (!v) continue;
            if (*v <= *asked) return it->value;
            lowest = &*it;
        }
        return lowest ? lowest->value : T{};
    }
};

struct BoolConfigByVersion : ConfigByVersion<bool> {
#define BOOL_CONFIG_BY_VERSION_FIELDS(F) \
    F(std::string, AndroidUrl)           \
    F(std::string, iOSUrl)
    DATA_DERIVED_FIELDS(BoolConfigByVersion, ConfigByVersion<bool>, BOOL_CONFIG_BY_VERSION_FIELDS)
#undef BOOL_CONFIG_BY_VERSION_FIELDS
};
