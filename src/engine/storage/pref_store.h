#pragma once
// The preference store: typed values (32-bit int, 32-bit float, text) under text
// keys, held in memory and made durable only by an explicit Flush. With a folder
// it loads and writes that folder's prefs.json; without one (tests) it lives in
// memory only.
//
// A flush never leaves the folder without a good copy: the new text goes to a
// temporary file that is synced, the current file becomes prefs.json.bak only if
// it reads cleanly, the new file is renamed in and the folder synced. Loading takes
// the newest file that reads cleanly; the text of an unreadable one is kept beside
// it (prefs.json.unreadable, the first one never overwritten) and logged.
#include "engine/storage/pref_value.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PrefKind { None, Int, Float, Text };

class PrefStore {
public:
    static constexpr const char* FileName = "prefs.json";

    PrefStore() = default;
    explicit PrefStore(std::filesystem::path folder);

    // The store of the running game (its profile's prefs.json), installed by the
    // game; until then, and after InstallCurrent(nullptr), one in memory only.
    static PrefStore& Current();
    static void InstallCurrent(PrefStore* store);

    // A read of a missing key, or of a key that holds another kind, gives the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    PrefKind KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Writes the values to the folder. True when they are on disk, or when there
    // is nothing to write (no folder, or no change since the last load or flush).
    bool Flush();
    // True while a change made since the last load or flush is not on disk.
    bool HasUnsavedChanges() const { return dirty_; }

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FilePath() const { return folder_ / FileName; }
    std::filesystem::path BackupPath() const { return folder_ / (std::string(FileName) + ".bak"); }
    std::filesystem::path TempPath() const { return folder_ / (std::string(FileName) + ".tmp"); }
    // Where the first unreadable text is kept, and where any later, different one goes.
    std::filesystem::path UnreadablePath() const { return folder_ / (std::string(FileName) + ".unreadable"); }
    std::filesystem::path LaterUnreadablePath() const { return folder_ / (std::string(FileName) + ".unreadable.last"); }

private:
    void Load();
    void KeepUnreadable(const std::string& text, const std::filesystem::path& from, const std::string& reason);
    template <class T> void Put(std::string_view key, T value);

    std::filesystem::path folder_;
    PrefValues values_;
    bool dirty_ = false;
};

}  // namespace engine
