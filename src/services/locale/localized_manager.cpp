/*
 * Turns a locale id into a selection in the string-table system, which works with lower-case
 * codes. OnCreated has to run before Init or ChangeLocale, because both use LocalizedSettings
 * without a null check and OnCreated is what fills it.
 */
#include "services/locale/localized_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "platform/geo.h"
#include "platform/services.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

const std::array<std::pair<const char*, LocaleInfo>, 4>& LocalizedManager::LOCALE_NAMES() {
    static const std::array<std::pair<const char*, LocaleInfo>, 4> names{{
        {"en", {"EN", "English"}},
        {"ja", {"JA", "Japanese"}},
        {"ko", {"KO", "Korean"}},
        {"vi", {"VI", "Vietnamese"}},
    }};
    return names;
}

std::string LocalizedManager::GetDefaultLocaleId() {
    std::string language = platform::Services::HasCurrent() ? platform::Services::Current().Geo().DeviceLanguage() : "";
    // The whole text must match apart from case: "JA" gives "JA", while "ja-JP" matches no row and
    // ends as "EN".
    for (auto& [deviceLanguage, info] : LOCALE_NAMES())
        if (Lower(language) == deviceLanguage) return info.Id;
    return "EN";
}

void LocalizedManager::OnCreated() {
    SingletonMono<LocalizedManager>::OnCreated();
    // The popup can list the locales even before start-up has run Init.
    BuildList();
    // A binding made before creation is kept. The subscription goes to that object, so a later
    // rebinding does not move it.
    if (!LocalizedSettings) LocalizedSettings = &engine::Localization::Instance();
    LocalizedSettings->Changed().Add(this, [this](const std::string& locale) { OnSelectedLocaleChanged(locale); });
}

void LocalizedManager::BuildList() {
    LocaleList.clear();
    for (auto& [deviceLanguage, info] : LOCALE_NAMES()) LocaleList.push_back(info);
}

engine::Routine LocalizedManager::Init(std::string localeId) {
    engine::Log::Info("LocalizationManager:: {}", localeId);
    BuildList();
    // The tables must be loaded before ChangeLocale, which refuses any code that HasLocale does
    // not find.
    LocalizedSettings->EnsureLoaded(GetEngine().ContentDir());
    co_await engine::Wait::EndOfFrame();
    ChangeLocale(localeId);
    co_await engine::Wait::EndOfFrame();
}

void LocalizedManager::ChangeLocale(const std::string& localeId) {
    auto& localization = *LocalizedSettings;
    std::string code = Lower(localeId);
    if (!localization.HasLocale(code)) {
        engine::Log::Error("No locale '{}' to change to", localeId);
        return;
    }
    localization.SetLocale(code);
    // Keeps the caller's spelling, so ChangeLocale("vi") leaves "vi" here, not "VI". A rejected id
    // returns earlier and leaves the previous value.
    CurrentLocale = localeId;
}

void LocalizedManager::OnSelectedLocaleChanged(const std::string& locale) {
    engine::Log::Info("OnSelectedLocaleChanged: {}", locale);
    iWatingLocale = true;
}
