/*
 * Shows a short badge and plays a sound when a fish's skill fires or hits it. Fired and Hit count
 * the event, pick a look from the skill, and pass it to a shared helper that limits repeats, plays
 * the sound and takes a badge from the pool. The badge then runs on its own: it follows the fish,
 * pops, fades and returns itself to the pool. Build makes the object with the three sprites that
 * the badge fills in.
 */
#include "fish/fish_skill_cue.h"

#include "app/audio/audio_controller.h"  // layering: a skill's sound plays through the game's audio
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/sprites.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sorting_layers.h"
#include "engine/world/sprite_renderer.h"
#include "fish/find_manager.h"
#include "fish/fish_behavior.h"
#include "fish/fish_match.h"
#include "fish/fish_services.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kPool = "skillCue";
constexpr int kPoolSize = 8;
// Seconds a badge lives, pops in and fades out; how long a fish rests before it
// shows the same skill again.
constexpr float kLife = 1.1f, kPop = 0.18f, kFade = 0.4f;
// Longer than kLife, so while the match runs a badge has gone before the same skill can show again
// on that fish.
constexpr float kRest = 1.5f;

using Look = FishSkillCue::Look;

// Badges by moment, sounds by kind.
constexpr std::string_view kSetUp = "skillfx/b_setup", kKill = "skillfx/b_kill",
                           kFeed = "skillfx/b_feed", kRush = "skillfx/b_rush",
                           kLevel = "skillfx/b_level", kGuard = "skillfx/b_guard",
                           kMate = "skillfx/b_mate", kHit = "skillfx/b_hit";
constexpr std::string_view sShield = "skillShield", sSpeed = "skillSpeed", sGrow = "skillGrow",
                           sShrink = "skillShrink", sShoot = "skillShoot", sClone = "skillClone",
                           sEnergy = "skillEnergy", sPower = "skillPower", sRevive = "skillRevive",
                           sSlow = "skillSlow";

bool OnScreen(glm::vec2 at) {
    // Without a main camera everything counts as off screen, which leaves only the player's own
    // cues to be heard.
    engine::Camera2D* camera = engine::Camera2D::Main();
    return camera && camera->ViewRect().Contains(at);
}

void Show(FishBehavior& fish, const Look& look, SkillEnum skill) {
    if (!fish.IsAlive()) return;
    float now = static_cast<float>(fish.GetEngine().Time().time);
    // Taken before the sound and the badge, so a skill still resting gives neither. A dead fish
    // returns earlier and uses up no turn.
    if (!fish.Skills().TakeCueTurn(skill, now, kRest)) return;
    // The player's own skills are heard wherever the fish is. Other fish are heard only inside the
    // view, and at a lower volume.
    bool heard = fish.isPlayer || OnScreen(fish.Position());
    if (heard)
        if (AudioController* audio = FindManager<AudioController>())
            audio->PlaySFX(std::string(look.sound), fish.isPlayer ? 0.8f : 0.45f, false, 0.12f);
    GamePoolManager* pools = FishServices::Pools();
    if (!pools) return;
    ObjectPoolRegistry& registry = pools->Registry();
    // The pool is registered on first use, so a match in which no skill fires does not create it.
    if (!registry.HasPool(kPool)) registry.AddPool(kPool, kPool, kPoolSize);
    engine::Object* made = pools->GetEffectPooledObject(kPool, false);
    if (!made) return;
    auto* badge = made->GetComponent<SkillCueBadge>();
    if (!badge) return;
    // The badge becomes a sibling of the fish and not its child, so the fish's turning and scale
    // do not distort it.
    made->SetParent(fish.GetObject().Parent());
    made->SetActive(true);
    // The slot is taken only once a badge exists, so failed attempts leave no gaps in the row.
    badge->Show(fish, look, fish.Skills().NextCueSlot(now));
}

}  // namespace

