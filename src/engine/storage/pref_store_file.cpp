// The preference store's file: loading the newest good copy and the crash-safe flush.
#include "engine/core/log.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/pref_codec.h"
#include "engine/storage/pref_store.h"

#include <system_error>
#include <vector>

namespace engine {

namespace {

enum class FileState { Absent, Readable, Unreadable };

struct FileRead {
    FileState state = FileState::Absent;
    std::string text;
    std::string error;
    PrefValues values;
    std::vector<std::string> dropped;  // keys left out of a readable file, with the reasons
};

FileRead ReadPrefFile(const std::filesystem::path& path) {
    FileRead r;
    if (!DurableFile::Exists(path)) return r;
    if (!DurableFile::Read(path, r.text)) {
        r.state = FileState::Unreadable;
        r.error = "the file cannot be read";
        return r;
    }
    r.state = PrefCodec::Decode(r.text, r.values, r.error, &r.dropped) ? FileState::Readable : FileState::Unreadable;
    return r;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path folder) : folder_(std::move(folder)) { Load(); }

void PrefStore::Load() {
    FileRead current = ReadPrefFile(FilePath());
    // A temporary file is a whole flush cut off before its rename, and so newer than
    // the current file, only when the marker written after it matches it. One
    // without (a write cut short, or a stray file that merely parses) is no save.
    FileRead pending = ReadPrefFile(TempPath());
    if (pending.state != FileState::Absent) {
        std::string mark;
        bool complete = DurableFile::Read(TempDonePath(), mark) && mark == PrefCodec::CompletionMark(pending.text);
        if (complete && pending.state == FileState::Readable && pending.dropped.empty()) {
            Log::Warn("Preferences: completing an interrupted save from {}", TempPath().string());
            values_ = std::move(pending.values);
            if (current.state == FileState::Unreadable) KeepUnreadable(current.text, FilePath(), current.error);
            dirty_ = true;
            return;
        }
        Log::Warn("Preferences: {} is not a finished save and is ignored", TempPath().string());
    }
    if (current.state == FileState::Readable) {
        values_ = std::move(current.values);
        if (!current.dropped.empty()) {
            std::string reasons;
            for (const std::string& d : current.dropped) {
                Log::Error("Preferences: in {}, {}; that key takes its default", FilePath().string(), d);
                reasons += (reasons.empty() ? "" : "; ") + d;
            }
            KeepUnreadable(current.text, FilePath(), reasons);
        }
        return;
    }
    if (current.state == FileState::Unreadable) KeepUnreadable(current.text, FilePath(), current.error);
    FileRead backup = ReadPrefFile(BackupPath());
    if (backup.state == FileState::Readable) {
        Log::Warn("Preferences: using the previous copy {}", BackupPath().string());
        for (const std::string& d : backup.dropped)
            Log::Error("Preferences: in {}, {}; that key takes its default", BackupPath().string(), d);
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
        Log::Error("Preferences: {} does not read cleanly ({}); its text is kept in {}", from.string(), reason,
                   target.string());
    else
        Log::Error("Preferences: {} does not read cleanly ({}) and its text could not be kept", from.string(), reason);
}

bool PrefStore::Flush() {
    if (!dirty_) return true;
    if (folder_.empty()) {
        dirty_ = false;  // a store in memory has nothing to write
        return true;
    }
    if (WriteFiles()) {
        if (flushFailures_ > 0) Log::Info("Preferences: saved again after {} failed attempts", flushFailures_);
        flushFailures_ = 0;
        dirty_ = false;
        return true;
    }
    // The values stay pending: the next flush tries again.
    ++flushFailures_;
    return false;
}

bool PrefStore::WriteFiles() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        Log::Error("Preferences: cannot create {}: {}", folder_.string(), ec.message());
        return false;
    }
    // An older marker must never vouch for the text about to be written.
    std::filesystem::remove(TempDonePath(), ec);
    std::string text = PrefCodec::Encode(values_);
    // The marker is written once the text is on disk. It is not synced itself: lost
    // in a crash, it only makes the load take the backup in place of this flush,
    // and its checksum never lets it vouch for a text that is not whole.
    if (!DurableFile::WriteSynced(TempPath(), text) || !DurableFile::Write(TempDonePath(), PrefCodec::CompletionMark(text))) {
        std::filesystem::remove(TempDonePath(), ec);
        std::filesystem::remove(TempPath(), ec);
        return false;
    }
    // The current file becomes the backup only when it is wholly good: pushing a
    // damaged file over the backup would destroy the only good copy.
    FileRead current = ReadPrefFile(FilePath());
    if (current.state == FileState::Readable && current.dropped.empty()) {
        if (!DurableFile::Rename(FilePath(), BackupPath())) return false;
    } else if (current.state != FileState::Absent) {
        KeepUnreadable(current.text, FilePath(), current.error.empty() ? "some keys do not read" : current.error);
    }
    if (!DurableFile::Rename(TempPath(), FilePath())) return false;
    if (!DurableFile::SyncFolder(folder_)) return false;
    std::filesystem::remove(TempDonePath(), ec);
    return true;
}

}  // namespace engine
