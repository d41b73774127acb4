/*
 * Writes each event or user property as one JSON line to a size-bounded file and, when an address
 * is set, queues it for upload. Both kinds meet in Write, where the file and the upload queue work
 * independently: a line the file can't take may still be sent. Uploads go one batch at a time,
 * steered by uploadScheduled_ and uploading_.
 */
#include "platform/file_analytics.h"

#include "engine/core/log.h"
#include "platform/frame_queue.h"
#include "platform/http.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

std::string Line(const std::string& outlet, const std::string& name, const Json& params) {
    Json line = Json::object();
    line["outlet"] = outlet;
    line["name"] = name;
    line["params"] = params;
    // Texts from elsewhere (a player's name, say) may hold broken UTF-8: replace, never throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

FileAnalytics::FileAnalytics(FrameQueue& queue, Http& http, std::string path, std::uintmax_t maxBytes,
                             std::string url)
    : queue_(queue), http_(http), path_(std::move(path)), maxBytes_(maxBytes), url_(std::move(url)) {}

FileAnalytics::~FileAnalytics() {
    if (file_) std::fclose(file_);
}

void FileAnalytics::LogEvent(const std::string& outlet, const std::string& name,
                             const std::optional<AnalyticsParams>& params) {
    // Null stands for no list and an empty object for an empty one. A parameter name given twice
    // keeps its first place and its last value.
    Json list = nullptr;
    if (params) {
        list = Json::object();
        for (auto& p : *params) list[p.name] = ToJson(p.value);
    }
    Write(Line(outlet, name, list));
}

void FileAnalytics::SetUserProperty(const std::string& outlet, const std::string& key, const std::string& value) {
    Json params = Json::object();
    params["key"] = key;
    params["value"] = value;
    Write(Line(outlet, "user_property", params));
}

// Opens the file on first use and again after Rotate. A failure sets failed_, so later lines skip
// the file without trying or logging again.
bool FileAnalytics::Open() {
    if (file_) return true;
    if (failed_) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
        failed_ = true;  // said once; the game goes on without its log
        engine::Log::Error("Analytics: cannot open {}", path_);
        return false;
    }
    // The file is opened for appending, so bytes from an earlier run count towards the bound.
    auto size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
    return true;
}

void FileAnalytics::Rotate() {
    // Closed before the rename, since some platforms refuse to move an open file. An older ".1"
    // file is replaced.
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(path_, path_ + ".1", ec);
    if (ec) std::filesystem::remove(path_, ec);  // never grow past the bound
}

void FileAnalytics::Write(const std::string& line) {
    if (!url_.empty()) {
        if (upload_.size() >= kMaxQueuedLines) upload_.pop_front();
        upload_.push_back(line);
        ScheduleUpload();
    }
    if (line.size() + 1 > maxBytes_) {
        engine::Log::Warn("Analytics: a line of {} bytes is over the file's bound; not written", line.size());
        return;
    }
    if (!Open()) return;
    // The extra 1 is the newline. With a bound of 1000 and 950 bytes written, a line of 60 makes
    // 1011, so the file rotates first. The check above guarantees that the line fits an empty
    // file.
    if (size_ + line.size() + 1 > maxBytes_) {
        Rotate();
        if (!Open()) return;
    }
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);  // a crash keeps what was logged
    size_ += line.size() + 1;
}

void FileAnalytics::ScheduleUpload() {
    // Lines logged before the scheduled upload runs join its batch. During an upload nothing is
    // scheduled, because the reply handler does that if lines have gathered.
    if (uploadScheduled_ || uploading_) return;
    uploadScheduled_ = true;
    queue_.Later([this] {
        uploadScheduled_ = false;
        Upload();
    });
}

void FileAnalytics::Upload() {
    if (upload_.empty()) return;
    std::string body;
    for (auto& line : upload_) body += line + "\n";
    upload_.clear();
    // Set before the request starts and cleared only by the reply, so uploads would stop for good
    // if no reply came.
    uploading_ = true;
    http_.Post(url_, std::move(body), "application/x-ndjson", {this, [this](const HttpReply& reply) {
                   uploading_ = false;
                   if (!reply.Ok()) engine::Log::Warn("Analytics: upload failed ({}); batch dropped", reply.error);
                   if (!upload_.empty()) ScheduleUpload();
               }});
}

}  // namespace platform
