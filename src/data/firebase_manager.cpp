/*
 * Forwards analytics events and supplies two text helpers for the configuration side, one joining
 * fetched values and one reading the shipped JSON file. The LogEvent overloads all end in Send,
 * which looks the service up at each call and logs a standard exception instead of passing it to
 * the caller. Only the overload taking Parameters rewrites names and converts values; the other
 * two pass on what they are given.
 */
#include "data/firebase_manager.h"

#include "engine/core/engine.h"
#include "platform/services.h"

#include <exception>

#include <fmt/format.h>
#include <fstream>
#include <sstream>

// Values go in unquoted and keys unescaped: the pairs a, 1 and b, true give {"a":1,"b":true}. The
// last pair gets no comma, as JSON allows none before the closing brace.
std::string FirebaseManager::JoinRemoteValues(const std::vector<std::pair<std::string, std::string>>& values) {
    if (values.empty()) return {};
    std::string text = "{";
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool last = i + 1 == values.size();
        text += last ? fmt::format("\"{0}\":{1}", values[i].first, values[i].second)
                     : fmt::format("\"{0}\":{1},", values[i].first, values[i].second);
    }
    return text + "}";
}

std::string FirebaseManager::ValidateFirebaseName(std::string text) {
    for (char& c : text)
        if (c == ' ' || c == '-') c = '_';
    return text;
}

// A file that cannot be opened gives the empty text, which ParseConfig turns into the constructor
// defaults. Binary mode keeps the bytes as they are on disk.
std::string FirebaseManager::ShippedText() const {
    std::string folder = contentFolder.empty() ? GetEngine().ContentDir() : contentFolder;
    std::ifstream in(folder + "/" + std::string(kShippedConfig), std::ios::binary);
    if (!in) return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// A service set on this object wins over the running game's. Null means there is neither, and Send
// then drops the event silently.
platform::Analytics* FirebaseManager::AnalyticsService() const {
    if (analytics) return analytics;
    return platform::Services::HasCurrent() ? &platform::Services::Current().Analytics() : nullptr;
}

void FirebaseManager::Send(const std::string& eventName, const std::optional<platform::AnalyticsParams>& parameters) {
    try {
        if (platform::Analytics* service = AnalyticsService())
            service->LogEvent(std::string(kOutlet), eventName, parameters);
    } catch (const std::exception& e) {
        engine::Log::Error("Firebase LogEvent Exception:{}", e.what());
    }
}

void FirebaseManager::LogEvent(const std::string& eventName) { Send(eventName, std::nullopt); }

void FirebaseManager::LogEvent(const std::string& eventName, const platform::AnalyticsParams& parameters) {
    Send(eventName, parameters);
}

// Spaces and hyphens become underscores in the event name and in each key, so "level-up now" is
// sent as level_up_now.
void FirebaseManager::LogEvent(const std::string& eventName, const Parameters& dictionary) {
    std::string name = ValidateFirebaseName(eventName);
    if (dictionary.empty()) {
        Send(name, std::nullopt);
        return;
    }
    platform::AnalyticsParams parameters;
    try {
        for (const auto& [key, value] : dictionary) {
            // A null parameter is left out, but the event still goes out with the others.
            if (!value) {
                engine::Log::Warn("LogEvent:: Parameter {} is null", key);
                continue;
            }
            platform::AnalyticsValue converted = std::visit(
                [](const auto& v) -> platform::AnalyticsValue {
                    using V = std::decay_t<decltype(v)>;
                    // The service's value type is narrower than ParameterValue: int widens to 64
                    // bits, float to double, and a bool travels as the text True or False.
                    if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>)
                        return static_cast<std::int64_t>(v);
                    else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                        return static_cast<double>(v);
                    else if constexpr (std::is_same_v<V, bool>)
                        return std::string(v ? "True" : "False");
                    else
                        return v;
                },
                *value);
            parameters.push_back({ValidateFirebaseName(key), std::move(converted)});
        }
    } catch (const std::exception& e) {
        engine::Log::Error("LogEvent:: error:: {}", e.what());
        // A failed conversion drops the whole event rather than sending part of its parameters.
        return;
    }
    Send(name, parameters);
}
