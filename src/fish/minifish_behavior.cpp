/*
 * Builds a small companion fish and makes it follow a larger one. Build creates the objects; Init
 * or NewParent then ties the companion to a fish, improves that fish's skills and takes a place in
 * its list, which decides where and how tightly it follows. Each Update eases it towards a moving
 * point near a living fish, or between random spots around a dead one, and turns the model to
 * match. StopUpdate lets go of the fish and halts all this until the next Init.
 */
#include "fish/minifish_behavior.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/fish_template_parts.h"
#include "framework/utils/motion_math.h"
#include "framework/utils/utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The companion rigs are drawn small already: at their own size they are about
// half a fish.
constexpr float kModelScale = 1.0f;

// A triangle wave that climbs from 0 to length and falls back, repeating every 2 * length:
// PingPong(4, 3) is 3 - |4 - 3| = 2. fmod keeps the sign of v, so negative values are shifted into
// range first.
float PingPong(float v, float length) {
    float m = std::fmod(v, 2 * length);
    if (m < 0) m += 2 * length;
    return length - std::fabs(m - length);
}

// The square root spreads points evenly over the disc. Half the radius covers a quarter of the
// area and so gets a quarter of the draws; without the root, points would crowd the centre.
glm::vec2 InsideUnitCircle(engine::RandomStream& random) {
    float a = random.Range(0.0f, 6.2831853f);
    float r = std::sqrt(random.Range(0.0f, 1.0f));
    return {r * std::cos(a), r * std::sin(a)};
}

glm::vec2 Flat(glm::vec3 p) { return {p.x, p.y}; }

}  // namespace

// The id must begin with "minifish_", as that many characters are cut off to get the rig's name.
// Root takes the heading and FishBody below it the quarter turn and the mirroring, so the two do
// not disturb each other. Returns null when the rig is unknown or has no model.
engine::Object* MinifishBehavior::Build(const std::string& templateId, engine::Object& parent) {
    using namespace FishTemplateParts;
    // "minifish_fish_robotfish" swims with the rig "fish_robotfish".
    std::string rigName = templateId.substr(std::string("minifish_").size());
    if (!RigExists(rigName)) {
        engine::Log::Error("companion model {} is missing", rigName);
        return nullptr;
    }
    engine::Object* mini = Part(templateId, &parent);
    auto* behavior = mini->AddComponent<MinifishBehavior>();
    engine::Object* root = Part("Root", mini);
    engine::Object* body = Part("FishBody", root);
    body->transform.localScale = {kModelScale, kModelScale, 1};
    engine::Object* model = Part("Model", body);
    auto* rig = model->AddComponent<engine::RigRenderer>();
    rig->sortingLayer = "Fish";
    // Behind whatever is drawn at order 0 in the same layer.
    rig->orderInLayer = -5;
    rig->SetRig(rigName);
    if (!rig->HasModel()) {
        E().Destroy(mini);
        return nullptr;
    }
    behavior->Root = root;
    behavior->FishBody = body;
    return Finish(mini);
}

// Looks up the companion's record once and keeps its own copy for later calls. Without a record
// the id stays empty and Data keeps its default values.
void MinifishBehavior::Init(FishBehavior& fish, const std::string& id) {
    parent = &fish;
    if (!hasData) {
        GameConfigManager* config = FishServices::Config();
        const MiniFishData* record =
            config && config->FishDataConfig ? std::as_const(*config->FishDataConfig).GetMiniFishById(id) : nullptr;
        if (record) {
            Data = *record;
            hasData = true;
        }
    }
    MiniFishID = hasData ? Data.Id : std::string();
    rootAngles = {0, 0, 0};
    rendererAngles = {0, 0, 90};
    if (Root) Root->transform.localEulerAngles = rootAngles;
    if (FishBody) FishBody->transform.localEulerAngles = rendererAngles;
    velocity = {0, 0, 0};
    RandomPos = {0, 0};
    // Must come before SetSlot, which reads the index set here.
    ApplyBonus(fish);
    SetSlot();
    isInit = true;
}

// Velocity and heading are kept, so the companion glides over from where it is. isInit is left
// alone: after StopUpdate, only Init sets it moving again.
void MinifishBehavior::NewParent(FishBehavior& fish) {
    parent = &fish;
    RandomPos = {0, 0};
    ApplyBonus(fish);
    SetSlot();
}

void MinifishBehavior::StopUpdate() {
    isInit = false;
    parent.Reset();
}

void MinifishBehavior::SetPosition(glm::vec2 point) { GetObject().SetWorldPosition({point.x, point.y, 0}); }

