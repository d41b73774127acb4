/*
 * Sends log lines, debug lines and caught exceptions to standard error and to one optional
 * listener, with the switches and counters kept in file-level variables. A caught exception raises
 * the fault count and then takes the error path, so it raises the error count too. Quiet mode
 * silences only standard error; counting and the listener carry on.
 */
#include "engine/core/log.h"

#include "engine/core/debug_log.h"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = true;
bool gDebug = false;
bool gQuiet = false;
int gErrors = 0;
int gFaults = 0;
Log::Listener gListener;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Info && !gEnabled) return;
    if (level == LogLevel::Error) ++gErrors;
    if (!gQuiet) {
        const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warn" : "error";
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (gListener) gListener(level, text);
}

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::Enabled() { return gEnabled; }
void Log::SetQuiet(bool quiet) { gQuiet = quiet; }
void Log::SetListener(Listener listener) { gListener = std::move(listener); }
int Log::ErrorCount() { return gErrors; }

void DebugLog::SetEnabled(bool enabled) { gDebug = enabled; }
bool DebugLog::Enabled() { return gDebug; }
void DebugLog::Write(std::string_view text) {
    if (!gDebug) return;
    if (!gQuiet) std::fprintf(stderr, "[debug] %.*s\n", static_cast<int>(text.size()), text.data());
    if (gListener) gListener(LogLevel::Info, text);
}

void Faults::Caught(std::string_view where, std::string_view what) {
    ++gFaults;
    Log::Error("exception caught in {}: {}", where, what);
}
int Faults::Count() { return gFaults; }
void Faults::Reset() { gFaults = 0; }

}  // namespace engine
