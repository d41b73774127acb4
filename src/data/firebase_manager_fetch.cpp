// The remote configuration side of FirebaseManager: dependency check, fetch,
// activation, rebuild and cache.
#include "data/firebase_manager.h"

#include "engine/core/iso_date.h"
#include "engine/core/log.h"
#include "platform/remote_config.h"
#include "platform/services.h"
#include "engine/storage/pref_store.h"

#include <exception>

// Looked up anew at each use, so a service set on this object takes effect at once. Callers must
// handle null, which means no service is set and no game services are current.
platform::RemoteConfig* FirebaseManager::Remote() const {
    if (remoteConfig) return remoteConfig;
    return platform::Services::HasCurrent() ? &platform::Services::Current().RemoteConfig() : nullptr;
}

// Starts the chain: dependency check, OnDependencies, InitializeFirebase, fetch, OnFetchCompleted.
// Without a service it takes the same path as a failed check, so isInitialized stays false and no
// configuration text is loaded.
void FirebaseManager::Init() {
    platform::RemoteConfig* remote = Remote();
    if (!remote) {
        OnDependencies(false);
        return;
    }
    remote->CheckDependencies(engine::Callback<bool>(this, [this](bool available) { OnDependencies(available); }));
}

void FirebaseManager::OnDependencies(bool available) {
    dependencyStatus = available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    if (!available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
        return;
    }
    // Set before the modules start, so that code run from them already sees the manager as
    // initialized.
    isInitialized = true;
    InitializeFirebase();
}

void FirebaseManager::InitializeFirebase() {
    if (enableFirebaseAnalytic) isFirebaseAnalyticInitSuccess = true;
    if (enableFirebaseRemoteConfig) EnableRemoteConfigModule();
}

// The starting text is loaded before the fetch is asked for. The game thus has a configuration
// while the fetch runs, and loading it afterwards could overwrite newly fetched values.
void FirebaseManager::EnableRemoteConfigModule() {
    engine::Log::Info("Load EnableRemoteConfigModule");
    defaultsConfig.clear();
    // The cached text wins over the shipped file as a whole; the two are not merged.
    if (engine::PrefStore::Current().HasKey(CONFIG_FIREBASE_LOCAL))
        defaultsConfig = engine::PrefStore::Current().GetString(CONFIG_FIREBASE_LOCAL);
    else
        defaultsConfig = ShippedText();
    // The service keeps no defaults of its own: the shipped ones live only in the text.
    if (platform::RemoteConfig* remote = Remote())
        remote->Fetch(engine::Callback<platform::FetchOutcome>(this, [this](platform::FetchOutcome outcome) {
            OnFetchCompleted(outcome);
        }));
}

// Completed says only that the call ended; whether data arrived is read from the service's Info.
// Every path but Success leaves the current text and the completion flag as they were.
void FirebaseManager::OnFetchCompleted(platform::FetchOutcome task) {
    switch (task) {
        case platform::FetchOutcome::Cancelled:
            engine::Log::Warn("[RemoteConfig] Fetch canceled.");
            return;
        case platform::FetchOutcome::Faulted:
            engine::Log::Warn("[RemoteConfig] Fetch encountered an error.");
            return;
        case platform::FetchOutcome::Completed:
            engine::Log::Info("[RemoteConfig] Fetch completed successfully!");
            break;
    }
    platform::RemoteConfig* remote = Remote();
    if (!remote) return;
    const platform::FetchInfo& info = remote->Info();
    switch (info.status) {
        case platform::LastFetchStatus::Success:
            engine::Log::Info("[RemoteConfig] Remote data loaded and ready (last fetch time {0}).",
                              engine::FormatIsoDateTime(info.lastFetchTime));
            // The text is rebuilt only after activation and whatever result it reports. The flag
            // is raised last, so code that waits for it finds the rebuilt text in place.
            remote->Activate(engine::Callback<bool>(this, [this](bool) {
                ShowAllConfigs();
                isRemoteConfigFetchComplete = true;
            }));
            break;
        case platform::LastFetchStatus::Failure:
            if (info.failure == platform::FetchFailure::Throttled)
                engine::Log::Warn("[RemoteConfig] Fetch throttled until {}", engine::FormatIsoDateTime(info.throttledUntil));
            else
                engine::Log::Error("[RemoteConfig] Fetch failed for unknown reason");
            break;
        case platform::LastFetchStatus::Pending:
        case platform::LastFetchStatus::None:
            engine::Log::Warn("[RemoteConfig] Latest Fetch call still pending.");
            break;
    }
}

std::string FirebaseManager::GetRemoteConfigJson() {
    platform::RemoteConfig* remote = Remote();
    if (!remote) return {};
    std::vector<std::pair<std::string, std::string>> values;
    // The raw value must itself be JSON. A bare word, as in {"AppId":abc}, makes the whole text
    // unreadable, and ParseConfig then falls back to the defaults for every field.
    for (const std::string& key : remote->Keys()) values.emplace_back(key, remote->RawValue(key));
    return JoinRemoteValues(values);
}

// Besides logging, this replaces the current text and caches it for the next start. The
// replacement is complete: a key the service does not list is not carried over from the earlier
// text.
void FirebaseManager::ShowAllConfigs() {
    try {
        std::string text = GetRemoteConfigJson();
        engine::Log::Info("ShowAllConfigs::: {}", text);
        // A fetch that brought no keys fetched nothing: caching the starting text
        // then would freeze the shipped defaults of this build for every later one.
        if (text.empty()) return;
        // Assigned before the store is written, so if storing throws, this run still uses the new
        // values.
        defaultsConfig = text;
        engine::PrefStore::Current().SetString(CONFIG_FIREBASE_LOCAL, defaultsConfig);
        engine::PrefStore::Current().Flush();
    } catch (const std::exception& e) {
        engine::Log::Error("GetRemoteConfigJson: {}", e.what());
    }
}
