// The preference store's file: loading the newest good copy and the crash-safe flush.
#include "engine/core/log.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/pref_codec.h"
#include "engine/storage/pref_store.h"

#include <system_error>

namespace engine {

namespace {

enum class FileState { Absent, Readable, Unreadable };

struct FileRead {
    FileState state = FileState::Absent;
    std::string text;
    std::string error;
    PrefValues values;
};

FileRead ReadPrefFile(const std::filesystem::path& path) {
    FileRead r;
    if (!DurableFile::Exists(path)) return r;
    if (!DurableFile::Read(path, r.text)) {
        r.state = FileState::Unreadable;
        r.error = "the file cannot be read";
        return r;
    }
    r.state = PrefCodec::Decode(r.text, r.values, r.error) ? FileState::Readable : FileState::Unreadable;
    return r;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path folder) : folder_(std::move(folder)) { Load(); }

void PrefStore::Load() {
    FileRead current = ReadPrefFile(FilePath());
    // A temporary file that reads cleanly is a whole flush that was cut off before
    // its rename, so it is newer than the current file.
    FileRead pending = ReadPrefFile(TempPath());
    if (pending.state == FileState::Readable) {
        Log::Warn("Preferences: completing an interrupted save from {}", TempPath().string());
        values_ = std::move(pending.values);
        if (current.state == FileState::Unreadable) KeepUnreadable(current.text, FilePath(), current.error);
        dirty_ = true;
        return;
    }
    if (current.state == FileState::Readable) {
        values_ = std::move(current.values);
        return;
    }
    if (current.state == FileState::Unreadable) KeepUnreadable(current.text, FilePath(), current.error);
    FileRead backup = ReadPrefFile(BackupPath());
    if (backup.state == FileState::Readable) {
        Log::Warn("Preferences: using the previous copy {}", BackupPath().string());
        values_ = std::move(backup.values);
        dirty_ = true;
        return;
    }
    if (backup.state == FileState::Unreadable) KeepUnreadable(backup.text, BackupPath(), backup.error);
    // Nothing usable: a first run, or every copy lost. Start empty.
}

void PrefStore::KeepUnreadable(const std::string& text, const std::filesystem::path& from, const std::string& reason) {
    std::string kept;
    if (DurableFile::Read(UnreadablePath(), kept) && kept == text) return;
    if (DurableFile::Read(LaterUnreadablePath(), kept) && kept == text) return;
    // The first unreadable text is never overwritten; later ones share one slot.
    std::filesystem::path target = DurableFile::Exists(UnreadablePath()) ? LaterUnreadablePath() : UnreadablePath();
    std::filesystem::path staging = target;
    staging += ".tmp";
    bool kept_ok = DurableFile::WriteSynced(staging, text) && DurableFile::Rename(staging, target) &&
                   DurableFile::SyncFolder(folder_);
    if (kept_ok)
        Log::Error("Preferences: {} is unreadable ({}); its text is kept in {}", from.string(), reason, target.string());
    else
        Log::Error("Preferences: {} is unreadable ({}) and its text could not be kept", from.string(), reason);
}

bool PrefStore::Flush() {
    if (!dirty_) return true;
    if (folder_.empty()) {
        dirty_ = false;  // a store in memory has nothing to write
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        Log::Error("Preferences: cannot create {}: {}", folder_.string(), ec.message());
        return false;
    }
    if (!DurableFile::WriteSynced(TempPath(), PrefCodec::Encode(values_))) {
        std::filesystem::remove(TempPath(), ec);
        return false;
    }
    // The current file becomes the backup only when it is good: pushing a damaged
    // file over the backup would destroy the only good copy.
    FileRead current = ReadPrefFile(FilePath());
    if (current.state == FileState::Readable) {
        if (!DurableFile::Rename(FilePath(), BackupPath())) return false;
    } else if (current.state == FileState::Unreadable) {
        KeepUnreadable(current.text, FilePath(), current.error);
    }
    if (!DurableFile::Rename(TempPath(), FilePath())) return false;
    if (!DurableFile::SyncFolder(folder_)) return false;
    dirty_ = false;
    return true;
}

}  // namespace engine
