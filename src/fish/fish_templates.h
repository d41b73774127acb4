#pragma once
// The arena fish's pooled models, built from the content: a body from a fish's rig
// ("fish_shark"), a head picture ("fish_shark/head"), a blade model of a level
// ("blade_steel/2"), a trail ("trail_skull/strip"), the name tag ("playerName"), the
// crown ("crown") and the player's fish ("player"), registered in the pools'
// template catalog; the fish object parts also serve the bots' own template.
#include <string>

namespace engine {
class Object;
}
class FishRenderer;
class TemplateCatalog;

namespace FishTemplates {

// Registers the fish, head, blade and trail families, the tag, crown and player.
void Register(TemplateCatalog& catalog);

// Each builds a new object under parent, or null (logged) when its art is missing.
engine::Object* BuildBody(const std::string& rigName, engine::Object* parent);
engine::Object* BuildHead(const std::string& picture, engine::Object* parent);
// A blade's model of one level, by "blade_<id>/<level>" or the rig and level.
engine::Object* BuildBlade(const std::string& templateId, engine::Object* parent);
engine::Object* BuildBlade(const std::string& rigName, int level, engine::Object* parent);
engine::Object* BuildTrail(const std::string& stripPicture, engine::Object* parent);
engine::Object* BuildNameTag(engine::Object* parent);
engine::Object* BuildCrown(engine::Object* parent);
// The player's fish object with all its parts (its body, blade and trail come
// from the pools at set-up).
engine::Object* BuildPlayer(engine::Object* parent);

// Adds to a fish's own object what every arena fish has beside its controller: the
// navigation agent, the renderer with its turning and mirrored holders, shields,
// bounty mark, off-screen arrow and the marker colliders that bots look for.
// Call it on an object under construction, after adding the controller.
void AddFishParts(engine::Object& fish, bool isPlayer);

// A copy of a renderer's body with its blade and heads, built anew (not pooled),
// under parent and inactive: the picture the result screens show.
engine::Object* CopyBody(const FishRenderer& renderer, engine::Object* parent);

}  // namespace FishTemplates
