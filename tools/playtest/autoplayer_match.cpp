// The autoplay's play in a match: what it looks at, what it goes for, and how it
// picks each moment's heading and rush.
#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"
#include "fish/find_manager.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/collectable.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace bladefin {
namespace {

// About what the screen shows around the fish, and the off-screen arrows a bit beyond.
constexpr float kSightRange = 36;
// Past this distance a fish is not expected to come at it within the next second.
constexpr float kLungeRange = 16;
// A clearance this large is as good as any.
constexpr float kSafe = 8;
// The moments of the next second at which a heading is judged.
constexpr std::array<float, 5> kMoments{0.15f, 0.3f, 0.5f, 0.75f, 1.0f};
constexpr float kTwoPi = 6.2831853f;

bool Alive(const FishBehavior& fish) {
    return fish.isInited && !fish.isDead && fish.GetObject().ActiveInHierarchy();
}

float EnergyFraction(const FishBehavior& fish) {
    float max = static_cast<float>(fish.Data.FishData.MaxEnergy);
    return max > 0 ? fish.CurEnergy / max : 0.0f;
}

glm::vec2 Unit(glm::vec2 v, glm::vec2 otherwise = {0, 0}) {
    float length = glm::length(v);
    return length > 1e-4f ? v / length : otherwise;
}

// My blade gets there first: its body is nearer my blade than mine is to its.
bool Outreaches(const SeenFish& me, const SeenFish& other) { return me.reach > other.reach + 0.4f; }

}  // namespace

void Autoplayer::PlayMatch(PlayerController& me) {
    auto manager = FindManager<GamePlayManager>();
    SeenFish self = sight_.Look(me, "0", frame_);
    std::vector<SeenFish> others;
    for (const auto& [id, ref] : manager->PlayerList.Entries()) {
        FishBehavior* other = ref.Get();
        if (!other || other == &me || !Alive(*other)) continue;
        if (glm::distance(other->Position(), self.at) > kSightRange) continue;
        others.push_back(sight_.Look(*other, id, frame_));
    }
    sight_.ForgetBefore(frame_ - 30);

    float energy = EnergyFraction(me);
    const SeenFish* prey = nullptr;
    std::optional<glm::vec2> goal = ChooseGoal(self, energy, others, prey);
    std::optional<glm::vec2> way;
    if (goal) way = WayTo(self.at, *goal);
    Move move = ChooseMove(self, me.WalkSpeed(), me.RushSpeed(), energy, others, way, prey);
    Steer(move.direction);
    Rush(move.rush);
}

std::optional<glm::vec2> Autoplayer::ChooseGoal(const SeenFish& me, float energy, const std::vector<SeenFish>& others,
                                                const SeenFish*& prey) {
    prey = nullptr;
    wandering_ = false;
    float bestCost = std::numeric_limits<float>::max();
    for (const SeenFish& o : others) {
        if (o.boss || o.shielded) continue;
        float d = glm::distance(o.at, me.at);
        if (d > 30) continue;
        bool facesMe = glm::dot(o.heading, Unit(me.at - o.at)) > 0.2f;
        bool outreach = Outreaches(me, o);
        // An equal or longer blade coming my way is no prey.
        if (facesMe && !outreach) continue;
        float cost = d + (outreach ? 0.0f : 4.0f) + 2.0f * static_cast<float>(o.bladeLevel - me.bladeLevel);
        if (cost < bestCost) {
            bestCost = cost;
            prey = &o;
        }
    }
    float preyDistance = prey ? glm::distance(prey->at, me.at) : std::numeric_limits<float>::max();
    glm::vec2 food;
    // Out of breath: eat first, unless the prey is nearly taken.
    if (energy < 0.3f && preyDistance > 6 && NearestPickup(me.at, 25, others, food)) return food;
    if (prey) {
        // Where it will be by the time I get there, as near as I can tell.
        float t = std::clamp(preyDistance / 12.0f, 0.0f, 1.0f);
        return prey->at + prey->velocity * t;
    }
    if (energy < 0.8f && NearestPickup(me.at, 15, others, food)) return food;
    wandering_ = true;
    return WanderPoint(me.at, others);
}