namespace FishSkillCue {

// Each entry gives the glyph, the badge for the moment, the number of pips and the sound.
// MiniRobotFish2, for example, has the shield glyph on the mate badge with two pips and the shield
// sound.
Look LookOf(SkillEnum skill) {
    using S = SkillEnum;
    // There is no default case, which lets a compiler with switch warnings point out a new skill
    // that has no look yet.
    switch (skill) {
        case S::EncreaseDoubleEnergyGetShushi: return {"skillfx/sushi", kSetUp, 0, sEnergy};
        case S::Immortal10s: return {"skillfx/shield", kSetUp, 0, sShield};
        case S::StartWith3Horn: return {"skillfx/horns", kSetUp, 0, sPower};
        case S::Energy9PointsAddittional: return {"skillfx/bolt", kSetUp, 0, sEnergy};
        case S::Gain4sShieldPerKill: return {"skillfx/shield", kKill, 0, sShield};
        case S::RushSpawnDart: return {"skillfx/dart", kRush, 0, sShoot};
        case S::FireDartPerKill: return {"skillfx/dart", kKill, 0, sShoot};
        case S::ExpandPerKill: return {"skillfx/grow", kKill, 0, sGrow};
        case S::RushSpawnInk: return {"skillfx/ink", kRush, 0, sShoot};
        case S::NoStaminaComsume: return {"skillfx/forever", kSetUp, 0, sEnergy};
        case S::ExpandAtBegin: return {"skillfx/grow", kSetUp, 0, sGrow};
        case S::GainSizeAfterEatAlgaes: return {"skillfx/grow", kFeed, 0, sGrow};
        case S::GainSpeedAfterEatAlgaes: return {"skillfx/speed", kFeed, 0, sSpeed};
        case S::GainSizeAfterKillEnemies: return {"skillfx/grow", kKill, 0, sGrow};
        case S::ResetSizeAfterKillEnemies: return {"skillfx/shrink", kKill, 0, sShrink};
        // One pip sets this apart from Gain4sShieldPerKill, which has the same glyph, badge and
        // sound; GainShieldAfterKillEnemies_2 shows two.
        case S::GainShieldAfterKillEnemies: return {"skillfx/shield", kKill, 1, sShield};
        case S::GainShieldAfterKillBoss: return {"skillfx/crown", kKill, 0, sShield};
        case S::GainSpeedRushWhenFullEnergy: return {"skillfx/bolt", kRush, 0, sSpeed};
        case S::GainShieldAfterKillEnemies_2: return {"skillfx/shield", kKill, 2, sShield};
        case S::ReviveOncePerGame: return {"skillfx/heart", kGuard, 0, sRevive};
        case S::GainSpeedAfterEatSushi: return {"skillfx/speed", kFeed, 1, sSpeed};
        case S::RushSpawnChillyWave: return {"skillfx/snow", kRush, 0, sShoot};
        case S::RushSpawnClone: return {"skillfx/clone", kRush, 0, sClone};
        case S::FishClonePassive: return {"skillfx/clone", kSetUp, 0, sClone};
        case S::RushSpawnTrailBuffSpeed: return {"skillfx/trail", kRush, 0, sShoot};
        case S::GainScoreAfterLevelUp: return {"skillfx/star", kLevel, 0, sPower};
        case S::GainVacuumAlgae: return {"skillfx/magnet", kSetUp, 0, sPower};
        case S::GainFrontShield: return {"skillfx/guard", kGuard, 0, sShield};
        case S::TransformToLockedFishAtLevel2: return {"skillfx/swap", kLevel, 0, sPower};
        case S::GainVisionPerLevelUp: return {"skillfx/eye", kLevel, 0, sPower};
        case S::GainSizeAfterEatSushi: return {"skillfx/grow", kFeed, 1, sGrow};
        case S::RushIncreaseBodySize: return {"skillfx/grow", kRush, 0, sGrow};
        case S::RushIncreaseBladeSize: return {"skillfx/blade", kRush, 0, sGrow};
        case S::Gain10SpeedforComboSkill: return {"skillfx/speed", kKill, 0, sSpeed};
        case S::GainMiniBossPerKill: return {"skillfx/clone", kKill, 0, sClone};
        case S::ImmortalForever: return {"skillfx/forever", kGuard, 0, sShield};
        case S::GainX2SpeedAndEnergy10s: return {"skillfx/speed", kSetUp, 2, sSpeed};
        case S::GainBlade50Percent10s: return {"skillfx/blade", kSetUp, 0, sGrow};
        case S::Gain10GoldWhenGetPentakill: return {"skillfx/coin", kKill, 0, sPower};
        case S::RushSpawnGiftBoxTrap: return {"skillfx/gift", kRush, 0, sShoot};
        // Two pips separate this from GainMiniBossPerKill, which is otherwise identical.
        case S::SpawnMiniBoss: return {"skillfx/clone", kKill, 2, sClone};
        case S::FirstPlayImmortal5s: return {"skillfx/shield", kSetUp, 1, sShield};
        case S::DefaultMaxComboBuff: return {"skillfx/flame", kKill, 0, sSpeed};
        case S::MiniRobotFish1: return {"skillfx/shield", kMate, 1, sShield};
        case S::MiniRobotFish2: return {"skillfx/shield", kMate, 2, sShield};
        case S::MiniRobotFish3: return {"skillfx/shield", kMate, 3, sShield};
        case S::MiniSushiFish1: return {"skillfx/bolt", kMate, 1, sEnergy};
        case S::MiniFlashFish1: return {"skillfx/speed", kMate, 1, sSpeed};
        case S::MiniFlashFish2: return {"skillfx/speed", kMate, 2, sSpeed};
        case S::MiniFlashFish3: return {"skillfx/speed", kMate, 3, sSpeed};
        case S::MiniAthleteFish1: return {"skillfx/forever", kMate, 1, sEnergy};
        case S::MiniAthleteFish2: return {"skillfx/forever", kMate, 2, sEnergy};
        case S::MiniPantheonFish1: return {"skillfx/star", kMate, 1, sPower};
        case S::MiniChefFish1: return {"skillfx/sushi", kMate, 1, sEnergy};
        case S::MiniChefFish2: return {"skillfx/sushi", kMate, 2, sEnergy};
        case S::MiniNinjaFish1: return {"skillfx/dart", kMate, 1, sShoot};
        case S::MiniNinjaFish2: return {"skillfx/dart", kMate, 2, sShoot};
        case S::MiniNinjaFish3: return {"skillfx/dart", kMate, 3, sShoot};
        case S::MiniSnowFish1: return {"skillfx/snow", kMate, 1, sShoot};
        case S::MiniSnowFish2: return {"skillfx/snow", kMate, 2, sShoot};
        case S::MiniSnowFish3: return {"skillfx/snow", kMate, 3, sShoot};
        case S::MiniKnightFish1: return {"skillfx/guard", kMate, 1, sShield};
        case S::MiniAssassinFish1: return {"skillfx/horns", kMate, 1, sPower};
        case S::MiniAssassinFish2: return {"skillfx/horns", kMate, 2, sPower};
        case S::MiniAssassinFish3: return {"skillfx/horns", kMate, 3, sPower};
        case S::MiniSumoFish1: return {"skillfx/grow", kMate, 1, sGrow};
        case S::MiniSumoFish2: return {"skillfx/grow", kMate, 2, sGrow};
        case S::MiniSumoFish3: return {"skillfx/grow", kMate, 3, sGrow};
        case S::MiniGnomeFish1: return {"skillfx/shrink", kMate, 1, sShrink};
        case S::MiniGnomeFish2: return {"skillfx/shrink", kMate, 2, sShrink};
        case S::MiniGnomeFish3: return {"skillfx/shrink", kMate, 3, sShrink};
    }
    // Reached only by a value without a case above, so a cue still has something to show.
    return {"skillfx/star", kSetUp, 0, sPower};
}

// For these three the fish that is hit sees the same glyph as the one that fired, but on the hit
// badge and with a sound for the effect on it. Other skills look the same on both sides.
Look HitLookOf(SkillEnum skill) {
    switch (skill) {
        case SkillEnum::RushSpawnChillyWave: return {"skillfx/snow", kHit, 0, sSlow};
        case SkillEnum::RushSpawnTrailBuffSpeed: return {"skillfx/trail", kHit, 0, sSpeed};
        case SkillEnum::RushSpawnGiftBoxTrap: return {"skillfx/gift", kHit, 0, sSlow};
        default: return LookOf(skill);
    }
}

void Fired(FishBehavior& fish, SkillEnum skill) {
    // Counted before Show, which may drop the cue for a dead or resting fish; the count covers
    // those firings too.
    fish.CountSkillFired(skill);
    Show(fish, LookOf(skill), skill);
}

void Hit(FishBehavior& fish, SkillEnum skill) {
    fish.CountSkillFired(skill);
    // The turn is taken under the same skill as in Fired, so on one fish a firing and a hit of
    // that skill share one rest time.
    Show(fish, HitLookOf(skill), skill);
}

// The parent must not be null, as the engine is reached through it. The sprites are created and
// linked before FinishConstruction, so the component starts with its references in place.
engine::Object* Build(engine::Object* parent) {
    engine::Engine& e = parent->GetEngine();
    engine::Object* root = e.CreateUnderConstruction("skillCue", parent);
    auto* cue = root->AddComponent<SkillCueBadge>();
    // The rising order draws the glyph over the badge and the pips over both.
    auto part = [&](const char* name, int order) {
        engine::Object* o = e.CreateObject(name, root);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sortingLayer = "Effect";
        r->orderInLayer = order;
        return r;
    };
    cue->badge = part("Badge", 40);
    cue->glyph = part("Glyph", 41);
    cue->pips = part("Pips", 42);
    cue->pips->GetObject().transform.localPosition = {0, -0.42f, 0};
    e.FinishConstruction(root);
    return root;
}

}  // namespace FishSkillCue

