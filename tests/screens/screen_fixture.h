#pragma once
// The menus' popups opened by id in a running engine with the game's views, a saved
// document, the sound desk on SDL's dummy driver, an in-memory preference store and
// the language manager, tapped as a player taps them.
#include "../engine/audio/test_sounds.h"
#include "../framework/gui/view_fixture.h"

#include "app/audio/audio_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/localization/localization.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/ui_system.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/locale/localized_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "../support/saved_document_access.h"

namespace testing_support {

struct ScreenFixture : ViewFixture {
    SoundFolder sounds{{{"bgMusic", 2.0}, {"BtnPress", 0.1}}};
    engine::AudioSystem audio{*t.clock, sounds.dir.string(), engine::AudioOutput::Dummy};
    engine::PrefStore prefs;
    UserDataService* service = nullptr;
    AudioController* desk = nullptr;
    LocalizedManager* locales = nullptr;

    ScreenFixture() {
        engine::Localization::Instance().Clear();
        engine::Localization::Instance().LoadFolder(dir.string() + "/strings");
        PlayerPrefsHelper::Install(&prefs);
        service = t->CreateObject("UserDataService")->AddComponent<UserDataService>();
        ReplaceDocument(*service, std::make_unique<UserData>());
        EditDocument(*service).LocaleId = "EN";
        desk = t->CreateObject("AudioController")->AddComponent<AudioController>();
        locales = t->CreateObject("LocalizedManager")->AddComponent<LocalizedManager>();
        t.Frames(1);
    }
    ~ScreenFixture() {
        PlayerPrefsHelper::Install(nullptr);
        engine::Localization::Instance().Clear();
    }

    UserData& Doc() { return EditDocument(*service); }
    // Opens a view and lets its show animation end.
    template <class T> T* Open(int id) {
        gui->ShowGUI(id);
        t.Frames(30);
        return gui->GetGUI<T>(id);
    }
    // A touch on the control of `view` with that action (or element id).
    void Tap(const std::string& view, const std::string& action) {
        auto control = engine::UiSystem::Get(*t.engine).FindTappable(view, action);
        ASSERT_TRUE(control) << view << "/" << action << " cannot be tapped";
        t->Input().Press(0, control->center);
        t.Frames(1);
        t->Input().Release(0);
        t.Frames(1);
    }
    // The document as the store holds it, or null when it was never written.
    std::unique_ptr<UserData> Stored() {
        if (!prefs.HasKey(UserDataService::USER_DATA_PREF)) return nullptr;
        return UserData::FromJSonString(prefs.GetString(UserDataService::USER_DATA_PREF));
    }
};

}  // namespace testing_support
