// The player's kills and death: collected heads, the floating points, sounds,
// haptics, first-kill and first-death analytics, the body copy for the result
// screens, the slow motion and the hand-off of the death to the match driver.
#include "fish/player_controller.h"

#include "app/audio/audio_controller.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/bot_manager.h"
#include "fish/find_manager.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "fish/golden_fish.h"
#include "fish/fish_templates.h"
#include "fish/snow_ball_base.h"
#include "framework/names/sound_name.h"
#include "framework/names/sound_name_custom.h"
#include "save/player_prefs_helper.h"
#include "services/analytics/analytic_service.h"

namespace {

// Keys of two stored flags: 0 reads as not happened yet, 1 as done. Both analytics methods below
// read both flags.
constexpr std::string_view kFirstKill = "isFirstKill";
constexpr std::string_view kFirstDie = "isFirstDie";

void Analytics(const std::string& name) {
    if (auto* service = FindManager<AnalyticService>()) service->LogEvent(name, ANALYTIC_MODULE::FIREBASE);
}

// Returns null for a sound without a clip name here, and CheckSound then plays nothing.
const char* CustomSoundName(ListSoundNameCustom sound) {
    switch (sound) {
        case ListSoundNameCustom::CinderSFX: return SoundNameCustom::CinderSFX;
        case ListSoundNameCustom::FrostbiteSFX: return SoundNameCustom::FrostbiteSFX;
        case ListSoundNameCustom::DragonbladeSFX: return SoundNameCustom::DragonbladeSFX;
        case ListSoundNameCustom::EngineswordSFX: return SoundNameCustom::EngineswordSFX;
        case ListSoundNameCustom::MjolnirSFX: return SoundNameCustom::MjolnirSFX;
        case ListSoundNameCustom::MoonsickleSFX: return SoundNameCustom::MoonsickleSFX;
        case ListSoundNameCustom::EnchantedSFX: return SoundNameCustom::EnchantedSFX;
        case ListSoundNameCustom::DemonSFX: return SoundNameCustom::DemonSFX;
        case ListSoundNameCustom::PlasmaSFX: return SoundNameCustom::PlasmaSFX;
        case ListSoundNameCustom::RivenSFX: return SoundNameCustom::RivenSFX;
        default: return nullptr;
    }
}

}  // namespace

void PlayerController::CheckSound(const std::string& bladeId) {
    GameConfigManager* config = FishServices::Config();
    const BladeData* shop = config ? config->FishDataConfig->GetBladeShopById(bladeId) : nullptr;
    // A missing config or an unknown blade counts as no custom sound, so the mode's default is
    // played: SoundKillSnow on the snowball map, the slash elsewhere.
    ListSoundNameCustom sound = shop ? shop->ShopData.CustomSound : ListSoundNameCustom::None;
    std::string clip;
    if (sound == ListSoundNameCustom::None)
        clip = FishMatch::Current().Mode() == MapMode::SnowBall ? SoundKillSnow : SoundName::FishSlash;
    else if (const char* custom = CustomSoundName(sound))
        clip = custom;
    if (clip.empty()) return;
    if (AudioController* audio = FindManager<AudioController>()) audio->PlaySFX(clip);
}

void PlayerController::UpdateKill(FishBehavior& fishKilled) {
    // The base runs first, so the kill count, combo and last point value passed on below already
    // include this kill.
    FishBehavior::UpdateKill(fishKilled);
    FishMatch& match = FishMatch::Current();
    if (CanUpdateManager()) {
        const std::string& asset = fishKilled.Data.FishData.AssetId;
        // Bosses are left out of the count by asset but do enter the ordered list: two ordinary
        // fish and one boss give counts adding up to 2 and a list of 3.
        if (!fishKilled.Data.IsBoss) listFishHeadCollected[asset] += 1;
        listHeadInOrder.push_back(asset);
        match.UpdatePlayerKill(CurKill, CurCombo);
        match.ShowKillPoint(lastPointFishKilled, fishKilled.GetObject().transform.localPosition);
        if (AudioController* audio = FindManager<AudioController>()) audio->HapticKill();
        CheckSound(bladeID);
        FirstKillAnalytics();
    }
    // The ruins map counts its fallen bosses at the bot spawner, online fish too.
    if (fishKilled.Data.IsBoss && match.Mode() == MapMode::Ruins) CountBossKill();
}

void PlayerController::CountBossKill() {
    BotManager* spawner = FindManager<BotManager>();
    // Without a spawner the kill goes uncounted.
    if (!spawner) return;
    spawner->killBossCount += 1;
    engine::Log::Info("kill count = {}", spawner->killBossCount);
}

// Sends its event once, guarded by the stored flag. The second event goes out only if no death has
// been stored yet.
void PlayerController::FirstKillAnalytics() {
    if (PlayerPrefsHelper::GetInt(kFirstKill) != 0) return;
    Analytics("d0_first_kill");
    PlayerPrefsHelper::SetInt(kFirstKill, 1);
    PlayerPrefsHelper::Save();
    if (PlayerPrefsHelper::GetInt(kFirstDie) == 0) Analytics("d0_first_kill_before_first_die");
}

