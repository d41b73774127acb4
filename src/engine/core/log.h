#pragma once
// The engine log: information, warnings and errors to standard error, with an
// optional listener (the on-screen log view) and a switch for plain information.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A> static void Warn(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

    // Plain information lines are dropped while this is off; warnings and errors always pass.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Quiet mode silences standard error (tests that provoke errors on purpose).
    static void SetQuiet(bool quiet);
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static void SetListener(Listener listener);
    static int ErrorCount();
};

// Counts exceptions caught at callback boundaries. Any catch fails a test or a playtest.
class Faults {
public:
    static void Caught(std::string_view where, std::string_view what);
    static int Count();
    static void Reset();
};

// Runs f as a callback boundary: an exception is logged and counted, never propagated.
template <class F> bool Guard(std::string_view where, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Faults::Caught(where, e.what());
    } catch (...) {
        Faults::Caught(where, "unknown exception");
    }
    return false;
}

}  // namespace engine
