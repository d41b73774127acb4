// The bot's thinking: scanning for targets, wandering, tracking, paths and steering.
#include "fish/bot_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "fish/bot_tuning.h"
#include "fish/find_manager.h"
#include "fish/fish_of.h"
#include "fish/player_controller.h"
#include "framework/utils/utils.h"
#include "match/collectable.h"  // layering: a bot hunts the arena's pickups
#include "match/environment_manager.h"  // layering: a bot's wander points lie in the arena
#include "match/game_play_manager.h"  // layering: a bot reads the match's fish table
#include "match/sushi_collect.h"  // layering: a bot hunts the arena's pickups

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kFishTag = "Fish";
constexpr const char* kPlayerTag = "Player";
constexpr const char* kCollectableTag = "Collectable";
constexpr const char* kMovingTag = "Moving";

// The tags a scan looks for, by the row's first choice and whether the energy is
// above the switch point.
std::vector<const char*> ScanTags(TargetEnum first, bool energyAbove) {
    // Except for a Moving row, a bot at or below the switch point looks for pickups alone. The
    // length of the list matters too: Scan turns to algae only when there is a single tag.
    switch (first) {
        case TargetEnum::Fish:
            return energyAbove ? std::vector<const char*>{kFishTag, kCollectableTag} : std::vector<const char*>{kCollectableTag};
        case TargetEnum::Moving:
            return {kMovingTag};
        case TargetEnum::Player:
            return energyAbove ? std::vector<const char*>{kPlayerTag, kFishTag} : std::vector<const char*>{kCollectableTag};
        case TargetEnum::Collectable:
        case TargetEnum::None:
            break;
    }
    return {kCollectableTag};
}

bool HasTag(const std::vector<const char*>& tags, const std::string& tag) {
    return std::any_of(tags.begin(), tags.end(), [&](const char* t) { return tag == t; });
}

// Energy algae are the pickups of the energy kind.
bool IsAlgae(engine::Collider2D& collider) {
    auto* pickup = collider.GetObject().GetComponent<Collectable>();
    return pickup && pickup->myCollectType == Collectable::TypeCollect::energy;
}

bool Gone(const engine::Ref<engine::Collider2D>& collider) {
    // The reference is tested first because the second test goes through it.
    return !collider || !collider->GetObject().ActiveInHierarchy();
}

glm::vec2 PositionOf(const engine::Collider2D& collider) {
    glm::vec3 p = collider.GetObject().WorldPosition();
    return {p.x, p.y};
}

EnvironmentManager* Arena() { return FindManager<EnvironmentManager>(); }

glm::vec2 RandomArenaPoint() {
    auto arena = Arena();
    // Without an arena the point is the origin.
    return arena ? arena->RandomPoint() : glm::vec2(0, 0);
}

// The player's fish while it lives and is active.
FishBehavior* LivePlayer() {
    auto manager = FindManager<GamePlayManager>();
    if (!manager || !manager->Player) return nullptr;
    PlayerController* player = manager->Player.Get();
    if (player->isDead || !player->GetObject().ActiveInHierarchy()) return nullptr;
    return player;
}

glm::vec2 PlayerPosition() {
    auto manager = FindManager<GamePlayManager>();
    // Unlike LivePlayer, this also answers for a dead or inactive player, and gives the origin
    // when there is none.
    return manager && manager->Player ? manager->Player->Position() : glm::vec2(0, 0);
}

}  // namespace

