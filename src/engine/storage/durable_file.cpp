/*
 * Reads and writes whole files through POSIX and standard library calls and reports each outcome
 * as a bool. WriteSynced and Write share WriteFile and differ only in whether fsync runs before
 * close. A replacement that must survive a crash takes several calls in order: WriteSynced to a
 * temporary name, Rename over the target, then SyncFolder.
 */
#include "engine/storage/durable_file.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

bool DurableFile::Read(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    // An empty file puts no characters in, which marks `text` as failed but not `in`, so it reads
    // as true with an empty string.
    text << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(text).str();
    return true;
}

bool DurableFile::WriteSynced(const std::filesystem::path& path, std::string_view text) { return WriteFile(path, text, true); }

bool DurableFile::Write(const std::filesystem::path& path, std::string_view text) { return WriteFile(path, text, false); }

bool DurableFile::WriteFile(const std::filesystem::path& path, std::string_view text, bool sync) {
    // O_TRUNC empties an existing file at once, so a failure further down leaves it short or
    // empty.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot create {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
            ::close(fd);
            return false;
        }
        // A write may take only part: of 10 bytes, 4 taken leave p at the fifth byte and left at
        // 6.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    bool ok = !sync || ::fsync(fd) == 0;
    if (!ok) Log::Error("Cannot sync {}: {}", path.string(), std::strerror(errno));
    // Some write errors surface only at close, so its result counts too.
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool DurableFile::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    Log::Error("Cannot rename {} to {}: {}", from.string(), to.string(), std::strerror(errno));
    return false;
}

bool DurableFile::SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Cannot open folder {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) Log::Error("Cannot sync folder {}: {}", folder.string(), std::strerror(errno));
    ::close(fd);
    return ok;
}

bool DurableFile::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace engine
