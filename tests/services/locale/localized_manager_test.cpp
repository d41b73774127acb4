// The language at start-up and its change: the device's language for a fresh
// document, the saved id over the device's, labels that follow, unknown ids.
#include "services/locale/localized_manager.h"

#include "../../framework/test_engine.h"
#include "../../platform/service_rig.h"

#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "save/user_data.h"
#include "save/user_data_defaults.h"

#include <gtest/gtest.h>

using testing_platform::ServiceRig;

namespace {

// Builds a started engine with four language tables and a given device language, then checks which
// locale wins at start-up and after a change. The constructor fills the shared Localization,
// starts the services and registers the manager's default as the source that a new UserData reads
// its LocaleId from. Init then runs the manager's start-up routine with a saved id, and from there
// on labels follow the chosen table.
struct LocaleRig : ServiceRig {
    LocalizedManager* manager = nullptr;
    testing_support::LogLines log;

    explicit LocaleRig(const std::string& deviceLanguage) {
        // Localization is one instance for the whole process, so tables left by another test are
        // removed before these are set.
        auto& loc = engine::Localization::Instance();
        loc.Clear();
        for (auto [locale, hello] : {std::pair{"en", "Hello"}, {"ja", "こんにちは"}, {"ko", "안녕하세요"}, {"vi", "Xin chào"}})
            loc.SetTable(locale, {{"ID_HELLO", hello}});
        platform::Settings s;
        s.language = deviceLanguage;
        Start(s);
        manager = engine->CreateObject("LocalizedManager")->AddComponent<LocalizedManager>();
        UserDataDefaults::SetLocaleSource(&LocalizedManager::GetDefaultLocaleId);
    }
    ~LocaleRig() {
        // The source is a static hook: left in place, it would still be called by documents
        // created after this rig.
        UserDataDefaults::SetLocaleSource(nullptr);
        engine::Localization::Instance().Clear();
    }
    // Runs the start-up step to its end.
    void Init(const std::string& localeId) {
        // Init is a routine that needs frames to finish, so its id is polled until the engine no
        // longer runs it.
        engine::RoutineHandle init = manager->Start(&LocalizedManager::Init, localeId);
        ASSERT_TRUE(RunUntil([&] { return !engine->Routines().IsRunning(init.id); }, 1));
    }
};

}  // namespace

TEST(LocalizedManager, AFreshDocumentTakesTheDeviceLanguageWhenItIsOffered) {
    // The device code is matched without regard to case, as "JA" shows. A language without a table
    // and an empty one both give EN.
    for (auto [device, id] : {std::pair{"ko", "KO"}, {"vi", "VI"}, {"JA", "JA"}, {"de", "EN"}, {"", "EN"}}) {
        LocaleRig rig(device);
        EXPECT_EQ(LocalizedManager::GetDefaultLocaleId(), id) << device;
        EXPECT_EQ(UserData().LocaleId, id) << device;
    }
}

TEST(LocalizedManager, StartUpSelectsTheSavedLocaleAndLabelsFollow) {
    LocaleRig rig("ko");
    engine::Label* label = rig.engine->CreateObject("Greeting")->AddComponent<engine::Label>();
    label->SetKey("ID_HELLO");
    // Still English although the device is Korean: the locale is not chosen before Init has run.
    EXPECT_EQ(label->Text(), "Hello");

    rig.Init("VI");  // saved earlier: the device's Korean does not win
    EXPECT_EQ(engine::Localization::Instance().Locale(), "vi");
    EXPECT_EQ(rig.manager->CurrentLocale, "VI");
    EXPECT_TRUE(rig.manager->iWatingLocale);
    EXPECT_EQ(label->Text(), "Xin chào");
    ASSERT_EQ(rig.manager->LocaleList.size(), 4u);
    EXPECT_EQ(rig.manager->LocaleList[1].Id, "JA");

    rig.manager->ChangeLocale("ja");
    EXPECT_EQ(label->Text(), "こんにちは");
    // The id is kept as it was passed, in lower case, although the list above holds it as "JA".
    EXPECT_EQ(rig.manager->CurrentLocale, "ja");

    rig.manager->ChangeLocale("DE");  // no table: logged, nothing changes
    EXPECT_EQ(engine::Localization::Instance().Locale(), "ja");
    EXPECT_EQ(rig.manager->CurrentLocale, "ja");
    EXPECT_FALSE(rig.log.errors.empty());
}
