#pragma once
// The bridge to the remote configuration and analytics services. It keeps the
// remote configuration as one JSON text (the last fetched values, cached in the
// preference store, else the defaults shipped with the game), fetches and activates
// new values, rebuilds and caches the text, and turns it into a typed record on
// request. It also forwards analytics events.
#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "framework/singleton/singleton_mono.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics.h"

namespace platform {
class RemoteConfig;
enum class FetchOutcome;
}  // namespace platform

enum class DependencyStatus { Available, UnavailableOther };

class FirebaseManager : public SingletonMono<FirebaseManager> {
public:
    GFRAMEWORK_TYPE_NAME(FirebaseManager)

    static constexpr std::string_view CONFIG_FIREBASE_LOCAL = "CONFIG_FIREBASE_LOCAL";
    // The shipped defaults, under the content folder.
    static constexpr std::string_view kShippedConfig = "configs/firebaseconfig.json";

    bool enableFirebaseRemoteConfig = true;
    bool enableFirebaseAnalytic = true;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    static inline bool isFirebaseAnalyticInitSuccess = false;

    // The services in use: those of the running game unless set (tests set their own).
    platform::RemoteConfig* remoteConfig = nullptr;
    platform::Analytics* analytics = nullptr;
    // The analytics outlet the events go to.
    static constexpr std::string_view kOutlet = "FIREBASE";
    // Where the shipped defaults are looked for: the engine's content folder unless set.
    std::string contentFolder;

    bool IsInitialized() const { return isInitialized; }
    bool IsRemoteConfigFetchComplete() const { return isRemoteConfigFetchComplete; }
    const std::string& DefaultsRemoteConfig() const { return defaultsConfig; }
    const std::string& GetDefaultConfig() const { return defaultsConfig; }

    bool WantsUpdate() const override { return false; }

    void Init();
    void InitializeFirebase();
    void EnableAnalyticModule() { isFirebaseAnalyticInitSuccess = true; }
    void EnableRemoteConfigModule();
    void OnFetchCompleted(platform::FetchOutcome task);
    std::string GetRemoteConfigJson();
    void ShowAllConfigs();

    // The typed record of the current text: constructor defaults when the text is
    // empty, and also when any part of it is malformed or of the wrong type.
    template <class T> T ParseConfig() const { return ParseConfigText<T>(defaultsConfig); }
    template <class T> static T ParseConfigText(const std::string& text) {
        T config{};
        if (text.empty()) return config;
        if (auto read = engine::serial::ReadOver(text, config); !read) {
            engine::Log::Error("ParseConfig: error: {}", read.error);
            return T{};
        }
        return config;
    }

    // One JSON object of the values as they came, in the given order: every value
    // must itself be JSON text. No values give the empty text.
    static std::string JoinRemoteValues(const std::vector<std::pair<std::string, std::string>>& values);

    // Analytics forwarding.
    using ParameterValue = std::variant<int, std::int64_t, float, double, bool, std::string>;
    using Parameters = std::vector<std::pair<std::string, std::optional<ParameterValue>>>;
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const platform::AnalyticsParams& parameters);
    void LogEvent(const std::string& eventName, const Parameters& dictionary);
    static std::string ValidateFirebaseName(std::string text);

    // Test and tool access to the state the services drive.
    void SetDefaultsConfig(std::string text) { defaultsConfig = std::move(text); }

private:
    void OnDependencies(bool available);
    platform::RemoteConfig* Remote() const;
    platform::Analytics* AnalyticsService() const;
    void Send(const std::string& eventName, const std::optional<platform::AnalyticsParams>& parameters);
    std::string ShippedText() const;

    bool isInitialized = false;
    bool isRemoteConfigFetchComplete = false;
    std::string defaultsConfig;
};
