#pragma once
// The golden fish models, in the place of "fish_<id>" for each golden fish: the
// fish's body from its art, turned to its heading and mirrored, its boon, and its
// off-screen arrow.
class TemplateCatalog;

namespace GoldenFishTemplates {

void Register(TemplateCatalog& catalog);

}  // namespace GoldenFishTemplates
