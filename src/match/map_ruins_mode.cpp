/*
 * Turns the match clock and the boss kill count into repeated crossings of one pooled bot. Update
 * hands both numbers to Step, which starts the IRun routine through StartRun; IRun spawns the bot,
 * moves it with a tween, returns it to the pool and clears isSpawnBoss, after which Step may start
 * the next run. The bot's object can be reused by others, so its life is recognised by bigBossId_
 * and not by the pointer alone. The end of the first completed run may also bring three more
 * bosses through AfterFirstRun.
 */
#include "match/map_ruins_mode.h"

#include "app/audio/audio_controller.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "data/map_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "fish/bot_controller.h"
#include "fish/bot_manager.h"
#include "fish/find_manager.h"
#include "fish/fish_renderer.h"
#include "fish/player_controller.h"
#include "framework/names/sound_name.h"
#include "match/environment_ruins.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"

#include <algorithm>
#include <cmath>

namespace {

UIGamePlay* Hud() {
    auto driver = FindManager<GamePlayManager>();
    return driver && driver->UIGame ? driver->UIGame.Get() : nullptr;
}

void Show(engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MapRuinsMode::Update() {
    // The reference goes at the big boss's death whatever the match is doing.
    LiveBigBoss();
    auto driver = FindManager<GamePlayManager>();
    auto bots = FindManager<BotManager>();
    if (!driver || !bots) return;
    if (driver->CurMapData().MapMode != MapMode::Ruins || driver->CurState() != GameState::Playing) return;
    Step(driver->TimeGamePlay(), bots->killBossCount);
}

int MapRuinsMode::KillBossCount() const {
    auto bots = FindManager<BotManager>();
    return bots ? bots->killBossCount : 0;
}

void MapRuinsMode::Step(float t, int k) {
    // isBeginEvent makes this a one-time start. A run lasts 0.5 + 3 + 10 = 13.5 s with the default
    // moveTime, so one begun at 85 ends near 71.5 if the clock keeps pace.
    if (t <= 85 && !isBeginEvent) {
        isBeginEvent = true;
        StartRun();
    }
    // At exactly 31 both time tests hold and the kills decide: k = 3 records the success, k = 2
    // starts a run. That second branch is open again as soon as a run ends, so crossings follow
    // one another while k stays at 2 or less.
    if (t >= 31 && k == 3)
        isKill3BossInTime = true;
    else if (t <= 31 && k <= 2 && !isSpawnBoss && spawnBossFirstTime)
        StartRun();
    // Written again on each frame of the run, so the blade level is held at 3 whatever changed it
    // in between.
    if (isSpawnBoss)
        if (BotController* boss = LiveBigBoss()) boss->CurBladeLevel = 3;
    if (k <= 3)
        if (UIGamePlay* hud = Hud()) hud->UpdateKillBossRuins(k);
    // Three kills bring the big boss back whether or not they were in time; isKill3BossInTime only
    // decides in SpawnBigBoss if it loses its immortality.
    if (k == 3 && !isSpawnBoss) StartRun();
    if (k == 4) HideWarnings();
}

// Step can get here twice in one frame, for example at t = 85 with k = 3; the second call stops at
// the guard.
void MapRuinsMode::StartRun() {
    if (isSpawnBoss) return;
    // Every run sets the flag, the first one too, so no second run starts over it.
    isSpawnBoss = true;
    ++runsStarted;
    Start(&MapRuinsMode::IRun);
}

BotController* MapRuinsMode::LiveBigBoss() {
    if (!botController) return nullptr;
    BotController* boss = botController.Get();
    // All three tests are needed: a pooled object can live on under another BotID, and isDead or
    // isInited tell when this life has ended.
    if (boss->BotID == bigBossId_ && !boss->isDead && boss->isInited) return boss;
    // Killed (or taken out) and maybe already another bot's object: forget it.
    if (boss->BotID == bigBossId_ && boss->isDead) ++bigBossKilled;
    GetEngine().Tweens().Kill(&boss->GetObject());
    botController = nullptr;
    bossIns = nullptr;
    crossing_ = false;
    return nullptr;
}

engine::Routine MapRuinsMode::IRun() {
    if (auto audio = FindManager<AudioController>()) audio->PlaySFX(SoundName::Siren);
    co_await engine::Wait::Seconds(0.5);
    if (UIGamePlay* hud = Hud()) hud->StartBossAppearEffect();
    co_await engine::Wait::Seconds(3);

    // The kills are read after the 3.5 s of siren and effect, so a kill made in that time still
    // counts for the boss's skills.
    BotController* boss = SpawnBigBoss(KillBossCount());
    if (!boss) {
        // Nothing crosses, and nothing follows from this run.
        isSpawnBoss = false;
        co_return;
    }
    boss->CurAngle = -90;
    if (boss->fishRenderer) boss->fishRenderer->SetAngle(-90);
    // The exit is the entry mirrored in x at the same height: entering at (-30, 5) means leaving
    // at (30, 5).
    endPos = {-firstPos.x, firstPos.y};
    ShowWarning();
    crossing_ = true;
    // The tween works on its own copies of the reference, id and end points, so it doesn't depend
    // on members that change when a run ends. From x = -30 to 30, p = 0.25 puts the boss at -15.
    // The id test stops it from moving another bot that took over the object.
    engine::Ref<BotController> moving(boss);
    std::string id = bigBossId_;
    glm::vec2 from = firstPos, to = endPos;
    GetEngine().Tweens().Progress(&boss->GetObject(), moveTime, [moving, id, from, to](float p) {
        if (!moving || moving->BotID != id || moving->isDead) return;
        glm::vec2 at = from + (to - from) * p;
        moving->GetObject().SetWorldPosition({at.x, at.y, 0});
    });
    co_await engine::Wait::Seconds(moveTime);

    // A boss killed on the way gives null here, and the crossing isn't counted as done. The run
    // still waits out the whole moveTime before another can begin.
    if (BotController* live = LiveBigBoss()) {
        // Marked dead by hand and the reference cleared below without another LiveBigBoss call, so
        // leaving the arena never adds to bigBossKilled.
        live->isDead = true;
        live->isInited = false;
        live->ReturnToPool();
        ++crossingsDone;
    }
    botController = nullptr;
    bossIns = nullptr;
    crossing_ = false;
    HideWarnings();
    isSpawnBoss = false;
    // With three or more kills already made by the end of the first crossing, the three extra
    // bosses are left out, and at exactly three Step goes straight on to the next run.
    if (!spawnBossFirstTime && KillBossCount() <= 2) AfterFirstRun();
}

void MapRuinsMode::AfterFirstRun() {
    if (UIGamePlay* hud = Hud()) {
        Show(hud->UIRuinsMode, true);
        hud->StartBossRuinsAppearEffect();
        Show(hud->killBossRuinsCount, true);
    }
    if (auto bots = FindManager<BotManager>())
        for (int i = 0; i < 3; ++i) {
            bots->SpawnBoss();
            engine::Log::Info("spawn boss {}", i);
        }
    // Opens the branch of Step that repeats the crossings from 31 s on, and keeps this method from
    // being called a second time.
    spawnBossFirstTime = true;
}

BotController* MapRuinsMode::SpawnBigBoss(int k) {
    auto config = GameConfigManager::Instance();
    const FishDataConfig& tables = *config->FishDataConfig;
    FishBase base;
    base.IsBoss = true;
    if (auto record = tables.GetBossById(BigBossRecord))
        base.FishData = record->Clone();
    else
        engine::Log::Error("the big boss {} is not in the boss table", BigBossRecord);
    if (auto blade = tables.GetBladeById(BigBossBlade)) base.BladeData = *blade;
    if (auto trail = tables.GetTrailById(BigBossTrail)) base.TrailData = *trail;
    base.Name = BigBossName;
    const auto& levels = config->BotLevelConfig->BotLevels;
    // Takes the second level if there are at least two, the only one if there is one, and a
    // default level for an empty table.
    BotLevelBase level = levels.size() > 1 ? levels[1] : levels.empty() ? BotLevelBase{} : levels.back();

    engine::Object* object = GamePoolManager::Instance()->GetEffectPooledObject("bot", false);
    BotController* boss = object ? object->GetComponent<BotController>() : nullptr;
    if (!boss) {
        engine::Log::Error("InstanceBot is nulll !! : bot");
        engine::Log::Error("botController is null");
        return nullptr;
    }
    object->SetParent(&GetObject());
    object->name = base.Name;
    glm::vec2 player{0, 0};
    // The lane is chosen from the player's position; without a player the arena's origin stands
    // in.
    if (auto driver = FindManager<GamePlayManager>(); driver && driver->Player) player = driver->Player->Position();
    auto lanes = FindManager<EnvironmentRuins>();
    glm::vec3 entry = lanes ? lanes->RandomCouplePoint(player) : glm::vec3(0, 0, 0);
    firstPos = {entry.x, entry.y};
    boss->InitBot(level, base, firstPos);
    // An entry on the right gets a negative x scale, which mirrors the fish to face its way
    // across.
    object->transform.localScale = firstPos.x < 0 ? glm::vec3(4, 4, 0) : glm::vec3(-4, 4, 0);
    boss->CurBladeLevel = 3;
    if (boss->fishRenderer) {
        boss->fishRenderer->CreateBlade(base.BladeData.AssetId, 3, false);
        boss->fishRenderer->SetFishState(FishState::Rush);
    }
    object->SetActive(true);
    // With the navigation agent and the AI off, the tween in IRun is left to set the position.
    if (boss->agent) boss->agent->SetEnabled(false);
    boss->IsAI(false);
    // Loops because the skill may have been granted more than once; a single removal could leave
    // the boss immortal.
    if (k == 3 && isKill3BossInTime)
        while (boss->HasSkill(SkillEnum::ImmortalForever)) boss->RemoveSkillEvent(SkillEnum::ImmortalForever);
    // Each spawn gets a new id, "bigboss1", then "bigboss2", so even the same pooled object in a
    // later run counts as a different life.
    bigBossId_ = "bigboss" + std::to_string(++bigBossSerial_);
    boss->BotID = bigBossId_;
    botController = boss;
    bossIns = object;
    engine::Log::Info("spawnBoss");
    return boss;
}

void MapRuinsMode::ShowWarning() {
    auto lanes = FindManager<EnvironmentRuins>();
    if (!lanes) return;
    EnvironmentRuins& env = *lanes;
    // The first raised flag wins, in the order 1, 2, 3. The last choice is also the fallback with
    // no flag raised, which is why the next line checks the flags again.
    engine::Ref<engine::Object>& sign = env.isShowWarning1 ? env.warning1 : env.isShowWarning2 ? env.warning2 : env.warning3;
    if (!(env.isShowWarning1 || env.isShowWarning2 || env.isShowWarning3) || !sign) return;
    // Its arrows point the way the boss comes through.
    glm::vec3& scale = sign->transform.localScale;
    // The absolute value comes first so that earlier flips don't add up: a scale of -2 becomes 2
    // for an entry on the left and stays -2 on the right.
    scale.x = std::abs(scale.x) * (firstPos.x < 0 ? 1.0f : -1.0f);
    Show(sign, true);
}

void MapRuinsMode::HideWarnings() {
    auto lanes = FindManager<EnvironmentRuins>();
    if (!lanes) return;
    EnvironmentRuins& env = *lanes;
    Show(env.warning1, false);
    Show(env.warning2, false);
    Show(env.warning3, false);
}
