/*
 * Passes text to the engine log at a level picked from its type; the switch is checked first, so
 * it silences errors too.
 */
#include "framework/components/development.h"

#include "engine/core/log.h"

void Development::Log(std::string_view debugLog, LogType type) {
    if (!isEnableDebug) return;
    switch (type) {
    case LogType::Warning: engine::Log::Write(engine::LogLevel::Warning, debugLog); break;
    case LogType::Log: engine::Log::Write(engine::LogLevel::Info, debugLog); break;
    default: engine::Log::Write(engine::LogLevel::Error, debugLog); break;
    }
}
