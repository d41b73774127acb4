#pragma once
// The base of records kept as one JSON text under a key of the preference store.
// T is the record itself (declared with ENGINE_FIELDS); reading builds it with its
// BlankRecord constructor and zeroes every field, so a key missing from the text
// reads as zero, never as the constructor's default. It reads field by field: a
// value of the wrong type stays at zero too, and every other field is kept.
#include "engine/serial/record_json.h"
#include "save/player_prefs_helper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Selects a record's constructor that sets no defaults (the record is about to be read).
struct BlankRecord {};

template <class T> class StorageDataBase {
public:
    static constexpr const char* DefaultKey = "StorageData";

    std::string ToJSonString() const { return engine::serial::ToJson(static_cast<const T&>(*this)); }

    // Null when the text is not a JSON object (the reason goes to `error`). The
    // values that did not read, left at zero, are named in `faults`.
    static std::unique_ptr<T> FromJSonString(std::string_view json, std::string* error = nullptr,
                                             std::vector<std::string>* faults = nullptr) {
        auto record = std::make_unique<T>(BlankRecord{});
        engine::serial::ReadResult r = engine::serial::ReadZeroed(json, *record);
        if (!r) {
            if (error) *error = r.error;
            return nullptr;
        }
        if (faults) *faults = std::move(r.faults);
        return record;
    }

    // Into the store only: the store's own flush makes it durable.
    void SaveData(std::string_view key = DefaultKey) const { PlayerPrefsHelper::SetString(key, ToJSonString()); }

    // Null when the store has no such key (`error` left empty) or its text cannot be read.
    static std::unique_ptr<T> LoadData(std::string_view key = DefaultKey, std::string* error = nullptr) {
        if (!PlayerPrefsHelper::HasKey(key)) return nullptr;
        return FromJSonString(PlayerPrefsHelper::GetString(key), error);
    }
};
