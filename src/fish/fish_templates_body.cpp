// The fish body models (rig, collider, mounts and effects), the heads and the
// result screens' copy of a fish.
#include "fish/fish_templates.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/fish_rig.h"
#include "engine/world/sprite_renderer.h"
#include "fish/blade.h"
#include "fish/fish_body.h"
#include "fish/fish_dragon_controller.h"
#include "fish/fish_look.h"
#include "fish/fish_renderer.h"
#include "fish/fish_template_parts.h"
#include "framework/names/tag_name.h"

namespace {

using engine::Object;
using namespace FishTemplateParts;

// A fish body model: its rig on a child (a body moves its own object to the
// "Player" layer, which a preview camera does not film), the collider, the mounts
// and the swim, rush and hit effects.
void AddModel(Object& body, const std::string& rigName, const char* childName, bool active) {
    // The model is a child made before the mounts and effects, and BuildBody finds it again by
    // childName, so the name must match the one looked up there.
    Object* model = Part(childName, &body);
    auto* rig = model->AddComponent<engine::RigRenderer>();
    rig->sortingLayer = "Fish";
    // SetRig can leave the renderer without a model, which is why BuildBody asks HasModel before
    // it reads the rig's radius or mounts.
    rig->SetRig(rigName);
    model->SetActive(active);
}

// Makes a named child at one of the rig's mount points. The child is made even when the rig has no
// such mount, so the later lookups by name still find an object to hang things on. The mount's
// coordinates are used unchanged as an offset from the body.
void Mount(Object& body, const char* name, const engine::RigRenderer& rig, const char* mount) {
    Object* m = Part(name, &body);
    if (auto at = rig.FindMount(mount)) m->transform.localPosition = {at->x, at->y, 0};
}

}  // namespace

namespace FishTemplates {

using namespace FishTemplateParts;

// Builds the model first, then the collider and mounts that are measured from its rig, then the
// effects that hang from those mounts. Returns null when the rig is unknown or has no model. The
// body is named after its rig, and CopyBody reads that name back to build the same fish again, so
// renaming the object would break the copy.
engine::Object* BuildBody(const std::string& rigName, engine::Object* parent) {
    if (!RigExists(rigName)) {
        engine::Log::Error("fish model {} is missing", rigName);
        return nullptr;
    }
    Object* body = Part(rigName, parent);
    body->tag = TagName::FishBody;
    body->layer = "Player";
    // A second rig with the same name and a "2" at the end marks a dragon: "fish_a" with "fish_a2"
    // present gets Model_lv1 and Model_lv3, while "fish_a" alone gets a single Model.
    bool dragon = RigExists(rigName + "2");
    AddModel(*body, rigName, dragon ? "Model_lv1" : "Model", true);
    auto* rig = body->Find(dragon ? "Model_lv1" : "Model")->GetComponent<engine::RigRenderer>();
    // Must come before Fish() is read for the radius. The half-built body is destroyed here so it
    // does not stay under the parent.
    if (!rig->HasModel()) {
        E().Destroy(body);
        return nullptr;
    }
    if (dragon) AddModel(*body, rigName + "2", "Model_lv3", false);

    auto* collider = body->AddComponent<engine::CircleCollider2D>();
    collider->isTrigger = false;
    // The rig's radius is in pixels: 50 pixels at 100 pixels per unit give a collider radius of
    // 0.5.
    collider->radius = rig->Fish()->radius / rig->pixelsPerUnit;
    auto* fishBody = body->AddComponent<FishBody>();
    fishBody->circleColli2D = collider;
    fishBody->skeletonAnim = rig;
    Mount(*body, "BladeParent", *rig, "blade");
    Mount(*body, "CrownParent", *rig, "crown");
    Mount(*body, "trail_Parent", *rig, "trail");
    // These references are set before the effects because the swim and rush bubbles are parented
    // to TrailParent and the sparks to BladeParent.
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
    // With no looping and a rate of zero, the single burst at time 0 is all that this effect
    // emits.
    sparks->looping = false;
    sparks->rateOverTime = 0;
    sparks->bursts = {{0, look.upgrade.burst}};
    sparks->shape = engine::ParticleShape::Circle;
    sparks->radius = 0.5f;
    fishBody->EffectBlade = horn;

    // The controller shares the blade and crown mounts with FishBody. The third-level mount
    // positions and radius are only stored here, since the body starts out on its first-level
    // model.
    if (dragon) {
        auto* evolve = body->AddComponent<FishDragonController>();
        evolve->fishDragon_lv1 = body->Find("Model_lv1");
        evolve->fishDragon_lv3 = body->Find("Model_lv3");
        evolve->blade_parent = fishBody->BladeParent;
        evolve->crown_parent = fishBody->CrownParent;
        auto* big = evolve->fishDragon_lv3->GetComponent<engine::RigRenderer>();
        // A second rig without a model does not fail the build: the stored third-level values then
        // keep the controller's defaults.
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

// The picture's name also becomes the object's name, and CopyBody passes that name back in to make
// the same head again.
engine::Object* BuildHead(const std::string& picture, engine::Object* parent) {
    Object* head = Part(picture, parent);
    auto* s = Sprite(*head, picture, "Fish", 0, FishLook::Get().headPixelsPerUnit);
    if (!s->Sprite()) {
        E().Destroy(head);
        return nullptr;
    }
    return Finish(head);
}

// Builds a second fish from names and levels instead of cloning objects. Null means there was no
// body to copy or its rig could not be built; a missing blade still gives a copy, only without
// one.
engine::Object* CopyBody(const FishRenderer& renderer, engine::Object* parent) {
    FishBody* body = renderer.fishBody.Get();
    if (!body) return nullptr;
    std::string rigName = body->GetObject().name;
    Object* copy = BuildBody(rigName, parent);
    if (!copy) return nullptr;
    auto* copyBody = copy->GetComponent<FishBody>();
    // BuildBody shows the first-level model, so an evolved dragon needs the swap. Both children
    // exist on the copy because it is built from the same rig name, which made the source a dragon
    // too.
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
    // Heads that are gone, or whose picture cannot be built, are skipped, so the copy's list can
    // be shorter than the source's.
    for (const auto& head : blade->headList)
        if (const Object* h = head.Get())
            if (Object* made = BuildHead(h->name, bladeCopy)) heads.emplace_back(made);
    copyBlade->SetListHead(std::move(heads));
    return copy;
}

}  // namespace FishTemplates
