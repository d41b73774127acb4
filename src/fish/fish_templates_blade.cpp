// The blade models of each level: the rig, the cutting box, the snowball spot and
// the glow of a relic skill's blade.
#include "fish/fish_templates.h"

#include "data/blade_data.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/blade_rig.h"
#include "engine/world/sprite_renderer.h"
#include "fish/blade.h"
#include "fish/check_active_glow_blade.h"
#include "fish/fish_look.h"
#include "fish/fish_services.h"
#include "fish/fish_template_parts.h"

#include <cstdlib>

namespace FishTemplates {

using engine::Object;
using namespace FishTemplateParts;

engine::Object* BuildBlade(const std::string& templateId, engine::Object* parent) {
    std::size_t slash = templateId.rfind('/');
    if (slash == std::string::npos) return nullptr;
    int level = std::atoi(templateId.c_str() + slash + 1);
    return BuildBlade(templateId.substr(0, slash), level, parent);
}

namespace {

// The relic skill a blade model carries, by its rig ("blade_demon"); none without tables.
SkillsBladeEnum BladeSkill(const std::string& rigName) {
    GameConfigManager* config = FishServices::Config();
    if (!config || !config->FishDataConfig || rigName.rfind("blade_", 0) != 0) return SkillsBladeEnum::None;
    const BladeData* data = config->FishDataConfig->GetBladeShopById(rigName.substr(6));
    return data && data->skillInfo ? data->skillInfo->skill : SkillsBladeEnum::None;
}

glm::vec4 SkillTint(SkillsBladeEnum skill) {
    switch (skill) {
        case SkillsBladeEnum::DemonBlood: return {1.0f, 0.25f, 0.2f, 0.8f};
        case SkillsBladeEnum::CircleOfDeath: return {1.0f, 0.6f, 0.2f, 0.8f};
        case SkillsBladeEnum::DragonBless: return {0.4f, 1.0f, 0.5f, 0.8f};
        case SkillsBladeEnum::EngineHeart: return {1.0f, 0.85f, 0.3f, 0.8f};
        case SkillsBladeEnum::PlasmaStrike: return {0.45f, 0.75f, 1.0f, 0.8f};
        default: return {1, 1, 1, 0.8f};
    }
}

// A blade with a relic skill glows along its length, behind the blade, and keeps
// sparks ready for the skill's activation.
void AddSkillGlow(Object& root, const std::string& rigName, glm::vec2 grip, glm::vec2 tip, int bladeOrder) {
    SkillsBladeEnum skill = BladeSkill(rigName);
    if (skill == SkillsBladeEnum::None) return;
    glm::vec4 tint = SkillTint(skill);
    Object* glow = Part("glowBlade", &root);
    auto* picture = glow->AddComponent<engine::SpriteRenderer>();
    picture->sortingLayer = "Fish";
    picture->orderInLayer = bladeOrder - 1;
    picture->color = tint;
    if (!picture->SetSprite("arena_common/blade_glow")) {
        E().Destroy(glow);
        return;
    }
    float length = tip.x - grip.x;
    glow->transform.localPosition = {grip.x + length * 0.5f, grip.y, 0};
    // The picture is 2.56 by 0.64 units; it reaches a little past both ends.
    glow->transform.localScale = {length * 1.25f / 2.56f, 1, 1};
    // The holder is what a skill may move (the demon's flames rise from the body).
    Object* sparksHolder = Part("particle", &root);
    sparksHolder->transform.localPosition = {grip.x + length * 0.5f, grip.y, 0};
    auto* sparks = Part("sparks", sparksHolder)->AddComponent<engine::ParticleSystem>();
    sparks->sortingLayer = "Effect";
    // One burst per activation of the skill.
    sparks->playOnAwake = false;
    sparks->looping = false;
    sparks->duration = 0.8f;
    sparks->rateOverTime = 0;
    sparks->bursts = {{0, 18}};
    sparks->startLifetime = {0.4f, 0.8f};
    sparks->startSpeed = {0.5f, 1.5f};
    sparks->startSize = {0.12f, 0.25f};
    sparks->radius = std::max(0.1f, length * 0.5f);
    sparks->startColor = tint;
    sparks->startColor2 = {1, 1, 1, 1};
    sparks->sizeOverLife = {1, 0.3f};
    sparks->colorOverLife = {{1, 1, 1, 1}, {1, 1, 1, 0}};
    sparks->SetSprite("arena_common/spark");
    auto* check = root.AddComponent<CheckActiveGlowBlade>();
    check->glowBlade = glow;
    check->particle = sparks;
}

}  // namespace

engine::Object* BuildBlade(const std::string& rigName, int level, engine::Object* parent) {
    Object* root = Part(rigName + "_" + std::to_string(level), parent);
    auto* rig = root->AddComponent<engine::RigRenderer>();
    rig->sortingLayer = "Fish";
    rig->orderInLayer = FishLook::Get().bladeOrder;
    if (!rig->SetBlade(rigName, level)) {
        E().Destroy(root);
        return nullptr;
    }
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    glm::vec2 grip = rig->Mount("grip"), tip = rig->Mount("tip");
    float length = tip.x - grip.x;
    box->size = {length, FishLook::Get().bladeThickness};
    box->offset = {grip.x + length * 0.5f, grip.y};
    auto* blade = root->AddComponent<Blade>();
    blade->Box2D = box;
    blade->bladeSprite = rig;
    blade->bladeLevel = level;
    Object* snow = Part("posSpawnSnowBall", root);
    snow->transform.localPosition = {tip.x, tip.y, 0};
    blade->posSpawnSnowBall = snow;
    AddSkillGlow(*root, rigName, grip, tip, rig->orderInLayer);
    return Finish(root);
}

}  // namespace FishTemplates
