#pragma once
// The gameplay scene's overlays as the game builds them, for the head-up display,
// tutorial and match popup tests: the view manager over the game's views, the
// message bus, the tables, the saved document on a fresh store, the coordinator
// without its start-up, the ad facade over local services that have no fill, and
// the head-up display and tutorial overlay built into scene objects. The match they sit over is a stand-in that records what is asked of it.
// Pictures are not checked; strings are the built game's.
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
#include "match/ui/hud_match.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_match {

class QuietCoordinator final : public GameService {
public:
    void OnFirstFrame() override {}
};

// The match as the overlays see it, set by the test.
struct FakeMatch final : HudMatch {
    bool running = true;
    GameState state = GameState::Playing;
    MapMode mode = MapMode::Default;
    bool cleared = false;
    int price = 1;
    int ranking = 0;
    int kills = 0;

    bool IsRunning() const override { return running; }
    GameState State() const override { return state; }
    void SetState(GameState s) override { state = s; }
    MapMode Mode() const override { return mode; }
    void ClearAll() override { cleared = true; }
    int DiamondPriceForRevive() const override { return price; }
    int PlayerRanking() const override { return ranking; }
    void KillPlayer() override { ++kills; }
};

struct MatchWorld {
    testing_support::TestEngine t;
    std::filesystem::path dir;
    engine::PrefStore store;
    std::unique_ptr<platform::Services> services;
    GFramework::GUI::GUIManagerBase* gui = nullptr;
    UserDataService* service = nullptr;
    GameService* coordinator = nullptr;
    AdsManager* ads = nullptr;
    FakeMatch match;

    MatchWorld() {
        bladefin::RegisterGameClasses();
        HudMatch::Install(&match);
        dir = std::filesystem::temp_directory_path() / ("bladefin_match_ui_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "views");
        for (const char* shared : {"templates", "strings", "fonts", "tables", "configs", "art", "anim", "objects"})
            std::filesystem::create_directory_symlink(std::string(BLADEFIN_CONTENT_DIR) + "/" + shared, dir / shared);
        for (auto& f : std::filesystem::directory_iterator(std::string(BLADEFIN_CONTENT_DIR) + "/views"))
            std::filesystem::copy(f.path(), dir / "views" / f.path().filename());
        PlayerPrefsHelper::Install(&store);
        engine::Localization::Instance().Clear();
        engine::Localization::Instance().LoadFolder((dir / "strings").string());

        t->SetContentDir(dir.string());
        auto& ui = engine::UiSystem::Get(*t.engine);
        ui.SetLibrary(std::make_unique<engine::UiLibrary>(dir.string()));
        ui.Library().SetCheckPictures(false);
        std::filesystem::create_directories(dir / "profile");
        platform::Settings settings;
        settings.ads = "none";
        services = std::make_unique<platform::Services>(*t.engine, (dir / "profile").string(), settings);

        gui = t->CreateObject("GUIManager")->AddComponent<GFramework::GUI::GUIManager>();
        t->CreateObject("MessageBus")->AddComponent<MessageBus>();
        t->CreateObject("AudioController")->AddComponent<AudioController>();
        t->CreateObject("GameConfigManager")->AddComponent<GameConfigManager>();
        t->CreateObject("AnalyticService")->AddComponent<AnalyticService>();
        ads = t->CreateObject("AdsManager")->AddComponent<AdsManager>();
        service = t->CreateObject("UserDataService")->AddComponent<UserDataService>();
        coordinator = t->CreateObject("GameService")->AddComponent<QuietCoordinator>();
        MessageBus::Instance()->Initialize();
        service->Start(&UserDataService::Init);
        t.Frames(2);
    }
    ~MatchWorld() {
        t->Shutdown();
        HudMatch::Install(nullptr);
        services.reset();
        PlayerPrefsHelper::Install(nullptr);
        engine::Localization::Instance().Clear();
        std::filesystem::remove_all(dir);
    }

    UserData& Data() { return *service->userData; }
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
    bool Shown(int id) { return gui->IsShowed(id); }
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
};

}  // namespace testing_match
