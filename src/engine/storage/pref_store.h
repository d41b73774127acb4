#pragma once
// The preference store: typed values (32-bit int, 32-bit float, text) under text
// keys, held in memory and made durable only by an explicit Flush. With a folder
// it loads and writes that folder's prefs.json; without one (tests) it lives in
// memory only.
//
// A flush never leaves the folder without a good copy: the new text goes to a
// temporary file that is synced, then a marker naming its size and checksum
// (prefs.json.tmp.done) is written last; the current file becomes
// prefs.json.bak only if it reads cleanly, the new file is renamed in and the
// folder synced. Loading takes a temporary file only when its marker matches it
// (a flush cut off before its rename), never because it parses; otherwise the
// newest file that is a JSON object. A key in it whose value does not read is left
// out and logged, the others kept. The text of an unreadable or partly readable
// file is kept beside it (prefs.json.unreadable, the first one never overwritten).
//
// A failed flush (a read-only folder, a full disk) keeps the values pending, so
// the next flush tries again; FlushFailures counts the failures since the last
// success, for the game to tell the player.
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
    // Failed flushes since the last one that succeeded (0: everything is on disk or pending normally).
    int FlushFailures() const { return flushFailures_; }
    // True while a change made since the last load or flush is not on disk.
    bool HasUnsavedChanges() const { return dirty_; }

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FilePath() const { return folder_ / FileName; }
    std::filesystem::path BackupPath() const { return folder_ / (std::string(FileName) + ".bak"); }
    std::filesystem::path TempPath() const { return folder_ / (std::string(FileName) + ".tmp"); }
    // Written after the temporary file is complete and synced: its size and checksum.
    std::filesystem::path TempDonePath() const { return folder_ / (std::string(FileName) + ".tmp.done"); }
    // Where the first unreadable text is kept, and where any later, different one goes.
    std::filesystem::path UnreadablePath() const { return folder_ / (std::string(FileName) + ".unreadable"); }
    std::filesystem::path LaterUnreadablePath() const { return folder_ / (std::string(FileName) + ".unreadable.last"); }

private:
    void Load();
    bool WriteFiles();
    void KeepUnreadable(const std::string& text, const std::filesystem::path& from, const std::string& reason);
    template <class T> void Put(std::string_view key, T value);

    std::filesystem::path folder_;
    PrefValues values_;
    bool dirty_ = false;
    int flushFailures_ = 0;
};

}  // namespace engine
