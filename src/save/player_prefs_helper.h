#pragma once
// The game's one way to single values in the preference store of the running game:
// class-wide reads and writes of ints, floats, texts and bools (a bool is stored
// as the int 1 or 0 and read as true when above 0), and Save, the flush.
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

class PlayerPrefsHelper {
public:
    PlayerPrefsHelper() = default;

    // The app installs the store of the running game (its profile's prefs.json);
    // null puts back a store that lives in memory only. The caller keeps it alive.
    static void Install(engine::PrefStore* store);
    static engine::PrefStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Makes every write so far durable.
    static void Save();
    // True while some write is not yet durable.
    static bool HasUnsavedChanges();
};
