/*
 * Describes the snowball map's state as one JSON object, or gives nullopt on other maps. The
 * player's roll comes from the player controller, the bar from the head-up display, and the balls
 * from a search of the engine for their components. The player and bar parts are optional and
 * their keys are simply absent without a source, while the ball list and its two totals are
 * written even when empty.
 */
#include "match/match_dump_snowball.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "fish/player_controller.h"
#include "fish/snow_ball_base.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"

#include <nlohmann/json.hpp>

#include <string>

namespace MatchDumpSnowBall {

namespace {

// The id the fish table knows an owner by ("0" is the player), or "" when it has left.
std::string IdOf(GamePlayManager& driver, const FishBehavior* fish) {
    // Compares pointers and not ids, walking the table until the first match.
    for (const auto& [id, ref] : driver.PlayerList.Entries())
        if (ref.Get() == fish) return id;
    return "";
}

}  // namespace

std::optional<std::string> Json(engine::Engine& engine, GamePlayManager& driver) {
    if (driver.CurMapData().MapMode != MapMode::SnowBall) return std::nullopt;
    nlohmann::ordered_json snow;
    snow["chosenLevel"] = driver.snowBladeLevel;
    if (const PlayerController* me = driver.Player.Get()) {
        // The flags are tested from level 1 up and the first one set wins; with none set the buff
        // is 0.
        int buff = me->isUseBuffSnowLv1 ? 1 : me->isUseBuffSnowLv2 ? 2 : me->isUseBuffSnowLv3 ? 3 : 0;
        snow["player"] = {{"buff", buff},
                          {"rolling", me->isSlowingSpeed},
                          {"sizeBall", me->sizeBall},
                          {"maxScaleBall", me->maxScaleBall},
                          {"minScaleBall", me->minScaleBall},
                          {"speed", me->FinalSpeed()},
                          {"pushed", me->snowBallsPushed},
                          {"heads", me->snowBallHeads}};
    }
    if (UIGamePlay* hud = driver.UIGame.Get(); hud && hud->snowBar) snow["bar"] = hud->snowBar->Value();
    nlohmann::ordered_json balls = nlohmann::ordered_json::array();
    int flying = 0, heads = 0;
    for (SnowBallBase* ball : engine.FindComponents<SnowBallBase>()) {
        // Balls not yet set up, or hidden by themselves or by a parent, are left out of the list
        // and of both totals.
        if (!ball->isInit || !ball->GetObject().ActiveInHierarchy()) continue;
        glm::vec3 p = ball->GetObject().WorldPosition();
        // The scale is the ball's own, while worldScale includes its parents, so the two differ
        // under a scaled parent.
        balls.push_back({{"owner", IdOf(driver, ball->owner.Get())},
                         {"push", ball->isPush},
                         {"full", ball->isMaxSize},
                         {"scale", ball->GetObject().transform.localScale.x},
                         {"worldScale", ball->GetObject().LossyScale().x},
                         {"heads", ball->lishHead.size()},
                         {"x", p.x},
                         {"y", p.y}});
        // A pushed ball adds 1. Three balls, two of them pushed, with 2, 0 and 3 heads end as
        // flying 2 and heads 5.
        flying += ball->isPush;
        heads += static_cast<int>(ball->lishHead.size());
    }
    snow["balls"] = balls;
    snow["flying"] = flying;
    snow["heads"] = heads;
    return snow.dump();
}

}  // namespace MatchDumpSnowBall