// Everything left from the last use is replaced here, because the badge is a pooled object. Slots
// 0, 1 and 2 stand at 0, 1.3 and -1.3 units to the side, so the first is centred and the next two
// flank it; slot 3 starts again in the middle.
void SkillCueBadge::Show(FishBehavior& fish, const FishSkillCue::Look& look, int slot) {
    fish_ = &fish;
    age_ = 0;
    // Badges shown together stand side by side.
    side_ = static_cast<float>((slot % 3) - (slot % 3 == 2 ? 3 : 0)) * 1.3f;
    // Names stay short enough to need no heap copy.
    auto set = [](engine::SpriteRenderer* r, std::string_view name) {
        if (!r) return;
        std::string full(name);
        // An empty or unknown name clears the sprite, so the picture of an earlier skill cannot
        // remain.
        const engine::SpriteRef* s = name.empty() ? nullptr : engine::Sprites::Get().Find(full);
        if (s) r->SetSprite(full, *s);
        else r->SetSprite("");
        // Restores full opacity, which the fade of the previous use had brought down.
        r->color = {1, 1, 1, 1};
    };
    set(badge.Get(), look.badge);
    set(glyph.Get(), look.glyph);
    // The level is clamped to the table's range: 0 or less picks the empty name and shows no pips,
    // and anything above 3 shows three.
    static constexpr std::string_view kPips[] = {"", "skillfx/pips_1", "skillfx/pips_2", "skillfx/pips_3"};
    set(pips.Get(), kPips[std::clamp(look.level, 0, 3)]);
    // Run at once so that the badge does not appear for a frame at the place and size of its last
    // use.
    Update();
}

