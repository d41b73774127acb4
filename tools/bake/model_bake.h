#pragma once
// The bake of a rigged model's folder (a fish_* or blade_* atlas): checks the
// folder's pictures against its rig.json, trims the parts to their visible pixels
// and adds the composed pictures the screens show: a fish's "img" (the whole fish
// at rest) and "icon" (a square thumbnail); a blade's "img" (model 1) and "img2"
// (model 2). Every failure is a std::runtime_error naming the file at fault.
#include "bake_sprite.h"

#include <string>
#include <vector>

namespace bake {

enum class ModelKind { Fish, Blade };

// The icon's side at data-scale 1, and the clear margin around the fish inside it.
constexpr int kIconSize = 192;
constexpr int kIconMargin = 10;
// Transparent pixels kept around a trimmed picture so its edge still fades out
// when filtered.
constexpr int kTrimMargin = 1;

void BakeModel(ModelKind kind, const std::string& rigPath, std::vector<BakeSprite>& sprites);

// Trims `s` to its visible pixels (plus kTrimMargin), recording where they sat.
void Trim(BakeSprite& s);

}  // namespace bake
