// The fish's own object parts, the trail, name tag, crown and player models, and
// the registration of every fish template family.
#include "fish/fish_templates.h"

#include "data/template_catalog.h"
#include "engine/animation/line_trail.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/world/sprite_renderer.h"
#include "fish/fish_crown.h"
#include "fish/fish_look.h"
#include "fish/fish_name.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_renderer.h"
#include "fish/fish_template_parts.h"
#include "fish/fish_trail.h"
#include "fish/minifish_behavior.h"
#include "fish/golden_fish_templates.h"
#include "fish/player_controller.h"
#include "framework/names/tag_name.h"

namespace FishTemplates {

using engine::Object;
using namespace FishTemplateParts;

// The picture name also names the object. The line and its bubbles sit in one model, so they are
// pooled and moved together.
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
    // Starts switched off, so a trail just built draws nothing until it is told to.
    line->emitting = false;
    // Without its strip picture the trail is of no use, so the half-built root is destroyed and
    // the caller gets null. The bubbles are added only after this check.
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
        // Reports the library's first error, or just "missing" when it lists none.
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
    // Ranks run from 1 and go into the list in order, so the crown of rank 1 is at index 0 and
    // that of rank 3 at index 2. Changing the order would show the wrong crown.
    for (int rank = 1; rank <= 3; ++rank) {
        Object* c = Part("crown_" + std::to_string(rank), root);
        Sprite(*c, look.crownPrefix + std::to_string(rank), "Fish", look.crownOrder, look.crownPixelsPerUnit);
        crown->crownList.emplace_back(c);
    }
    return Finish(root);
}

// Builds the child objects and hands the renderer its references to them. The shields, the marks
// and the arrow start hidden, so a new fish shows none of them until they are switched on.
void AddFishParts(engine::Object& fish, bool isPlayer) {
    const FishLook& look = FishLook::Get();
    fish.AddComponent<engine::NavMeshAgent>();
    auto* renderer = fish.AddComponent<FishRenderer>();
    Object* root = Part("Root", &fish);
    Object* turned = Part("Renderer", root);
    // The quarter turn sits on the inner holder, which leaves the rotation of Root itself free for
    // steering the fish.
    turned->transform.localEulerAngles = {0, 0, 90};
    renderer->Root = root;
    renderer->Renderer = turned;

    Object* shield = Part("Shield", &fish);
    Sprite(*shield, look.shieldPicture, "Effect", 0, look.shieldPixelsPerUnit);
    shield->SetActive(false);
    Object* invincible = Part("ShieldInvincible", &fish);
    // Twice the pixels per unit draws the picture at half the size: 512 pixels at 100 per unit
    // span 5.12 units, at 200 only 2.56.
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
    // Only the bounty arrow is hidden inside the sign, so switching the sign on shows the normal
    // arrow by default.
    bounty->SetActive(false);
    sign->SetActive(false);
    renderer->SignTran = sign;
    renderer->SignNormalGo = normal;
    renderer->SignTargetGo = bounty;

    // Bots look for fish by tag; one tag to an object, so the player has two markers.
    std::vector<const char*> markers{"Fish"};
    // The player therefore carries both markers and is found by a search for any fish as well as
    // by one for the player.
    if (isPlayer) markers.push_back(TagName::Player);
    for (const char* tag : markers) {
        Object* marker = Part(std::string("Marker") + tag, &fish);
        marker->tag = tag;
        // Bots' markers go on this layer too; the tag is what tells the player's apart.
        marker->layer = "Player";
        auto* circle = marker->AddComponent<engine::CircleCollider2D>();
        circle->radius = 1;
        // A trigger reports overlaps without pushing anything, so the markers do not disturb
        // movement.
        circle->isTrigger = true;
    }
}

engine::Object* BuildPlayer(engine::Object* parent) {
    Object* fish = Part("Player", parent);
    // The fish object has the player tag as well as its marker child, so a search by this tag can
    // meet either.
    fish->tag = TagName::Player;
    fish->AddComponent<PlayerController>();
    AddFishParts(*fish, true);
    return Finish(fish);
}

void Register(TemplateCatalog& catalog) {
    // A family serves many ids with one builder, which gets the whole id and takes the rest of its
    // meaning from it.
    catalog.RegisterFamily("fish_", [](const std::string& id, Object& parent) {
        // The length test keeps the subtraction from wrapping round on a short id and asks for
        // something before the ending. "fish_shark/head" has 15 characters, so the last 5 are
        // compared from index 10 and it builds a head; "fish_shark" builds a body.
        bool head = id.size() > 5 && id.compare(id.size() - 5, 5, "/head") == 0;
        return head ? BuildHead(id, &parent) : BuildBody(id, &parent);
    });
    catalog.RegisterFamily("minifish_", [](const std::string& id, Object& parent) {
        return MinifishBehavior::Build(id, parent);
    });
    // Takes the overload that splits the id at its last slash: "blade_steel/2" becomes rig
    // "blade_steel" at level 2, and an id without a slash gives null.
    catalog.RegisterFamily("blade_", [](const std::string& id, Object& parent) { return BuildBlade(id, &parent); });
    // The id is itself the name of the strip picture, so it is passed on whole.
    catalog.RegisterFamily("trail_", [](const std::string& id, Object& parent) { return BuildTrail(id, &parent); });
    // From here on the ids are fixed names with one model each, so their builders need only the
    // parent.
    catalog.Register("playerName", [](Object& parent) { return BuildNameTag(&parent); });
    catalog.Register("crown", [](Object& parent) { return BuildCrown(&parent); });
    catalog.Register("player", [](Object& parent) { return BuildPlayer(&parent); });
    catalog.Register("skillCue", [](Object& parent) { return FishSkillCue::Build(&parent); });
    GoldenFishTemplates::Register(catalog);
}

}  // namespace FishTemplates
