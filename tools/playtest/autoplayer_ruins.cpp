// The autoplay on the ruins map: the big boss that crosses a lane is no fish of the
// match's table, so the player watches it as it sees it on screen, and while a lane
// warning is up it gets out of that lane's band before the boss comes through.
#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/bot_controller.h"
#include "fish/find_manager.h"
#include "match/environment_manager.h"
#include "match/environment_ruins.h"
#include "match/map_ruins_mode.h"

#include <algorithm>
#include <cmath>

namespace bladefin {
namespace {

// How far above or below a warned lane's line the big boss's body and blade reach,
// at least; the boss's own size on screen widens it.
constexpr float kLaneHalfBand = 9;
// How much further than the band it swims, to be clear of it.
constexpr float kLaneMargin = 4;

}  // namespace

void Autoplayer::WatchRuins(std::vector<SeenFish>& others) {
    auto mode = FindManager<MapRuinsMode>();
    if (!mode) return;
    BotController* boss = mode->LiveBigBoss();
    if (!boss || !boss->GetObject().ActiveInHierarchy()) return;
    others.push_back(sight_.Look(*boss, "bigboss", frame_));
}

std::optional<glm::vec2> Autoplayer::RuinsEscape(const SeenFish& me, const std::vector<SeenFish>& others) {
    auto lanes = FindManager<EnvironmentRuins>();
    if (!lanes) return std::nullopt;
    engine::Object* shown = nullptr;
    for (engine::Ref<engine::Object>* sign : {&lanes->warning1, &lanes->warning2, &lanes->warning3})
        if (*sign && (*sign)->ActiveInHierarchy()) shown = sign->Get();
    if (!shown) return std::nullopt;
    float laneY = shown->WorldPosition().y;
    float half = kLaneHalfBand;
    for (const SeenFish& o : others)
        if (o.id == "bigboss") half = std::max(half, o.bodyRadius + 2);
    if (std::abs(me.at.y - laneY) >= half + me.bodyRadius) return std::nullopt;
    // Out by the nearer side that the arena leaves room for.
    float up = laneY + half + kLaneMargin, down = laneY - half - kLaneMargin;
    float top = 50, bottom = -50;
    if (auto arena = FindManager<EnvironmentManager>()) {
        top = arena->MaxYBound() - 4;
        bottom = arena->MinYBound() + 4;
    }
    bool goUp = me.at.y >= laneY;
    if (goUp && up > top) goUp = false;
    if (!goUp && down < bottom) goUp = true;
    return glm::vec2(me.at.x, goUp ? up : down);
}

}  // namespace bladefin