void BotController::Scan() {
    // Refilled before anything else, so a scan that keeps its target also waits a full interval.
    timeIntervalScan = BotLevel.IntervalScan;
    // A target is kept only while it is present and still the preferred type. A Player target does
    // not pass, since priorityTargetType answers only Fish or Collectable.
    if (!Gone(CurTargetCollider) && priorityTargetType() == curTargetType) return;

    curTargetType = TargetEnum::None;
    CurTargetCollider = nullptr;
    glm::vec2 position = Position();
    debugScanPos = position;
    debugScanRadius = BotLevel.Range;
    // Strictly above, to match priorityTargetType: at exactly the switch point both choose
    // pickups.
    std::vector<const char*> tags = ScanTags(BotLevel.TargetFirst, EnergyFraction() > BotLevel.PercentSwitchTarget);

    std::vector<engine::Collider2D*> candidates, algae;
    // A Moving row queries nothing, so it falls through to Wander below.
    if (!HasTag(tags, kMovingTag)) {
        // The fish's own colliders share one pair group; the query lists them last.
        auto* own = GetObject().GetComponentInChildren<engine::Collider2D>(true);
        int ownGroup = own ? own->pairGroup : 0;
        std::vector<engine::Collider2D*> listHit =
            engine::Physics2D::OverlapCircle(position, BotLevel.Range, engine::Physics2D::AllLayers, ScanSlots, ownGroup);
        for (engine::Collider2D* hit : listHit) {
            if (!hit) continue;
            const std::string& tag = hit->GetObject().tag;
            if (!HasTag(tags, tag)) continue;
            // A Fish collider directly under this bot is its own body, not prey.
            if (tag == kFishTag && hit->GetObject().Parent() == &GetObject()) continue;
            // Algae are set aside as a last resort, used only if no candidate qualifies.
            if (tag == kCollectableTag && IsAlgae(*hit))
                algae.push_back(hit);
            else
                candidates.push_back(hit);
        }
    }

    // The type a candidate would give, or None when it does not qualify.
    auto judge = [&](engine::Collider2D& c) -> TargetEnum {
        const std::string& tag = c.GetObject().tag;
        if (tag == kPlayerTag || tag == kFishTag) {
            FishBehavior* fish = FishOf(c.ObjectPtr());
            if (!fish || fish->isDead || !fish->isInited || !fish->CanCatch() || fish->Data.IsBoss) return TargetEnum::None;
            return tag == kPlayerTag ? TargetEnum::Player : TargetEnum::Fish;
        }
        if (tag == kCollectableTag) {
            auto* sushi = c.GetObject().GetComponent<SushiCollect>();
            if (!sushi || !sushi->CanCatch()) return TargetEnum::None;
            engine::NavMesh* mesh = engine::NavMesh::Current();
            engine::NavPath path;
            // A partial path is not enough: a pickup the bot could only get near would leave it
            // stuck short of its goal.
            if (!mesh || !mesh->CalculatePath(position, PositionOf(c), path) || !path.complete) return TargetEnum::None;
            return TargetEnum::Collectable;
        }
        return TargetEnum::None;
    };

    engine::Collider2D* taken = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (engine::Collider2D* c : candidates) {
        TargetEnum type = judge(*c);
        if (type == TargetEnum::None) continue;
        // A qualifying player ends the search whatever the distance. With fish at 3 and 5 and a
        // player at 8 the player is taken; without the player, the fish at 3.
        if (type == TargetEnum::Player) {
            taken = c;
            break;
        }
        float d = glm::distance(position, PositionOf(*c));
        if (d < nearest) {
            nearest = d;
            taken = c;
        }
    }
    if (taken) {
        // The loop keeps only the collider, so its type is worked out again here.
        curTargetType = judge(*taken);
        if (curTargetType != TargetEnum::None) CurTargetCollider = taken;
    } else if (!algae.empty() && tags.size() == 1) {
        // Takes the first catchable one in query order, not the nearest.
        for (engine::Collider2D* c : algae) {
            auto* pickup = c->GetObject().GetComponent<Collectable>();
            if (pickup && pickup->CanCatch()) {
                CurTargetCollider = c;
                curTargetType = TargetEnum::Collectable;
                break;
            }
        }
    }
    // Nothing qualified, so Wander picks a point and sets the type to Moving.
    if (curTargetType == TargetEnum::None) Wander();
    timeIntervalUpdate = 0;
}

void BotController::Wander() {
    if (curTargetType != TargetEnum::None) return;
    // The roll comes first, and the player is looked up only if it succeeds. With no live player
    // the bot heads for a random arena point instead.
    if (Random().Range(0, 100) < BotTuning::Get().wanderToPlayerPercent && LivePlayer())
        nextPosition = PlayerPosition();
    else
        nextPosition = RandomArenaPoint();
    curTargetType = TargetEnum::Moving;
    MoveToTaget(nextPosition);
    Rush(false);
}

