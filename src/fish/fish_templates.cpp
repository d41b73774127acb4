#include "fish/fish_templates.h"

#include "data/blade_data.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/template_catalog.h"
#include "engine/animation/line_trail.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/world/sprite_renderer.h"
#include "fish/blade.h"
#include "fish/check_active_glow_blade.h"
#include "fish/fish_services.h"
#include "fish/fish_body.h"
#include "fish/fish_crown.h"
#include "fish/fish_dragon_controller.h"
#include "fish/fish_name.h"
#include "fish/fish_renderer.h"
#include "fish/fish_trail.h"
#include "fish/player_controller.h"
#include "fish/fish_look.h"
#include "framework/names/tag_name.h"

#include <algorithm>
#include <filesystem>

namespace {

using engine::Object;

engine::Engine& E() { return engine::Engine::Current(); }

Object* Part(const std::string& name, Object* parent) { return E().CreateUnderConstruction(name, parent); }

Object* Finish(Object* root) {
    E().FinishConstruction(root);
    return root;
}

bool RigExists(const std::string& rigName) {
    return std::filesystem::exists(E().ContentDir() + "/art/" + rigName + ".rig.json");
}

engine::SpriteRenderer* Sprite(Object& o, const std::string& picture, const char* layer, int order, float ppu) {
    auto* s = o.AddComponent<engine::SpriteRenderer>();
    s->sortingLayer = layer;
    s->orderInLayer = order;
    s->pixelsPerUnit = ppu;
    s->SetSprite(picture);
    return s;
}

engine::ParticleSystem* Bubbles(Object& o, const FishLook::Bubbles& look) {
    auto* p = o.AddComponent<engine::ParticleSystem>();
    p->sortingLayer = "Fish";
    p->orderInLayer = look.order;
    p->rateOverTime = look.rate;
    p->startLifetime = {look.lifetime * 0.7f, look.lifetime};
    p->startSpeed = {look.speed * 0.5f, look.speed};
    p->startSize = {look.size * 0.6f, look.size};
    p->shape = engine::ParticleShape::Cone;
    p->angle = look.spread;
    p->sizeOverLife = {1, 0.8f};
    p->colorOverLife = {{1, 1, 1, 0.9f}, {1, 1, 1, 0}};
    p->playOnAwake = false;
    p->SetSprite(look.picture);
    // Backwards from the tail.
    o.transform.localEulerAngles.z = 180;
    return p;
}

// A fish body model: its rig on a child (a body moves its own object to the
// "Player" layer, which a preview camera does not film), the collider, the mounts
// and the swim, rush and hit effects.
void AddModel(Object& body, const std::string& rigName, const char* childName, bool active) {
    Object* model = Part(childName, &body);
    auto* rig = model->AddComponent<engine::RigRenderer>();
    rig->sortingLayer = "Fish";
    rig->SetRig(rigName);
    model->SetActive(active);
}

void Mount(Object& body, const char* name, const engine::RigRenderer& rig, const char* mount) {
    Object* m = Part(name, &body);
    if (auto at = rig.FindMount(mount)) m->transform.localPosition = {at->x, at->y, 0};
}

}  // namespace