float Autoplayer::Clearance(const SeenFish& me, glm::vec2 at, glm::vec2 heading, float t, const SeenFish& o) const {
    glm::vec2 toMe = me.at - o.at;
    float d = glm::length(toMe);
    glm::vec2 dirToMe = Unit(toMe, o.heading);
    // Two futures of the other fish: it goes on as it goes, or it turns and comes
    // straight at where it sees me now (turning round takes it a moment).
    struct Future {
        glm::vec2 at, heading;
    };
    std::array<Future, 2> futures{Future{o.at + o.velocity * t, o.heading}, Future{o.at + o.velocity * t, o.heading}};
    int count = 1;
    if (d < kLungeRange) {
        float turn = (1 - glm::dot(o.heading, dirToMe)) * 0.3f;
        float lunge = t - turn;
        if (lunge > 0) {
            float speed = o.rushing || o.boss ? o.lungeSpeed : 0.75f * o.lungeSpeed;
            futures[1] = {o.at + dirToMe * std::min(speed * lunge, std::max(0.0f, d - 0.5f)), dirToMe};
            count = 2;
        }
    }
    float worst = kSafe;
    for (int i = 0; i < count; ++i) {
        const Future& f = futures[static_cast<std::size_t>(i)];
        float theirs = DistanceToSegment(at, f.at, f.at + f.heading * o.reach) - me.bodyRadius;
        float mine = DistanceToSegment(f.at, at, at + heading * me.reach) - o.bodyRadius;
        // Where my blade meets its body first, it is the one in danger.
        bool iWin = !o.shielded && !o.boss && mine < theirs - 0.5f && mine < 1.0f;
        worst = std::min(worst, iWin ? kSafe : theirs);
    }
    // The boss is given a wide berth: bots never take it on, and nor do I.
    return o.boss ? worst - 2.5f : worst;
}

Autoplayer::Move Autoplayer::ChooseMove(const SeenFish& me, float walk, float rush, float energy,
                                        const std::vector<SeenFish>& others, std::optional<glm::vec2> goalWay,
                                        const SeenFish* prey) {
    glm::vec2 goalDir = goalWay ? Unit(*goalWay) : glm::vec2(0, 0);
    bool canRush = me.rushing ? energy > 0.02f : energy > 0.15f;
    // Rushing in to finish a chase: close, and my blade gets there first or it swims off.
    bool finishing = false;
    if (prey) {
        float d = glm::distance(prey->at, me.at);
        bool fleeing = glm::dot(prey->heading, Unit(prey->at - me.at)) > 0.3f;
        finishing = d < 9 && energy > 0.25f && (Outreaches(me, *prey) || fleeing);
    }
    std::vector<glm::vec2> headings;
    for (int i = 0; i < 16; ++i) {
        float angle = kTwoPi * static_cast<float>(i) / 16;
        headings.emplace_back(std::cos(angle), std::sin(angle));
    }
    if (glm::length(goalDir) > 0) headings.push_back(goalDir);
    headings.push_back(me.heading);

    Move best;
    best.score = -std::numeric_limits<float>::max();
    for (glm::vec2 u : headings) {
        for (bool rushing : {false, true}) {
            if (rushing && !canRush) continue;
            float speed = rushing ? rush : walk;
            float free = FreeWater(me.at, u, speed + 2);
            float worst = kSafe;
            float travel = 0;
            for (float t : kMoments) {
                travel = std::min(speed * t, std::max(0.0f, free - 0.6f));
                glm::vec2 q = me.at + u * travel;
                glm::vec2 h = t < 0.2f ? me.heading : u;
                // Later moments are less sure, and count a little less.
                for (const SeenFish& o : others) worst = std::min(worst, Clearance(me, q, h, t, o) + 0.8f * t);
            }
            float safety = worst >= 3 ? 0 : worst >= 0 ? -(3 - worst) * 6 : -18 + 30 * worst;
            // Rushing only to get somewhere sooner wastes the energy a chase or an
            // escape will want, so outside those it makes no more way than a swim.
            float progress = glm::dot(u, goalDir) * (rushing && !finishing ? std::min(travel, walk) : travel);
            float wall = free < 1.5f ? -8.0f : free < speed * 0.6f ? -3.0f : 0.0f;
            float rushCost = rushing ? (finishing ? -2.0f : 3.5f) : 0.0f;
            // In danger, keeping a straight course counts for nothing, and open
            // water somewhere for little: the way out comes first.
            bool danger = worst < 3;
            if (danger && wandering_) progress *= 0.3f;
            float steady = danger ? 0.0f : 0.5f * glm::dot(u, me.heading);
            float score = safety + progress + wall - rushCost + steady;
            if (score > best.score) best = {u, rushing, score};
        }
    }
    return best;
}