// Whichever comes first decides which "before" event is sent. After a first death with no kill, a
// later first kill finds kFirstDie at 1 and sends only d0_first_kill.
void PlayerController::FirstDeathAnalytics() {
    if (PlayerPrefsHelper::GetInt(kFirstDie) != 0) return;
    PlayerPrefsHelper::SetInt(kFirstDie, 1);
    if (PlayerPrefsHelper::GetInt(kFirstKill) == 0) Analytics("d0_first_die_before_first_kill");
}

void PlayerController::CloneFish() {
    // The shield goes off before the copying so that it is not part of the picture, and the
    // previous copy is destroyed so that at most one is held.
    SetShieldActive(false);
    DestroyClone();
    if (!fishRenderer || !fishRenderer->fishBody) return;
    // The ball being rolled goes back to its pool first: the copy shows the fish alone.
    if (SnowBallBase* ball = CarriedSnowBall()) ball->ReturnToPool();
    engine::Object* copy = FishTemplates::CopyBody(*fishRenderer, GetObject().Parent());
    if (!copy) return;
    // The copy waits inactive at the parking spot, under the same parent as the fish, until it is
    // needed or DestroyClone removes it.
    copy->transform.localPosition = kClonePark;
    copy->SetActive(false);
    CloneFishBeforeKilled = copy;
}

void PlayerController::Killed(FishBehavior* Killer) {
    if (!CanUpdateManager()) return;
    FishMatch& match = FishMatch::Current();
    // Once the match is decided a death changes nothing: it must not end it twice.
    if (match.IsOutcomeDecided()) return;
    // The copy is taken before the base handles the death, so nothing the base does to the body
    // can show in it.
    CloneFish();
    FishBehavior::Killed(Killer);
    AudioController* audio = FindManager<AudioController>();
    if (audio) {
        // The stop comes before the death sound because it ends running effects such as the rush
        // sound; called afterwards, it could cut the new sound off.
        audio->StopSFX();
        audio->HapticDead();
        audio->PlaySFX(SoundName::FishDie);
    }
    // The killer may be gone already (a skill object outliving its fish): no sound then.
    if (Killer && Killer->IsAlive()) {
        if (match.Mode() == MapMode::SnowBall) {
            // The flags are tested from level 1 upwards and the first one set wins; with none set,
            // the level 1 sound is used.
            const char* clip = Killer->isUseBuffSnowLv1   ? SoundName::bladeKillLv1
                               : Killer->isUseBuffSnowLv2 ? SoundName::bladeKillLv2
                               : Killer->isUseBuffSnowLv3 ? SoundName::bladeKillLv3
                                                          : SoundName::bladeKillLv1;
            if (audio) audio->PlaySFX(clip);
        } else {
            // The sound belongs to the killer's blade, not to this fish's own bladeID.
            CheckSound(Killer->Data.BladeData.Id);
        }
    }
    FirstDeathAnalytics();
    DeathSlowMotion(Killer);
    // When a skill holds the death back, the sounds, the copy and the slow motion have already
    // happened; only the report of the loss is skipped, so the match goes on.
    if (isActiveBlockDead) {
        engine::Log::Info("wait for revive from skill");
        return;
    }
    match.Lose(true);
}

void PlayerController::DeathSlowMotion(FishBehavior* killer) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    float duration = tuning.TimeDeadAnim;
    float zoom = tuning.ZoomDeadFactor;
    // Only a living killer with a legendary weapon stretches the scene, and only while
    // turnOnCustomTime is set. With a duration of 2 and a multiple of 1.5 it lasts 3.
    if (killer && killer->IsAlive() && killer->Data.WeaponRate == ItemRate::Legend && turnOnCustomTime) {
        duration *= tuning.TimeDeadAnimMultiple;
        zoom *= tuning.ZoomDeadFactorMultiple;
    }
    FishMatch& match = FishMatch::Current();
    // Slowdown and zoom get the same duration, so a change to it must reach both calls.
    match.SlowdownWorld(duration, 0.05f);
    match.ZoomCamera(duration, zoom);
}

// The player's blade catches a live golden fish and takes the boon of its kind.
void PlayerController::OnCollideGoldenFish(GoldenFish& goldenFish) {
    // A golden fish that is already dead gives nothing, so a further touch of the blade cannot
    // earn a second boon.
    if (goldenFish.IsDead) return;
    goldenFish.Killed();
    switch (goldenFish.boosterType) {
        case GoldenFish::GoldenFishBooster::IncreaseBlade50Percent10s:
            RunPassiveSkill(SkillEnum::GainBlade50Percent10s, true);
            break;
        case GoldenFish::GoldenFishBooster::X2SpeedAndEnergy10s:
            RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, true);
            break;
        case GoldenFish::GoldenFishBooster::Immortal10s: RunPassiveSkill(SkillEnum::Immortal10s, true); break;
        case GoldenFish::GoldenFishBooster::None: break;
    }
    // Reached for the None kind as well: a catch without a boon is still felt and heard.
    if (AudioController* audio = FindManager<AudioController>()) audio->HapticKill();
    CheckSound(bladeID);
}