namespace FishTemplates {

engine::Object* BuildBody(const std::string& rigName, engine::Object* parent) {
    if (!RigExists(rigName)) {
        engine::Log::Error("fish model {} is missing", rigName);
        return nullptr;
    }
    Object* body = Part(rigName, parent);
    body->tag = TagName::FishBody;
    body->layer = "Player";
    bool dragon = RigExists(rigName + "2");
    AddModel(*body, rigName, dragon ? "Model_lv1" : "Model", true);
    auto* rig = body->Find(dragon ? "Model_lv1" : "Model")->GetComponent<engine::RigRenderer>();
    if (!rig->HasModel()) {
        E().Destroy(body);
        return nullptr;
    }
    if (dragon) AddModel(*body, rigName + "2", "Model_lv3", false);

    auto* collider = body->AddComponent<engine::CircleCollider2D>();
    collider->isTrigger = false;
    collider->radius = rig->Fish()->radius / rig->pixelsPerUnit;
    auto* fishBody = body->AddComponent<FishBody>();
    fishBody->circleColli2D = collider;
    fishBody->skeletonAnim = rig;
    Mount(*body, "BladeParent", *rig, "blade");
    Mount(*body, "CrownParent", *rig, "crown");
    Mount(*body, "trail_Parent", *rig, "trail");
    fishBody->BladeParent = body->Find("BladeParent");
    fishBody->CrownParent = body->Find("CrownParent");
    fishBody->TrailParent = body->Find("trail_Parent");

    const FishLook& look = FishLook::Get();
    Object* swim = Part("Effect_wave_slow", fishBody->TrailParent.Get());
    fishBody->EffectLow = Bubbles(*swim, look.swim);
    fishBody->EffectWaveSlow = swim;
    Object* fast = Part("Effect_wave_fast", fishBody->TrailParent.Get());
    Bubbles(*fast, look.rush)->playOnAwake = true;
    fishBody->EffectWaveFast = fast;
    Object* slash = Part("Effect_Slash", body);
    Sprite(*slash, look.slashPicture, "Effect", 0, look.slashPixelsPerUnit);
    fishBody->EffectSlash = slash;
    Object* horn = Part("EffectBlade", fishBody->BladeParent.Get());
    auto* sparks = Bubbles(*horn, look.upgrade);
    sparks->looping = false;
    sparks->rateOverTime = 0;
    sparks->bursts = {{0, look.upgrade.burst}};
    sparks->shape = engine::ParticleShape::Circle;
    sparks->radius = 0.5f;
    fishBody->EffectBlade = horn;

    if (dragon) {
        auto* evolve = body->AddComponent<FishDragonController>();
        evolve->fishDragon_lv1 = body->Find("Model_lv1");
        evolve->fishDragon_lv3 = body->Find("Model_lv3");
        evolve->blade_parent = fishBody->BladeParent;
        evolve->crown_parent = fishBody->CrownParent;
        auto* big = evolve->fishDragon_lv3->GetComponent<engine::RigRenderer>();
        if (big->HasModel()) {
            if (auto at = big->FindMount("blade")) evolve->lv3BladeParent = {at->x, at->y, 0};
            if (auto at = big->FindMount("crown")) evolve->lv3CrownParent = {at->x, at->y, 0};
            evolve->lv3ColliderRadius = big->Fish()->radius / big->pixelsPerUnit;
            evolve->lv3ColliderOffset = {0, 0};
        }
        Object* flash = Part("levelUp_Effect", body);
        auto* burst = Bubbles(*flash, look.upgrade);
        burst->shape = engine::ParticleShape::Circle;
        burst->radius = 1;
        burst->playOnAwake = true;
        flash->SetActive(false);
        evolve->levelUp_Effect = flash;
    }
    return Finish(body);
}

engine::Object* BuildHead(const std::string& picture, engine::Object* parent) {
    Object* head = Part(picture, parent);
    auto* s = Sprite(*head, picture, "Fish", 0, FishLook::Get().headPixelsPerUnit);
    if (!s->Sprite()) {
        E().Destroy(head);
        return nullptr;
    }
    return Finish(head);
}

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

engine::Object* BuildTrail(const std::string& stripPicture, engine::Object* parent) {
    const FishLook& look = FishLook::Get();
    Object* root = Part(stripPicture, parent);
    root->AddComponent<FishTrail>();
    auto* line = root->AddComponent<engine::LineTrail>();
    line->sortingLayer = "Fish";
    line->orderInLayer = look.trailOrder;
    line->time = look.trailTime;
    line->width = look.trailWidth;
    line->endWidthScale = 0.4f;
    line->startColor = {1, 1, 1, 0.9f};
    line->endColor = {1, 1, 1, 0};
    line->emitting = false;
    if (!line->SetSprite(stripPicture)) {
        E().Destroy(root);
        return nullptr;
    }
    Object* bubbles = Part("rush_bubbles", root);
    Bubbles(*bubbles, look.rush);
    return Finish(root);
}

engine::Object* BuildNameTag(engine::Object* parent) {
    engine::UiLibrary& library = engine::UiSystem::Get(E()).Library();
    Object* tag = library.InstantiateTemplate("FishNameTag", parent, false);
    if (!tag) {
        engine::Log::Error("FishNameTag: {}", library.LastErrors().empty() ? "missing" : library.LastErrors().front());
        return nullptr;
    }
    auto* name = tag->AddComponent<FishName>();
    (void)name;
    return tag;
}

engine::Object* BuildCrown(engine::Object* parent) {
    const FishLook& look = FishLook::Get();
    Object* root = Part("crown", parent);
    auto* crown = root->AddComponent<FishCrown>();
    for (int rank = 1; rank <= 3; ++rank) {
        Object* c = Part("crown_" + std::to_string(rank), root);
        Sprite(*c, look.crownPrefix + std::to_string(rank), "Fish", look.crownOrder, look.crownPixelsPerUnit);
        crown->crownList.emplace_back(c);
    }
    return Finish(root);
}

void AddFishParts(engine::Object& fish, bool isPlayer) {
    const FishLook& look = FishLook::Get();
    fish.AddComponent<engine::NavMeshAgent>();
    auto* renderer = fish.AddComponent<FishRenderer>();
    Object* root = Part("Root", &fish);
    Object* turned = Part("Renderer", root);
    turned->transform.localEulerAngles = {0, 0, 90};
    renderer->Root = root;
    renderer->Renderer = turned;

    Object* shield = Part("Shield", &fish);
    Sprite(*shield, look.shieldPicture, "Effect", 0, look.shieldPixelsPerUnit);
    shield->SetActive(false);
    Object* invincible = Part("ShieldInvincible", &fish);
    Sprite(*invincible, look.shieldInvinciblePicture, "Effect", 0, look.shieldPixelsPerUnit * 2);
    invincible->SetActive(false);
    Object* target = Part("Target", &fish);
    Sprite(*target, look.targetPicture, "Effect", 1, look.markPixelsPerUnit);
    target->transform.localPosition = {0, look.targetHeight, 0};
    target->SetActive(false);
    renderer->ShieldGo = shield;
    renderer->ShieldInvincibleGo = invincible;
    renderer->TargetGo = target;

    Object* sign = Part("Sign", &fish);
    Object* normal = Part("Normal", sign);
    Sprite(*normal, look.arrowPicture, "Foreground", 10, look.markPixelsPerUnit);
    Object* bounty = Part("Target", sign);
    Sprite(*bounty, look.arrowTargetPicture, "Foreground", 10, look.markPixelsPerUnit);
    bounty->SetActive(false);
    sign->SetActive(false);
    renderer->SignTran = sign;
    renderer->SignNormalGo = normal;
    renderer->SignTargetGo = bounty;

    // Bots look for fish by tag; one tag to an object, so the player has two markers.
    std::vector<const char*> markers{"Fish"};
    if (isPlayer) markers.push_back(TagName::Player);
    for (const char* tag : markers) {
        Object* marker = Part(std::string("Marker") + tag, &fish);
        marker->tag = tag;
        marker->layer = "Player";
        auto* circle = marker->AddComponent<engine::CircleCollider2D>();
        circle->radius = 1;
        circle->isTrigger = true;
    }
}

engine::Object* BuildPlayer(engine::Object* parent) {
    Object* fish = Part("Player", parent);
    fish->tag = TagName::Player;
    fish->AddComponent<PlayerController>();
    AddFishParts(*fish, true);
    return Finish(fish);
}

void Register(TemplateCatalog& catalog) {
    catalog.RegisterFamily("fish_", [](const std::string& id, Object& parent) {
        bool head = id.size() > 5 && id.compare(id.size() - 5, 5, "/head") == 0;
        return head ? BuildHead(id, &parent) : BuildBody(id, &parent);
    });
    catalog.RegisterFamily("blade_", [](const std::string& id, Object& parent) { return BuildBlade(id, &parent); });
    catalog.RegisterFamily("trail_", [](const std::string& id, Object& parent) { return BuildTrail(id, &parent); });
    catalog.Register("playerName", [](Object& parent) { return BuildNameTag(&parent); });
    catalog.Register("crown", [](Object& parent) { return BuildCrown(&parent); });
    catalog.Register("player", [](Object& parent) { return BuildPlayer(&parent); });
}

}  // namespace FishTemplates

