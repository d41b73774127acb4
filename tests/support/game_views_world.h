#pragma once
// The game's views over a headless engine, for the home screen, head-up display,
// tutorial and match popup tests: the view manager over a copy of the game's views,
// the message bus, the content tables, the saved document on a fresh store, the
// coordinator without its start-up and the outside services. What differs between
// the screens (string tables, the ad facade, pictures) is chosen by `Setup`.
#include "../framework/test_engine.h"

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "app/registration.h"
#include "data/game_config_manager.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/bus/message_bus.h"
#include "framework/components/scene_view.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "saved_document_access.h"

namespace testing_support {

// The coordinator without its start-up sequence: the world does the part of it
// the screens need.
class QuietCoordinator final : public GameService {
public:
    void OnFirstFrame() override {}
};

struct GameViewsWorld {
    struct Setup {
        std::string folder;           // the content copy's folder name, unique per fixture
        platform::Settings settings;  // the outside services' providers
        bool strings = false;         // load the built game's string tables
        bool adsAndAnalytics = false; // the ad facade and the analytics service
    };

    testing_support::TestEngine t;
    std::filesystem::path dir;
    engine::PrefStore store;
    std::unique_ptr<platform::Services> services;
    GFramework::GUI::GUIManagerBase* gui = nullptr;
    UserDataService* service = nullptr;
    GameService* coordinator = nullptr;
    AdsManager* ads = nullptr;

    explicit GameViewsWorld(const Setup& setup) : usesStrings(setup.strings) {
        bladefin::RegisterGameClasses();
        dir = std::filesystem::temp_directory_path() / (setup.folder + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "views");
        for (const char* shared : {"templates", "strings", "fonts", "tables", "configs", "art", "anim", "objects"})
            std::filesystem::create_directory_symlink(std::string(BLADEFIN_CONTENT_DIR) + "/" + shared, dir / shared);
        for (auto& f : std::filesystem::directory_iterator(std::string(BLADEFIN_CONTENT_DIR) + "/views"))
            std::filesystem::copy(f.path(), dir / "views" / f.path().filename());
        PlayerPrefsHelper::Install(&store);
        if (usesStrings) {
            engine::Localization::Instance().Clear();
            engine::Localization::Instance().LoadFolder((dir / "strings").string());
        }

        t->SetContentDir(dir.string());
        auto& ui = engine::UiSystem::Get(*t.engine);
        ui.SetLibrary(std::make_unique<engine::UiLibrary>(dir.string()));
        ui.Library().SetCheckPictures(false);
        std::filesystem::create_directories(dir / "profile");
        services = std::make_unique<platform::Services>(*t.engine, (dir / "profile").string(), setup.settings);

        gui = t->CreateObject("GUIManager")->AddComponent<GFramework::GUI::GUIManager>();
        t->CreateObject("MessageBus")->AddComponent<MessageBus>();
        t->CreateObject("AudioController")->AddComponent<AudioController>();
        t->CreateObject("GameConfigManager")->AddComponent<GameConfigManager>();
        if (setup.adsAndAnalytics) {
            t->CreateObject("AnalyticService")->AddComponent<AnalyticService>();
            ads = t->CreateObject("AdsManager")->AddComponent<AdsManager>();
        }
        service = t->CreateObject("UserDataService")->AddComponent<UserDataService>();
        coordinator = t->CreateObject("GameService")->AddComponent<QuietCoordinator>();
        // What start-up does before the menus: the bus and a fresh saved document.
        MessageBus::Instance()->Initialize();
        service->Start(&UserDataService::Init);
        t.Frames(2);
    }
    ~GameViewsWorld() {
        t->Shutdown();
        services.reset();
        PlayerPrefsHelper::Install(nullptr);
        if (usesStrings) engine::Localization::Instance().Clear();
        std::filesystem::remove_all(dir);
    }
    GameViewsWorld(const GameViewsWorld&) = delete;
    GameViewsWorld& operator=(const GameViewsWorld&) = delete;

    UserData& Data() { return EditDocument(*service); }
    bool Shown(int id) { return gui->IsShowed(id); }
    // Tutorial matches left: the remote tutorial list's length minus matches played.
    void SetTutorialSession(int left) {
        SessionTutorial list;
        int played = service->UserPlayedCount();
        if (played + left < 0) service->UserPlayedCount(played = -left);
        for (int i = 0; i < played + left; ++i) list.FishId.push_back("shark");
        coordinator->FirebaseRemoteConfig.sessionTutorial = list;
    }
    // A view file built into a scene object, as the gameplay scene holds it.
    template <class T> T* SceneOverlay(const std::string& view) {
        auto* host = t->CreateObject(view)->AddComponent<SceneView>();
        host->view = view;
        EXPECT_TRUE(host->Build()) << view;
        t.Frames(1);
        return host->View<T>();
    }
    // The controls a finger could touch now, as "view/element".
    std::vector<std::string> Tappable() {
        std::vector<std::string> out;
        for (auto& c : engine::UiSystem::Get(*t.engine).TappableControls()) out.push_back(c.view + "/" + c.name);
        return out;
    }
    // A touch on the middle of a control, as the player would.
    bool Tap(const std::string& view, const std::string& name) {
        auto c = engine::UiSystem::Get(*t.engine).FindTappable(view, name);
        if (!c) return false;
        t->Input().Press(0, c->center);
        t.Frames(1);
        t->Input().Release(0);
        t.Frames(1);
        return true;
    }
    void Back() {
        t->Input().KeyDown(engine::Key::Escape);
        t.Frames(1);
        t->Input().KeyUp(engine::Key::Escape);
        t.Frames(1);
    }
    void Seconds(double s) { t.Frames(static_cast<int>(s * 60 + 0.5)); }

private:
    bool usesStrings;
};

}  // namespace testing_support
