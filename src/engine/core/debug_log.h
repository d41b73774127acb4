#pragma once
// Debug lines: what a developer traces (a state reached, a value, a whole saved
// document). They are written, tagged [debug], only while switched on, which a
// debug build's start-up does; the log's listener hears them as information.
#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace engine {

class DebugLog {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void Write(std::string_view text);
};

// Formats and writes a debug line; nothing is formatted while they are off.
template <class... A> void LogDebug(fmt::format_string<A...> f, A&&... a) {
    if (DebugLog::Enabled()) DebugLog::Write(fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine
