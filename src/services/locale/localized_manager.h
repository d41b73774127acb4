#pragma once
// The game's language for the whole run: the four offered locales, the choice at
// start-up (the saved one, else the device's when it is offered, else English)
// and the change to another. The string tables know a locale by its id in lower
// case; labels bound to a string key follow a change on their own.
#include "framework/singleton/singleton_mono.h"
#include "services/locale/locale_info.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Localization;
}

class LocalizedManager : public SingletonMono<LocalizedManager> {
public:
    GFRAMEWORK_TYPE_NAME(LocalizedManager)

    // Device language (ISO 639) to the offered locale, in the order of the popup.
    static const std::array<std::pair<const char*, LocaleInfo>, 4>& LOCALE_NAMES();

    // The localization system it drives: the game's own unless a scene binds another.
    engine::Localization* LocalizedSettings = nullptr;
    std::vector<LocaleInfo> LocaleList;
    std::string CurrentLocale;  // the id last passed to ChangeLocale that was found
    bool iWatingLocale = false;

    // The locale of the device language, "EN" when it is not offered. A fresh
    // saved document takes it.
    static std::string GetDefaultLocaleId();

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

    // The start-up step: builds the list, waits for the string tables, selects
    // `localeId` and ends a frame later. Started with the saved UserData.LocaleId.
    engine::Routine Init(std::string localeId);
    // Selects an offered locale by id ("VI" or "vi"); an id without a string table
    // is logged and changes nothing.
    void ChangeLocale(const std::string& localeId);
    void OnSelectedLocaleChanged(const std::string& locale);

private:
    void BuildList();
};
