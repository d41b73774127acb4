#include "fish/golden_fish_templates.h"

#include "data/template_catalog.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/object.h"
#include "fish/fish_look.h"
#include "fish/fish_template_parts.h"
#include "fish/fish_templates.h"
#include "fish/golden_fish.h"

#include <string>
#include <utility>

namespace GoldenFishTemplates {

namespace {

using engine::Object;
using namespace FishTemplateParts;
using Booster = GoldenFish::GoldenFishBooster;

// Each model's boon, by the golden fish's id.
constexpr std::pair<const char*, Booster> kBoosters[] = {
    {"goldenshield", Booster::Immortal10s},
    {"goldenrush", Booster::X2SpeedAndEnergy10s},
    {"goldenblade", Booster::IncreaseBlade50Percent10s},
};

// A golden fish is a small fish: the size of a bot at its first blade level.
constexpr float kScale = 1.0f;

Booster BoosterOf(const std::string& id) {
    for (const auto& [name, booster] : kBoosters)
        if (id == name) return booster;
    return Booster::None;
}

engine::Object* Build(const std::string& id, Object& parent) {
    Object* fish = Part("golden_" + id, &parent);
    auto* golden = fish->AddComponent<GoldenFish>();
    golden->boosterType = BoosterOf(id);
    Object* root = Part("Root", fish);
    Object* turned = Part("Renderer", root);
    turned->transform.localEulerAngles = {0, 0, 90};
    turned->transform.localScale = {kScale, kScale, 1};
    Object* body = FishTemplates::BuildBody("fish_" + id, turned);
    if (!body) return nullptr;
    golden->root = root;
    golden->fishRenderer = turned;
    golden->animator = body->GetComponentInChildren<engine::RigRenderer>(true);
    const FishLook& look = FishLook::Get();
    Object* sign = Part("Sign", fish);
    Sprite(*sign, look.arrowPicture, "Foreground", 10, look.markPixelsPerUnit);
    sign->SetActive(false);
    golden->SignTran = sign;
    return Finish(fish);
}

}  // namespace

// Each golden fish's model takes the place of its plain body: the asset table names
// the fish's art, and the pool builds this model from it.
void Register(TemplateCatalog& catalog) {
    for (const auto& [id, booster] : kBoosters) {
        std::string name = id;
        catalog.Register("fish_" + name, [name](Object& parent) { return Build(name, parent); });
    }
}

}  // namespace GoldenFishTemplates
