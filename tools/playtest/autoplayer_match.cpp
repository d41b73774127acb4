// The autoplay's play in a match: what it looks at, what it goes for, and how it
// picks each moment's heading and rush.
#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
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
constexpr std::array<float, 7> kMoments{0.06f, 0.12f, 0.2f, 0.3f, 0.5f, 0.75f, 1.0f};
// How long a fish takes to turn its blade right round (it turns at a steady rate).
constexpr float kTurnRoundSeconds = 0.25f;
// How much longer a blade must reach to win face to face, for what the eye misjudges.
constexpr float kClearMargin = 0.6f;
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

// A heading turned from one way towards another for a time, at the fish's steady turning rate.
glm::vec2 Turned(glm::vec2 from, glm::vec2 to, float t) {
    float a = std::atan2(from.y, from.x);
    float b = std::atan2(to.y, to.x);
    float d = std::remainder(b - a, kTwoPi);
    float most = 3.1415927f * t / kTurnRoundSeconds;
    a += std::clamp(d, -most, most);
    return {std::cos(a), std::sin(a)};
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
    WatchRuins(others);
    sight_.ForgetBefore(frame_ - 30);

    float energy = EnergyFraction(me);
    const SeenFish* prey = nullptr;
    std::optional<glm::vec2> goal = ChooseGoal(self, energy, others, prey);
    if (auto escape = RuinsEscape(self, others)) {
        goal = escape;
        prey = nullptr;
    }
    std::optional<glm::vec2> way;
    if (goal) way = WayTo(self.at, *goal);
    Move move = ChooseMove(self, me.WalkSpeed(), me.RushSpeed(), energy, others, way, prey);
    Steer(move.direction);
    Rush(move.rush);
    last_ = {self, others, prey ? "hunting" : wandering_ ? "roaming" : "eating", energy, move.rush, frame_, move.score};
}

void Autoplayer::WatchLife(const PlayerController& me, float clock) {
    if (Alive(me)) {
        alive_ = true;
        return;
    }
    if (!alive_ || !me.isDead) return;
    alive_ = false;
    ++deaths_;
    // The likeliest killer: the blade that was nearest its body at the last look,
    // carried on as it went for the frames since.
    const SeenFish& self = last_.self;
    float since = static_cast<float>(frame_ - last_.frame) / 60;
    const SeenFish* killer = nullptr;
    float nearest = std::numeric_limits<float>::max();
    int close = 0;
    for (const SeenFish& o : last_.others) {
        glm::vec2 at = o.at + o.velocity * since;
        float d = DistanceToSegment(self.at, at, at + o.heading * o.reach) - self.bodyRadius;
        close += glm::distance(o.at, self.at) < 12;
        if (d < nearest) {
            nearest = d;
            killer = &o;
        }
    }
    std::string by = "nobody it saw";
    if (killer) {
        glm::vec2 toIt = Unit(killer->at - self.at);
        float side = glm::dot(self.heading, toIt);
        by = fmt::format("{} ({}blade {} reach {:.1f}, {:.1f} away {}, {}, {}{:.0f} u/s)", killer->id,
                         killer->boss ? "boss, " : "", killer->bladeLevel, killer->reach,
                         glm::distance(killer->at, self.at), side > 0.5f ? "ahead" : side < -0.5f ? "behind" : "beside",
                         glm::dot(killer->heading, -toIt) > 0.7f ? "facing it" : "not facing it",
                         killer->rushing ? "rushing " : "", glm::length(killer->velocity));
    }
    engine::Log::Warn("autoplay: died {:.1f} s into play while {}{}, energy {:.0f}%, blade {} reach {:.1f}; by {}; "
                      "{} fish within 12",
                      clock, last_.doing, last_.rush ? " rushing" : "", 100 * last_.energy, self.bladeLevel,
                      self.reach, by, close);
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
    // A golden fish cannot fight back: worth a chase before any rival.
    if (auto golden = GoldenFishGoal(me.at, 30)) {
        prey = nullptr;
        return golden;
    }
    if (prey) {
        // Where it will be by the time I get there, as near as I can tell.
        float t = std::clamp(preyDistance / 12.0f, 0.0f, 1.0f);
        return prey->at + prey->velocity * t;
    }
    if (energy < 0.8f && NearestPickup(me.at, 15, others, food)) return food;
    wandering_ = true;
    return WanderPoint(me.at, others);
}

float Autoplayer::Clearance(const SeenFish& me, const std::vector<Moment>& path, const SeenFish& o) const {
    float worst = kSafe;
    float d = glm::distance(o.at, me.at);
    // A fish turns its blade round in about a quarter of a second, and needs a
    // moment more to notice me: until then it goes on as it goes, after that its
    // blade may swing to wherever I am within its reach, and it may come at me.
    float facing = glm::dot(o.heading, Unit(me.at - o.at, o.heading));
    float notice = o.boss || o.rushing ? 0.08f : 0.12f;
    float react = notice + kTurnRoundSeconds * 0.5f * (1 - facing);
    float speed = o.rushing || o.boss ? o.lungeSpeed : std::max(glm::length(o.velocity), 0.5f * o.lungeSpeed);
    // Face to face the longer blade wins, and only by a clear margin; from the
    // side or behind, whoever's blade gets there first.
    bool longer = me.reach > o.reach + kClearMargin;
    bool catchable = !o.shielded && !o.boss && (longer || facing < 0.3f);
    for (const Moment& m : path) {
        glm::vec2 on = o.at + o.velocity * m.t;
        float theirs = DistanceToSegment(m.at, on, on + o.heading * o.reach) - me.bodyRadius;
        float mine = DistanceToSegment(on, m.at, m.at + m.heading * me.reach) - o.bodyRadius;
        // My blade meets its body first, before it can turn on me: it is taken.
        bool takes = catchable && mine < 0.3f && mine < theirs - 0.3f;
        if (takes && m.t <= react + 0.05f) return kSafe + 2;
        float clearance = takes ? kSafe : theirs;
        if (d < kLungeRange && m.t > react) {
            // Turned on me: its body closes in, and its blade reaches all round.
            float lunge = m.t - react;
            glm::vec2 toMe = m.at - on;
            float gap = glm::length(toMe);
            glm::vec2 at = on + Unit(toMe) * std::min(speed * lunge, std::max(0.0f, gap - 0.5f));
            float swung = glm::distance(m.at, at) - o.reach - me.bodyRadius;
            bool outreach = !o.shielded && !o.boss && longer && glm::dot(m.heading, Unit(at - m.at)) > 0.9f;
            clearance = std::min(clearance, outreach ? kSafe : swung);
        }
        // Later moments are less sure, and count a little less.
        worst = std::min(worst, clearance + 0.8f * m.t);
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
        finishing = d < 9 && energy > 0.35f && (Outreaches(me, *prey) || fleeing);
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
            std::vector<Moment> path;
            float travel = 0;
            for (float t : kMoments) {
                travel = std::min(speed * t, std::max(0.0f, free - 0.6f));
                path.push_back({t, me.at + u * travel, Turned(me.heading, u, t)});
            }
            float worst = kSafe;
            bool strike = false;
            for (const SeenFish& o : others) {
                float c = Clearance(me, path, o);
                strike = strike || c > kSafe;
                worst = std::min(worst, c);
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
            float score = safety + progress + wall - rushCost + steady + (strike ? 4.0f : 0.0f);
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
