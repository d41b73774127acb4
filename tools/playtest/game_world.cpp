#include "game_world.h"

#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/view_root.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "match/match_dump.h"
#include "save/user_data_service.h"
#include "screens/quit_game_popup.h"

#include <nlohmann/json.hpp>

namespace bladefin {
namespace {

std::string ViewOf(engine::Object* o) {
    for (; o; o = o->Parent())
        if (auto* root = o->GetComponent<engine::ViewRoot>(); root && !root->info.className.empty())
            return root->info.className;
    return "";
}

}  // namespace

std::vector<std::string> GameWorld::ShownViews() {
    std::vector<std::string> out;
    auto manager = GFramework::GUI::GUIManagerBase::instance();
    if (!manager) return out;
    for (int id = 0; id < GFramework::GUI::GUIName::Count; ++id)
        if (manager->IsShowed(id)) out.emplace_back(GFramework::GUI::GUIName::NameOf(id));
    return out;
}

std::vector<TappableControl> GameWorld::Tappable() {
    std::vector<TappableControl> out;
    for (auto& c : engine::UiSystem::Get(GetEngine()).TappableControls())
        out.push_back({c.view, c.name, c.action, c.center.x, c.center.y});
    return out;
}

std::vector<std::string> GameWorld::VisibleTexts() {
    std::vector<std::string> out;
    for (auto& t : engine::UiSystem::Get(GetEngine()).VisibleTexts()) out.push_back(t.text);
    return out;
}

TappableControl GameWorld::ControlAt(float x, float y) {
    TappableControl c;
    auto hit = engine::UiSystem::Get(GetEngine()).HitTest({x, y});
    if (!hit) return c;
    engine::Object* o = nullptr;
    if (auto* target = dynamic_cast<engine::Selectable*>(hit->target.Get())) {
        o = target->ObjectPtr();
        c.action = target->action;
    } else if (hit->graphic) {
        o = hit->graphic->ObjectPtr();
    }
    if (!o) return c;
    c.name = o->name;
    c.view = ViewOf(o);
    c.x = x;
    c.y = y;
    return c;
}

bool GameWorld::IsQuitConfirm(const TappableControl& control) const {
    return control.view == "QuitGamePopup" && control.action == QuitGamePopup::ConfirmAction;
}

bool GameWorld::SetAutoplay(bool on, std::string&) {
    if (on && !autoplay_) autoplay_ = std::make_unique<Autoplayer>(*this);
    if (!on) autoplay_.reset();
    return true;
}

bool GameWorld::SaveShot(const std::string& path, std::string& error) {
    engine::Graphics* graphics = game_.GetGraphics();
    if (!graphics) {
        error = "no renderer";
        return false;
    }
    if (!graphics->DrawAndSaveShot(path)) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

std::optional<std::string> GameWorld::MatchDumpJson() { return MatchDump::Json(GetEngine()); }

std::optional<std::string> GameWorld::MatchState() { return MatchDump::StateName(GetEngine()); }

std::optional<std::string> GameWorld::SaveDumpJson() {
    auto service = UserDataService::instance();
    auto config = GameConfigManager::instance();
    if (!service || !service->userData || !config || !config->FishDataConfig) return std::nullopt;
    const UserData& data = *service->userData;
    nlohmann::json owned = nlohmann::json::array();
    for (const FishData& fish : config->FishDataConfig->FishDatas)
        if (service->IsFishUnlocked(fish.Id)) owned.push_back(fish.Id);
    nlohmann::json j = {{"coins", data.CoinBalance},    {"diamonds", data.DiamondBalance},
                        {"fish", data.FishIdSelected},  {"blade", data.BladeIdSelected},
                        {"level", data.CurrentIndexProgression + 1}, {"fishOwned", owned}};
    return j.dump();
}

}  // namespace bladefin
