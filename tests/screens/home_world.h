#pragma once
// The menu scene as the game builds it, for the home screen's tests: the view
// manager over the game's views, the message bus, the content tables, the saved document
// on a fresh store, the coordinator after its start-up, and the outside services.
// Pictures come from a fake source that knows only the names it is given; the
// models' rigs are the built game's.
#include "../framework/test_engine.h"

#include "app/registration.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/game_config_manager.h"
#include "engine/render/sprites.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/sprite_source.h"
#include "framework/bus/message_bus.h"
#include "platform/services.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"

#include <set>

namespace testing_home {

class KnownPictures final : public engine::SpriteSource {
public:
    explicit KnownPictures(std::set<std::string>* names) : names_(names) {}
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        if (!names_->count(name)) return std::nullopt;
        engine::SpriteRef s;
        s.size = {200, 100};
        return s;
    }

private:
    std::set<std::string>* names_;
};

// The coordinator without its start-up sequence: the world below does the part of
// it the home screen needs.
class QuietCoordinator final : public GameService {
public:
    void OnFirstFrame() override {}
};

struct HomeWorld {
    testing_support::TestEngine t;
    std::filesystem::path dir;
    engine::PrefStore store;
    std::set<std::string> pictures;
    std::unique_ptr<platform::Services> services;
    GFramework::GUI::GUIManagerBase* gui = nullptr;
    UserDataService* service = nullptr;
    GameService* coordinator = nullptr;

    HomeWorld() {
        bladefin::RegisterGameClasses();
        dir = std::filesystem::temp_directory_path() / ("bladefin_home_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "views");
        for (const char* shared : {"templates", "strings", "fonts", "tables", "configs", "art"})
            std::filesystem::create_directory_symlink(std::string(BLADEFIN_CONTENT_DIR) + "/" + shared, dir / shared);
        for (auto& f : std::filesystem::directory_iterator(std::string(BLADEFIN_CONTENT_DIR) + "/views"))
            std::filesystem::copy(f.path(), dir / "views" / f.path().filename());
        PlayerPrefsHelper::Install(&store);
        engine::SpriteSource::Install(std::make_unique<KnownPictures>(&pictures));
        // The live fish of the loadout draw their rigs from the built game's atlases.
        engine::Sprites::Get().LoadFolder(std::string(BLADEFIN_CONTENT_DIR) + "/art");

        t->SetContentDir(dir.string());
        auto& ui = engine::UiSystem::Get(*t.engine);
        ui.SetLibrary(std::make_unique<engine::UiLibrary>(dir.string()));
        ui.Library().SetCheckPictures(false);
        std::filesystem::create_directories(dir / "profile");
        services = std::make_unique<platform::Services>(*t.engine, (dir / "profile").string(), platform::Settings{});

        gui = t->CreateObject("GUIManager")->AddComponent<GFramework::GUI::GUIManager>();
        t->CreateObject("MessageBus")->AddComponent<MessageBus>();
        t->CreateObject("AudioController")->AddComponent<AudioController>();
        t->CreateObject("GameConfigManager")->AddComponent<GameConfigManager>();
        service = t->CreateObject("UserDataService")->AddComponent<UserDataService>();
        coordinator = t->CreateObject("GameService")->AddComponent<QuietCoordinator>();
        // What start-up does before home: the bus and a fresh saved document.
        MessageBus::Instance()->Initialize();
        service->Start(&UserDataService::Init);
        t.Frames(2);
    }
    ~HomeWorld() {
        services.reset();
        engine::SpriteSource::Install(nullptr);
        PlayerPrefsHelper::Install(nullptr);
        std::filesystem::remove_all(dir);
    }

    UserData& Data() { return *service->userData; }
    ChoseFish* Home() { return gui->GetGUI<ChoseFish>(GFramework::GUI::GUIName::GUI_ChoseFishHandler); }
    ChoseFish* OpenHome() {
        gui->ShowGUI(GFramework::GUI::GUIName::GUI_ChoseFishHandler);
        t.Frames(2);
        return Home();
    }
    bool Shown(int id) { return gui->IsShowed(id); }
    // The controls a finger could touch now, as "view/element".
    std::vector<std::string> Tappable() {
        std::vector<std::string> out;
        for (auto& c : engine::UiSystem::Get(*t.engine).TappableControls()) out.push_back(c.view + "/" + c.name);
        return out;
    }
    void Back() {
        t->Input().KeyDown(engine::Key::Escape);
        t.Frames(1);
        t->Input().KeyUp(engine::Key::Escape);
        t.Frames(1);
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
};

}  // namespace testing_home
