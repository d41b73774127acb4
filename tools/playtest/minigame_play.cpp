/*
 * Looks into the running path puzzle for the playtest: one function finds where a node lies on
 * screen, the other describes the puzzle as JSON. Both ask the engine for the puzzle's controller
 * at every call and keep nothing in between, so they also work when no puzzle scene is loaded. The
 * node lookup goes from controller to active level to node to camera and stops with a reason at
 * the first that is missing. The dump gathers the saved document, the live controller and the
 * reward popup under separate keys, and leaves out the key of a source that is absent.
 */
#include "minigame_play.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/world/camera_2d.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/game1/level_controler.h"
#include "minigames/game1/mini_game1_controler.h"
#include "minigames/game1/ui_mini_game1.h"
#include "minigames/offer_mini_game_reward.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <nlohmann/json.hpp>

namespace bladefin {

std::optional<glm::vec2> MiniGameNodePoint(engine::Engine& engine, const std::string& node, std::string& error) {
    // Found, never made: outside the puzzle's scene there is none.
    MiniGame1Controler* control = engine.FindComponent<MiniGame1Controler>();
    // A missing controller and a controller without an active level end in the same error, so the
    // script needs to handle one case only.
    LevelControler* level = control ? control->ActiveLevel() : nullptr;
    if (!level) {
        error = "no path-puzzle level is being played";
        return std::nullopt;
    }
    engine::Object* target = level->Node(node);
    if (!target) {
        error = "level " + std::to_string(level->Level) + " has no node " + node;
        return std::nullopt;
    }
    // The puzzle's own camera comes first, because the node is drawn through it; the main camera
    // serves only when the controller has none set.
    engine::Camera2D* camera = control->GPCamera ? control->GPCamera.Get() : engine::Camera2D::Main();
    if (!camera) {
        error = "no camera";
        return std::nullopt;
    }
    glm::vec3 at = target->WorldPosition();
    return camera->WorldToScreen({at.x, at.y});
}

std::optional<std::string> MiniGameDumpJson(engine::Engine& engine) {
    nlohmann::json j = nlohmann::json::object();
    // What the store holds: what a relaunched game would read.
    nlohmann::json doc = nlohmann::json::parse(PlayerPrefsHelper::GetString(UserDataService::USER_DATA_PREF), nullptr, false);
    // The parse above has exceptions switched off, so text that is not JSON gives a discarded
    // value. That is no object, and "stored" is then left out instead of the dump failing.
    if (doc.is_object()) {
        nlohmann::json stored = nlohmann::json::object();
        for (const char* key : {"CurMiniGame", "CurrMiniGameLevel", "listMiniGameComplete", "listMinigamePassProgression",
                                "CoinBalance", "FishIdSelected", "BladeIdSelected", "TrailIdSelected", "listFishUnlocked",
                                "listBladeUnlocked", "listTrailUnlocked"})
            if (doc.contains(key)) stored[key] = doc[key];
        j["stored"] = stored;
    }
    if (MiniGame1Controler* control = engine.FindComponent<MiniGame1Controler>()) {
        nlohmann::json g = {{"level", control->_curLevel}, {"fish", control->fishGo ? control->fishGo->name : ""},
                            {"blade", control->bladeGo ? control->bladeGo->name : ""}};
        if (LevelControler* level = control->ActiveLevel()) {
            // Whatever is neither won nor lost reads "none", which includes a level still being
            // played.
            const char* outcome = level->Result() == LevelControler::Outcome::Won    ? "won"
                                  : level->Result() == LevelControler::Outcome::Lost ? "lost"
                                                                                     : "none";
            g["score"] = level->playerScore;
            g["outcome"] = outcome;
            g["canClick"] = level->_canClick;
            g["node"] = level->curNote ? level->curNote->name : "";
            g["whole"] = level->Whole();
        }
        if (control->UIMinigame1) g["handedOver"] = control->UIMinigame1->HandedOver();
        j["game1"] = g;
    }
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    const int reward = GFramework::GUI::GUIName::GUI_OfferMiniGameRewardHandler;
    if (gui && gui->IsShowed(reward))
        if (auto* view = gui->GetGUI<OfferMiniGameReward>(reward))
            j["reward"] = {{"id", view->data ? view->data->RewardID : ""}, {"owned", view->isItemHasUnlocked},
                           {"pack", view->idIAP}, {"claimed", view->Claimed()}};
    // The result always holds text: with no source present it is an empty object, not nullopt.
    return j.dump();
}

}  // namespace bladefin
