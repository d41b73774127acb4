#pragma once
// Small file operations for data that must survive a crash or a power cut:
// whole-file reads, writes that reach the disk before they return, renames and
// folder syncs. Failures are reported as false and logged, never thrown.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DurableFile {
public:
    // False when the file is absent or cannot be read.
    static bool Read(const std::filesystem::path& path, std::string& out);
    // Writes the whole text and syncs it before returning.
    static bool WriteSynced(const std::filesystem::path& path, std::string_view text);
    // Writes the whole text, leaving it to the system when it reaches the disk.
    static bool Write(const std::filesystem::path& path, std::string_view text);
    // Replaces `to` if it exists (an atomic step on one file system).
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // Makes the folder's entries (renames, new files) durable.
    static bool SyncFolder(const std::filesystem::path& folder);
    static bool Exists(const std::filesystem::path& path);

private:
    static bool WriteFile(const std::filesystem::path& path, std::string_view text, bool sync);
};

}  // namespace engine