// Treats the record's skills as a ladder. For levels A, B, C, a fish with none gains A, one with A
// has it replaced by B, and one with C keeps it. The companion joins the fish's list in every
// case, even with no levels.
void MinifishBehavior::ApplyBonus(FishBehavior& fish) {
    auto& skills = fish.Data.FishData.Skills;
    const auto& levels = Data.ListBonusSkills;
    int found = -1;
    for (std::size_t i = 0; i < levels.size() && found < 0; ++i)
        if (fish.HasSkill(levels[i])) found = static_cast<int>(i);
    const int last = static_cast<int>(levels.size()) - 1;
    if (found >= 0 && found == last) {
        engine::Log::Info("Is max level = {0} ?= {1}", found, last);
    } else if (found >= 0) {
        skills.erase(std::find(skills.begin(), skills.end(), levels[found]));
        // The next level exists because the branch above has already taken the last one.
        skills.push_back(levels[found + 1]);
    } else if (!levels.empty()) {
        skills.push_back(levels.front());
    }
    // Read before the companion is added, so the first one gets index 0.
    index = static_cast<int>(fish.ListMiniFish.size());
    fish.ListMiniFish.emplace_back(this);
}

// Companions form rows of three at -60, 0 and 60 degrees, and each further row follows 0.3 s more
// loosely. Index 0 gives 0.3 + 0.2 = 0.5 s; index 4 is the middle of the second row, with 0.6 +
// 0.4 = 1 s.
void MinifishBehavior::SetSlot() {
    float base = 0.2f;
    switch (index % 3) {
        case 0: offsetAngle = -60; base = 0.2f; break;
        case 1: offsetAngle = 0; base = 0.4f; break;
        default: offsetAngle = 60; base = 0.2f; break;
    }
    smoothTime = static_cast<float>(index / 3 + 1) * 0.3f + base;
}

void MinifishBehavior::Update() {
    FishBehavior* fish = parent.Get();
    if (!isInit || !fish) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    glm::vec2 here = Flat(GetObject().WorldPosition());
    glm::vec2 fishAt = fish->Position();
    glm::vec2 target;
    if (!fish->isDead) {
        // A companion of a living fish has no idle spot: the next death draws a new one.
        RandomPos = {0, 0};
        float t = static_cast<float>(GetEngine().Time().time);
        // The target lies behind the fish, swung round by the slot's angle. The added drift runs
        // from 0 to 1 across and from -1.5 to 1.5 up and down, with periods of 2 and 3 seconds, so
        // the path does not look like a plain back-and-forth.
        glm::vec2 dir = Utils::Rotate(fish->CurDirection, offsetAngle);
        target = fishAt - 1.5f * dir + glm::vec2(PingPong(t, 1), PingPong(2 * t, 3) - 1.5f);
    } else {
        // (0, 0) stands for no spot chosen yet. A new one is also drawn on coming within 0.2 of
        // the old, which keeps the companion wandering around the dead fish.
        if (RandomPos == glm::vec2(0, 0) || glm::distance(here, RandomPos) < 0.2f)
            RandomPos = fishAt + InsideUnitCircle(GetEngine().Random("cosmetic"));
        target = RandomPos;
    }
    glm::vec2 moving{velocity.x, velocity.y};
    // SmoothDamp updates the velocity it is given, so it is carried from frame to frame; starting
    // from zero each time would lose the easing.
    glm::vec2 next = motion::SmoothDamp(here, target, moving, smoothTime, dt);
    velocity = {moving.x, moving.y, 0};
    SetPosition(next);
    Face(next, target, dt);
}

void MinifishBehavior::Face(glm::vec2 from, glm::vec2 to, float dt) {
    glm::vec2 d = to - from;
    if (glm::length(d) < 0.00001f) d = {0, 0};
    float want = Utils::ToAngle(d);
    rootAngles.z = motion::TurnTowards(rootAngles.z, want, FishServices::GamePlay().RotateSpeed * dt);
    if (Root) Root->transform.localEulerAngles = rootAngles;
    // The art faces +x: a quarter turn to the heading's zero, mirrored about its
    // length while it swims leftwards so its back stays up.
    bool mirrored = motion::FacesLeft(rootAngles.z);
    // The 180 is kept only in this field. The transform below stays at a plain quarter turn and
    // shows the mirroring through the sign of its y scale.
    rendererAngles = {0, mirrored ? 180.0f : 0.0f, 90};
    if (FishBody) {
        FishBody->transform.localEulerAngles = {0, 0, 90};
        float sy = std::fabs(FishBody->transform.localScale.y);
        FishBody->transform.localScale.y = mirrored ? -sy : sy;
    }
}
