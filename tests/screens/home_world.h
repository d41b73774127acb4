#pragma once
// The menu scene as the game builds it, for the home screen's tests: the game's
// views over the default outside services. Pictures come from a fake source that
// knows only the names it is given; the models' rigs are the built game's.
#include "../support/game_views_world.h"

#include "engine/render/sprites.h"
#include "engine/ui/sprite_source.h"
#include "offers/popup_manager.h"
#include "screens/chose_fish.h"

#include <optional>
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

// The picture source, in place before the views are built and gone after them.
struct InstalledPictures {
    std::set<std::string> pictures;
    InstalledPictures() {
        engine::SpriteSource::Install(std::make_unique<KnownPictures>(&pictures));
        // The live fish of the loadout draw their rigs from the built game's atlases.
        engine::Sprites::Get().LoadFolder(std::string(BLADEFIN_CONTENT_DIR) + "/art");
    }
    ~InstalledPictures() { engine::SpriteSource::Install(nullptr); }
};

inline testing_support::GameViewsWorld::Setup HomeSetup(platform::Settings settings = {}) {
    testing_support::GameViewsWorld::Setup s;
    s.folder = "bladefin_home";
    s.settings = std::move(settings);
    return s;
}

struct HomeWorld : InstalledPictures, testing_support::GameViewsWorld {
    explicit HomeWorld(platform::Settings settings = {}) : GameViewsWorld(HomeSetup(std::move(settings))) {}

    ChoseFish* Home() { return gui->GetGUI<ChoseFish>(GFramework::GUI::GUIName::GUI_ChoseFishHandler); }
    // Most tests look at the screen alone: the newbie pack that the run's first
    // arrival offers is taken as already offered unless a test clears this.
    bool newbieOffered = true;
    ChoseFish* OpenHome() {
        if (newbieOffered) PopupManager::Instance()->isShowNewbiePopup = true;
        gui->ShowGUI(GFramework::GUI::GUIName::GUI_ChoseFishHandler);
        t.Frames(2);
        return Home();
    }
};

}  // namespace testing_home