glm::vec2 Autoplayer::WayTo(glm::vec2 from, glm::vec2 to) const {
    engine::NavMesh* mesh = engine::NavMesh::Current();
    engine::NavPath path;
    if (mesh && mesh->CalculatePath(from, to, path))
        for (glm::vec2 corner : path.corners)
            if (glm::distance(corner, from) > 0.75f) return corner - from;
    return to - from;
}

float Autoplayer::FreeWater(glm::vec2 from, glm::vec2 direction, float upTo) const {
    engine::NavMesh* mesh = engine::NavMesh::Current();
    engine::NavMeshHit hit;
    if (mesh && mesh->Raycast(from, from + direction * upTo, hit)) return hit.distance;
    return upTo;
}

glm::vec2 Autoplayer::WanderPoint(glm::vec2 from, const std::vector<SeenFish>& others) {
    auto arena = FindManager<EnvironmentManager>();
    if (!wander_ || frame_ >= wanderUntil_ || glm::distance(*wander_, from) < 3) {
        auto& random = world_.GetEngine().Random("autoplay");
        float minX = arena ? arena->MinXBound() + 8 : -30, maxX = arena ? arena->MaxXBound() - 8 : 30;
        float minY = arena ? arena->MinYBound() + 8 : -20, maxY = arena ? arena->MaxYBound() - 8 : 20;
        // Of a few places, the one furthest from the boss and the big blades.
        float bestRoom = -1;
        for (int i = 0; i < 4; ++i) {
            glm::vec2 p(random.Range(minX, maxX), random.Range(minY, maxY));
            float room = 40;
            for (const SeenFish& o : others)
                if (o.boss || o.bladeLevel > 1) room = std::min(room, glm::distance(p, o.at));
            if (room > bestRoom) {
                bestRoom = room;
                wander_ = p;
            }
        }
        wanderUntil_ = frame_ + 60 * 6;
    }
    return *wander_;
}

bool Autoplayer::NearestPickup(glm::vec2 from, float within, const std::vector<SeenFish>& others,
                               glm::vec2& out) const {
    float best = within;
    bool found = false;
    for (Collectable* pickup : world_.GetEngine().FindComponents<Collectable>()) {
        if (!pickup->CanCatch() || !pickup->GetObject().ActiveInHierarchy()) continue;
        glm::vec2 p(pickup->GetObject().WorldPosition());
        float d = glm::distance(p, from);
        if (d >= best) continue;
        // Food under someone else's blade is not worth it.
        bool guarded = std::any_of(others.begin(), others.end(),
                                   [&](const SeenFish& o) { return glm::distance(o.TipAfter(0.5f), p) < 3; });
        if (guarded) continue;
        best = d;
        out = p;
        found = true;
    }
    return found;
}

glm::vec2 Autoplayer::AwayFromEdges(glm::vec2 at) const {
    auto arena = FindManager<EnvironmentManager>();
    if (!arena) return {0, 0};
    const float margin = 6;
    glm::vec2 push{0, 0};
    push.x += std::max(0.0f, arena->MinXBound() + margin - at.x) - std::max(0.0f, at.x - (arena->MaxXBound() - margin));
    push.y += std::max(0.0f, arena->MinYBound() + margin - at.y) - std::max(0.0f, at.y - (arena->MaxYBound() - margin));
    return push / margin;
}

}  // namespace bladefin
