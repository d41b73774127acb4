#pragma once
// Analytics into the profile's analytics.jsonl, one {"outlet", "name", "params"}
// object a line ("params" is null for an event without a list, and a user property
// is the event "user_property" with "key" and "value"). Past its size bound the file
// moves to analytics.jsonl.1 and starts again, so at most twice the bound is kept.
// Nothing leaves the machine unless "analyticsUrl" is set: then the lines are also
// POSTed there as JSON lines, a batch at a time; a batch that fails is dropped.
#include "engine/core/ref.h"
#include "platform/analytics.h"

#include <cstdio>
#include <deque>

namespace platform {

class FrameQueue;
class Http;

class FileAnalytics final : public Analytics, public engine::Tracked {
public:
    FileAnalytics(FrameQueue& queue, Http& http, std::string path, std::uintmax_t maxBytes, std::string url);
    ~FileAnalytics() override;

    void LogEvent(const std::string& outlet, const std::string& name,
                  const std::optional<AnalyticsParams>& params) override;
    void SetUserProperty(const std::string& outlet, const std::string& key, const std::string& value) override;

    // Lines waiting for the upload, at most this many (the oldest go first).
    static constexpr std::size_t kMaxQueuedLines = 1000;
    std::size_t QueuedLines() const { return upload_.size(); }

private:
    void Write(const std::string& line);
    bool Open();
    void Rotate();
    void ScheduleUpload();
    void Upload();

    FrameQueue& queue_;
    Http& http_;
    std::string path_;
    std::uintmax_t maxBytes_;
    std::string url_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
    std::deque<std::string> upload_;
    bool uploadScheduled_ = false;
    bool uploading_ = false;
};

}  // namespace platform