void BotController::TrackingTarget() {
    if (curTargetType == TargetEnum::None) return;
    // Aims at where the collider is now. With no collider, as when wandering, the earlier
    // nextPosition stays the goal.
    glm::vec2 target = CurTargetCollider ? PositionOf(*CurTargetCollider) : nextPosition;
    nextPosition = target;
    glm::vec2 position = Position();
    MoveToTaget(nextPosition);
    // Rushing needs enough energy, a row that allows it, a map other than the snowball one and a
    // close target. With RushRate 4, a target at 3 can start a rush, while one at 5 passes false
    // and ends it.
    bool rush = EnergyFraction() >= BotLevel.PercentSwitchTarget && BotLevel.CanActiveRush &&
                CurrentMapMode() != MapMode::SnowBall && glm::distance(position, target) < BotLevel.RushRate;
    Rush(rush);
}

void BotController::MoveToTaget(glm::vec2 point) {
    // The corners are replaced below, so steering has to start again from the first.
    index = 0;
    engine::NavMesh* mesh = engine::NavMesh::Current();
    glm::vec2 position = Position();
    engine::NavPath path;
    bool found = mesh && mesh->CalculatePath(position, point, path);
    // Falls back in two steps, first to a random arena point and then to the player's position.
    // The path is cleared before each new search so nothing of the failed one remains.
    if (!found) {
        if (CurTargetCollider) engine::Log::Error("----> WRONG POSITION: {}", CurTargetCollider->GetObject().name);
        nextPosition = RandomArenaPoint();
        path.Clear();
        if (!(mesh && mesh->CalculatePath(position, nextPosition, path))) {
            engine::Log::Error("----> WRONG POSITION 2: {}", GetObject().name);
            nextPosition = PlayerPosition();
            path.Clear();
            if (mesh) mesh->CalculatePath(position, nextPosition, path);
        }
        // The fallback point is not the prey, so the chase ends and the bot goes on as a wanderer.
        // The refilled countdown holds off the next scan unless a timeout drops the target sooner.
        CurTargetCollider = nullptr;
        curTargetType = TargetEnum::Moving;
        timeIntervalScan = BotLevel.IntervalScan;
        if (agent) agent->ResetPath();
    }
    curPath = path;
    corners = path.corners;
    if (agent) agent->SetPath(curPath);
    UpdateMoveAndFacingWithDir();
}

void BotController::UpdateMoveAndFacingWithDir() {
    int count = static_cast<int>(corners.size());
    // With no corners, or all of them passed, no new direction is given.
    if (count == 0 || index >= count) return;
    glm::vec2 position = Position();
    float reach = agent ? agent->radius : 0.0f;
    // A corner within the agent's radius counts as passed: with radius 0.5, one at 0.3 gives way
    // to the next. At most one corner is passed per call.
    if (glm::distance(position, corners[index]) <= reach) {
        ++index;
        if (index >= count) return;
    }
    glm::vec2 offset = corners[index] - position;
    // Normalizing a zero vector would divide by zero, so a bot standing on its corner gets no
    // direction.
    glm::vec2 direction = glm::length(offset) < 0.00001f ? glm::vec2(0, 0) : glm::normalize(offset);
    Move(direction, Utils::ToAngle(direction));
}

bool BotController::IsTargetTimeout() {
    // No target counts as timed out; dropping it again only keeps the scan countdown at zero.
    if (curTargetType == TargetEnum::None) return true;
    glm::vec2 position = Position();
    if (auto arena = Arena(); arena && arena->IsOutBound(position, 0.2f)) return true;
    if (curTargetType == TargetEnum::Fish || curTargetType == TargetEnum::Player) {
        // This also catches colliders cleared by UpdateKill or CheckAndResetTarget, and has to
        // come before the collider is used below.
        if (Gone(CurTargetCollider)) return true;
        FishBehavior* fish = FishOf(CurTargetCollider->ObjectPtr());
        if (!fish || fish->isDead) return true;
    }
    if (curTargetType == TargetEnum::Collectable) {
        if (Gone(CurTargetCollider)) return true;
        auto* pickup = CurTargetCollider->GetObject().GetComponent<Collectable>();
        if (!pickup || !pickup->CanCatch()) return true;
    }
    // Arrival ends a chase as well as a wander. If the prey has moved on since the path was
    // planned, the next frame scans afresh from here.
    if (agent && agent->remainingDistance() <= agent->stoppingDistance) return true;
    // Also covers a bot without an agent, which has arrived once it is within 0.1 units of
    // nextPosition.
    dist = glm::distance(position, nextPosition);
    return dist <= 0.1f;
}