namespace FishTemplates {

engine::Object* CopyBody(const FishRenderer& renderer, engine::Object* parent) {
    FishBody* body = renderer.fishBody.Get();
    if (!body) return nullptr;
    std::string rigName = body->GetObject().name;
    Object* copy = BuildBody(rigName, parent);
    if (!copy) return nullptr;
    auto* copyBody = copy->GetComponent<FishBody>();
    if (auto* dragon = body->GetObject().GetComponent<FishDragonController>(); dragon && dragon->IsEvolved()) {
        copy->Find("Model_lv1")->SetActive(false);
        copy->Find("Model_lv3")->SetActive(true);
    }
    const Blade* blade = renderer.blade.Get();
    if (!blade || !blade->bladeSprite) return copy;
    Object* bladeCopy = BuildBlade(blade->bladeSprite->RigName(), blade->bladeLevel, copyBody->BladeParent.Get());
    if (!bladeCopy) return copy;
    auto* copyBlade = bladeCopy->GetComponent<Blade>();
    copyBlade->bladeLevel = blade->bladeLevel;
    copyBlade->bladeMaxHead = blade->bladeMaxHead;
    copyBlade->isClone = true;
    copyBlade->headListCache = blade->headListCache;
    std::vector<engine::Ref<Object>> heads;
    for (const auto& head : blade->headList)
        if (const Object* h = head.Get())
            if (Object* made = BuildHead(h->name, bladeCopy)) heads.emplace_back(made);
    copyBlade->SetListHead(std::move(heads));
    return copy;
}

}  // namespace FishTemplates
