#pragma once
// Where a fresh saved document takes the values that other parts of the game own:
// the first content ids (from the content tables, or a source set in their place), the
// default language (from the locale service, "en" until it installs its own) and
// a new install id.
#include "save/first_content_ids.h"

#include <memory>
#include <string>

class UserDataDefaults {
public:
    // Until the content tables are loaded every first id is empty; the start-up
    // repair then fills the selections. Null puts the tables back.
    static void SetContentIds(std::shared_ptr<const FirstContentIds> ids);
    static std::string FirstFishId();
    static std::string FirstBladeId();
    static std::string FirstTrailId();
    static std::string FirstMapId();

    using LocaleSource = std::string (*)();
    static void SetLocaleSource(LocaleSource source);  // null: "en"
    static std::string DefaultLocaleId();

    // A random id for this install: 32 hex digits from the system's random device.
    // The leaderboard shows it to every player, so it must not be the device's
    // own identifier, and it must differ between installs, so it does not come
    // from the engine's seeded generator.
    static std::string NewInstallId();
};
