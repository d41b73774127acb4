/*
 * Turns gathered heads into blade levels. The counters live on the fish itself, so this class
 * holds only a reference and any other code that writes those fields affects it. After a kill,
 * GainHeadsOf has to run before CheckUpdateBlade, which compares the new count with the threshold
 * and spends it. Generated and restored heads take their own paths and leave out the level-up
 * calls. The numbers are kept even when the fish has no renderer, since only the drawing depends
 * on one.
 */
#include "fish/fish_blade_progress.h"

#include "data/bot_level_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/log.h"
#include "fish/fish_behavior.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"

#include <optional>

namespace {

// A random bot fish's asset, as a boss's three heads show.
std::string RandomBotAsset() {
    GameConfigManager* config = FishServices::Config();
    if (!config) return {};
    std::string id = config->BotLevelConfig->RandomBotId();
    // Before the spawner has drawn the match's bot lists, the match's pools know its fish.
    if (id.empty())
        if (GamePoolManager* pools = FishServices::Pools()) id = pools->GetRandomBotId();
    std::optional<FishData> fish = config->FishDataConfig->GetFishById(id);
    // An id that the fish table does not know is used as the asset name itself.
    return fish ? fish->AssetId : id;
}

}  // namespace

int FishBladeProgress::HeadsForNextLevel(int level) {
    switch (level) {
        case 1:
            return 4;
        case 2:
            return 6;
        case 3:
            return 0;
        default:
            // Kept apart from 0 because callers react differently: a negative answer is logged as
            // an error, while 0 quietly ends the upgrade.
            return -1;
    }
}

void FishBladeProgress::GainHeadsOf(FishBehavior& fishKilled) {
    if (fishKilled.Data.IsBoss) {
        // The three heads count at once. A level 1 blade with 2 heads goes to 5, which passes the
        // threshold of 4; CheckUpdateBlade then sets the count to 0 and the fifth head is not
        // carried over.
        fish_.CurFishNeedForUpgrade += 3;
        for (int i = 0; i < 3; ++i)
            if (fish_.fishRenderer) fish_.fishRenderer->AddHead(RandomBotAsset());
    } else {
        fish_.CurFishNeedForUpgrade += 1;
        if (fish_.fishRenderer) fish_.fishRenderer->AddHead(fishKilled.Data.FishData.AssetId);
    }
}

void FishBladeProgress::CheckUpdateBlade() {
    int need = HeadsForNextLevel(fish_.CurBladeLevel);
    if (need < 0) {
        engine::Log::Error("Unexpect curBlade: {}", fish_.CurBladeLevel);
        return;
    }
    // The test for 0 is needed at the top level: a count of 0 or more would satisfy a threshold of
    // 0 and push the blade to level 4, which HeadsForNextLevel does not know.
    if (need == 0 || fish_.CurFishNeedForUpgrade < need) return;
    fish_.CurFishNeedForUpgrade = 0;
    int level = fish_.CurBladeLevel + 1;
    // Stored before the calls below, so whatever reads CurBladeLevel during them sees the new
    // level.
    fish_.CurBladeLevel = level;
    if (fish_.fishRenderer) fish_.fishRenderer->CreateBlade(fish_.Data.BladeData.AssetId, level, true);
    fish_.UpgradeFishSword();
    fish_.UpdateBladeLevel(level);
}

void FishBladeProgress::AddGenerated(int numberOfHead) {
    // The level test reads the level the fish had when the heads began, so generated
    // heads raise one level at most.
    int startLevel = fish_.CurBladeLevel;
    // Fixed for the whole loop. From level 1 with no heads, 9 generated heads reach 4 twice: the
    // count returns to 0 both times, marked is set to 2 both times, and the fish ends at level 2
    // with a count of 1.
    int need = HeadsForNextLevel(startLevel);
    int marked = startLevel;
    GamePoolManager* pools = FishServices::Pools();
    for (int i = 0; i < numberOfHead; ++i) {
        fish_.CurKill += 1;
        fish_.CurFishNeedForUpgrade += 1;
        if (fish_.fishRenderer) fish_.fishRenderer->AddHead(pools ? pools->GetRandomBotId() : std::string());
        if (need < 0) {
            engine::Log::Error("Unexpect curBlade: {}", startLevel);
        } else if (need > 0 && fish_.CurFishNeedForUpgrade >= need) {
            fish_.CurFishNeedForUpgrade = 0;
            marked = startLevel + 1;
        }
    }
    // Awarded once per call, whatever the number of heads.
    fish_.UpdatePoint(FishServices::GamePlay().GetFishPointWhenGenerator());
    // The blade is rebuilt once after the loop, and only if the level changed.
    if (marked != fish_.CurBladeLevel) {
        fish_.CurBladeLevel = marked;
        if (fish_.fishRenderer) fish_.fishRenderer->CreateBlade(fish_.Data.BladeData.AssetId, marked, false);
    }
}

void FishBladeProgress::Restore(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade,
                                int curBladeLevel) {
    // The three numbers are taken as given, without a check against the threshold. The heads drawn
    // below do not add to them, so the saved count and the list must already agree.
    fish_.CurKill = curKill;
    fish_.CurFishNeedForUpgrade = curFishForUpdagrade;
    fish_.CurBladeLevel = curBladeLevel;
    if (!fish_.fishRenderer) return;
    fish_.fishRenderer->CreateBlade(fish_.Data.BladeData.AssetId, curBladeLevel, false);
    for (const std::string& head : listHead) fish_.fishRenderer->AddHead(head);
}

void FishBladeProgress::ReviveAndReset() {
    if (!fish_.isPlayer) return;
    // Once the match is won or lost a pending skill revive no longer brings the
    // player back: it would restart a match that has ended.
    if (FishBehavior::MatchOutcomeDecided()) return;
    FishMatch::Current().ReviveFromPassiveSkill();
    // Only progress toward the next level is lost; CurBladeLevel and CurKill stay as they were.
    fish_.CurFishNeedForUpgrade = 0;
    if (fish_.fishRenderer)
        fish_.fishRenderer->CreateBlade(fish_.Data.BladeData.AssetId, fish_.CurBladeLevel, false);
}
