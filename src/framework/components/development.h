#pragma once
// The debug log switch of services that log through it (analytics, user properties):
// off, they write nothing.
#include <string_view>

class Development {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    static inline bool isEnableDebug = true;

    // A warning for Warning, information for Log, an error for every other type.
    static void Log(std::string_view debugLog, LogType type = LogType::Log);
};