void SkillCueBadge::Update() {
    FishBehavior* fish = fish_.Get();
    // A badge waits while the match stands (loading, pause), so the set-up skills
    // show when play begins.
    GameState state = FishMatch::Current().State();
    bool moving = state == GameState::Tututorial || state == GameState::Playing || state == GameState::End;
    // Age grows only while the match moves, so a pause uses up none of the badge's time.
    if (moving) age_ += static_cast<float>(GetEngine().Time().deltaTime);
    // A fish that no longer exists ends the badge in any state. An inactive one ends it only while
    // the match moves, so a fish not yet switched on during loading keeps its set-up badges.
    if (!fish || age_ >= kLife || (moving && !fish->GetObject().ActiveInHierarchy())) {
        // The fish is released before the object goes back, so a pooled badge does not hold on to
        // a past owner.
        fish_.Reset();
        FishServices::ReturnToPool(GetObject());
        return;
    }
    // Above the fish's head whatever its size, rising a little as it fades.
    float size = fish->GetObject().transform.localScale.y;
    glm::vec3 at = fish->GetObject().WorldPosition();
    // For a fish of size 2 and a badge one second old the height is 2.4 + 1.7 + 0.5 = 4.6 units
    // above the fish.
    at += glm::vec3(side_, 1.2f * size + 1.7f + 0.5f * age_, 0);
    GetObject().SetWorldPosition(at);
    float t = std::min(age_ / kPop, 1.0f);
    // The size rises from 0.4 to 1.3 during kPop and settles to 1 over the next 0.12 seconds. Both
    // halves give 1.3 where they meet, so there is no jump. With the factor of 1.25 below, the
    // scale runs from 0.5 through 1.625 to 1.25.
    float pop = t < 1 ? 0.4f + 0.9f * t : 1.3f - 0.3f * std::min((age_ - kPop) / 0.12f, 1.0f);
    float s = 1.25f * pop;
    GetObject().transform.localScale = {s, s, 1};
    // The badge is opaque until 0.7 seconds, because the clamp holds larger values at 1. At 0.9
    // seconds it is half faded, and at 1.1 it would reach zero.
    float alpha = std::clamp((kLife - age_) / kFade, 0.0f, 1.0f);
    for (engine::SpriteRenderer* r : {badge.Get(), glyph.Get(), pips.Get()})
        if (r) r->color.a = alpha;
}
