/*
 * Converts clock times to and from text and ticks, and formats durations and number pairs.
 * Unreadable text yields a default rather than an error: dates fall back to GetDateTimeUtcNow,
 * pairs to the zero vector. ToTicks and FromTicks shift by the same epoch constant and must keep
 * sharing it.
 */
#include "framework/utils/utils.h"

#include "engine/core/engine.h"
#include "engine/core/iso_date.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Two digits at least, the sign in front.
std::string TwoDigits(long long v) { return v < 0 ? fmt::format("-{:02}", -v) : fmt::format("{:02}", v); }

// From the first day of year 1 to the first day of 1970, in ticks.
constexpr std::int64_t kTicksToUnixEpoch = 621355968000000000LL;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

}  // namespace

std::string Utils::CalTime(double timeInSecond) {
    long long t = static_cast<long long>(std::trunc(timeInSecond));
    long long h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    // 75.9 seconds is cut to 75 and shown as "01:15"; 3600 is the first value with an hours part.
    if (t < 3600) return TwoDigits(m) + ":" + TwoDigits(s);
    // 35999 is 9:59:59, the last second whose hour has a single digit; 36000 gives "10:00:00".
    std::string hours = t <= 35999 ? "0" + std::to_string(h) : std::to_string(h);
    return hours + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

engine::SystemTime Utils::StringToDateTime(std::string_view dateStr) {
    while (!dateStr.empty() && std::isspace(static_cast<unsigned char>(dateStr.front()))) dateStr.remove_prefix(1);
    while (!dateStr.empty() && std::isspace(static_cast<unsigned char>(dateStr.back()))) dateStr.remove_suffix(1);
    if (auto parsed = engine::ParseIsoDate(std::string(dateStr))) return *parsed;
    return GetDateTimeUtcNow();
}

std::string Utils::DateTimeToString(engine::SystemTime time) { return engine::FormatIsoDateTime(time); }

engine::SystemTime Utils::GetDateTimeUtcNow() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Date().UtcNow();
    return std::chrono::system_clock::now();
}

std::int64_t Utils::ToTicks(engine::SystemTime time) {
    // Flooring sends a time between two ticks to the earlier one, before 1970 as well.
    return std::chrono::floor<Ticks>(time.time_since_epoch()).count() + kTicksToUnixEpoch;
}

engine::SystemTime Utils::FromTicks(std::int64_t ticks) {
    // The clock reaches only from 1678 to 2261: earlier or later ticks land on its ends.
    constexpr std::int64_t perTick = 100;  // nanoseconds
    std::int64_t sinceEpoch = ticks - kTicksToUnixEpoch;
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / perTick;
    // The limits are tested before the cast because multiplying by 100 could overflow. Tick 0 lies
    // 621355968000000000 before the epoch, past the limit of about 92233720368547758, and so gives
    // the clock's minimum.
    if (sinceEpoch <= -limit) return engine::SystemTime::min();
    if (sinceEpoch >= limit) return engine::SystemTime::max();
    return engine::SystemTime(std::chrono::duration_cast<engine::SystemTime::duration>(Ticks(sinceEpoch)));
}

std::string Utils::GetGoogleSheetLink(std::string_view idsheet, std::string_view idgid) {
    return fmt::format("https://docs.google.com/spreadsheets/d/{0}/export?format=csv&id={0}&gid={1}", idsheet, idgid);
}

std::string Utils::Vector2ToString(glm::vec2 v) { return fmt::format("{}:{}", v.x, v.y); }

glm::vec2 Utils::StringToVector2(std::string_view text) {
    auto colon = text.find(':');
    if (colon == std::string_view::npos) return glm::vec2(0);
    auto read = [](std::string_view part, float& out) {
        // from_chars refuses a leading plus, so it is dropped first.
        if (!part.empty() && part.front() == '+') part.remove_prefix(1);
        auto [end, err] = std::from_chars(part.data(), part.data() + part.size(), out);
        // The number must fill its whole part, so "1x:2" and "1:2:3" both fail.
        return err == std::errc() && end == part.data() + part.size() && !part.empty();
    };
    glm::vec2 v(0);
    // x may already be set when y fails, so a fresh zero vector is returned instead of v.
    if (!read(text.substr(0, colon), v.x) || !read(text.substr(colon + 1), v.y)) return glm::vec2(0);
    return v;
}
