// The skills of a blade level-up: the point factor, the camera, the body swap and
// the pantheon companion's combo; and the swap itself.
#include "data/bot_level_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/log.h"
#include "fish/bot_manager.h"
#include "fish/find_manager.h"
#include "fish/fish_behavior.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

#include <optional>

namespace {

// Swaps nested inside a swap: content whose locked fish carry the swap skill again
// would otherwise swap on and on in one level-up.
constexpr int kMostNestedSwaps = 3;

}  // namespace

// A case that breaks goes on to the cue at the end; a case that returns skips it, so a skill with
// no level-up effect stays silent.
void FishSkills::RunPassiveSkillWhenLevelUp(SkillEnum skill) {
    switch (skill) {
        case SkillEnum::GainScoreAfterLevelUp:
            fish_.CheckPercentPointOnBladeLevel(fish_.CurBladeLevel);
            break;
        case SkillEnum::TransformToLockedFishAtLevel2:
            if (fish_.CurBladeLevel != 2) return;
            // The cue comes before the swap, because the swap runs the new fish's skills, and
            // their cues would otherwise show first.
            FishSkillCue::Fired(fish_, skill);
            fish_.SwapFishBody();
            return;
        case SkillEnum::GainVisionPerLevelUp:
            fish_.CheckVisionOnBladeLevel(fish_.CurBladeLevel);
            break;
        case SkillEnum::MiniPantheonFish1:
            // A combo of 6 or more is left alone. Below that it is set to 4 with a fresh timer,
            // and UpdateCombo works from there.
            if (fish_.CurCombo >= 6) return;
            fish_.CurCombo = 4;
            fish_.timeCombo = 0;
            fish_.UpdateCombo();
            break;
        default:
            return;
    }
    FishSkillCue::Fired(fish_, skill);
}

void FishSkills::CheckPercentPointOnBladeLevel(int bladeLevel) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    switch (bladeLevel) {
        case 1: fish_.precentPoint = tuning.GainPercentPointLevel1; break;
        case 2: fish_.precentPoint = tuning.GainPercentPointLevel2; break;
        case 3: fish_.precentPoint = tuning.GainPercentPointLevel3; break;
        // Levels outside 1 to 3 keep the factor set last.
        default: break;
    }
}

void FishSkills::SwapFishBody() {
    // Counts the swaps in progress. Depths 0, 1 and 2 may swap, so three run inside one another
    // and a fourth returns with the fish unchanged.
    if (swapDepth_ >= kMostNestedSwaps) return;
    GameConfigManager* config = FishServices::Config();
    std::optional<FishData> record;
    if (config) {
        std::string id = config->BotLevelConfig->RandomFishIdLocked();
        // With no locked fish to pick, an ordinary bot's id is used.
        if (id.empty()) id = config->BotLevelConfig->RandomBotId();
        record = config->FishDataConfig->GetFishById(id);
    }
    if (!record) {
        engine::Log::Error("Null here");
        return;
    }
    // The record goes in first, since the energy and the body below are read from it.
    fish_.Data.FishData = *record;
    fish_.CurSpeed = fish_.WalkSpeed();
    fish_.CurEnergy = static_cast<float>(fish_.Data.FishData.MaxEnergy);
    if (fish_.fishRenderer) fish_.fishRenderer->ChangeBody(fish_.Data.FishData.AssetId);
    // Raised only around the two skill checks, where another swap can start, and lowered again so
    // that later level-ups begin at zero.
    ++swapDepth_;
    fish_.CheckPassiveSkillWhenLevelUp();
    fish_.CheckPassiveSkill();
    --swapDepth_;
}

void FishSkills::SpawnClone() {
    if (BotManager* spawner = FindManager<BotManager>()) spawner->CreateCloneBoss(fish_);
}
