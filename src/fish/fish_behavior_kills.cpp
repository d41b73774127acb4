// The kill rule: blade touches, shields, death, and what the killer gains (kills,
// heads, combo, points, growth and blade levels).
#include "fish/fish_behavior.h"

#include "data/bot_level_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "data/snow_ball_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "fish/fish_body.h"
#include "fish/fish_dragon_controller.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "framework/names/tag_name.h"
#include "match/arena/pooled_effect.h"  // layering: a kill plays the arena's pooled burst

#include <algorithm>

namespace {

FishBehavior* FishAmongParents(engine::Object* object) {
    for (engine::Object* o = object; o; o = o->Parent())
        if (auto* fish = o->GetComponent<FishBehavior>()) return fish;
    return nullptr;
}

const SnowBallData* SnowBallRow() {
    GameConfigManager* config = FishServices::Config();
    if (!config || !config->SnowBallDataConfig) return nullptr;
    return &config->SnowBallDataConfig->SnowBallDatas;
}

// A random bot fish's asset, as a boss's three heads show.
std::string RandomBotAsset() {
    GameConfigManager* config = FishServices::Config();
    if (!config) return {};
    std::string id = config->BotLevelConfig->RandomBotId();
    // Before the spawner has drawn the match's bot lists, the match's pools know its fish.
    if (id.empty())
        if (GamePoolManager* pools = FishServices::Pools()) id = pools->GetRandomBotId();
    std::optional<FishData> fish = config->FishDataConfig->GetFishById(id);
    return fish ? fish->AssetId : id;
}

}  // namespace

void FishBehavior::OnWordCollider2D(engine::Collider2D& other) {
    if (!isInited || isDead) return;
    engine::Object& hit = other.GetObject();
    if (hit.tag != TagName::FishBody) return;
    FishBehavior* victim = FishAmongParents(&hit);
    if (victim == this) return;
    if (!victim || victim->isDead) {
        OnTouchGoldenFish(hit);
        return;
    }
    if (victim->CheckPassiveSkillWhenAttacked(*this) || !victim->CanCatch()) {
        if (!victim->CheckPassiveSkillWhenBreakShield()) {
            victim->importalTimeout = 0;
            victim->SetShieldActive(false);
        }
        engine::Log::Error("cant kill {}", victim->GetObject().name);
        return;
    }
    if (!CanCatchFish(*victim)) return;
    victim->Killed(this);
    if (Data.BladeData.skillInfo && Data.BladeData.skillInfo->skill == SkillsBladeEnum::EngineHeart &&
        timeAddForSkill < 3)
        timeAddForSkill += 0.75f;
}

bool FishBehavior::CanBlockAttack(FishBehavior& attacker) {
    return CheckPassiveSkillWhenAttacked(attacker) || !CanCatch();
}

void FishBehavior::TriggerBreakShield() {
    if (CheckPassiveSkillWhenBreakShield()) return;
    importalTimeout = 0;
    SetShieldActive(false);
}

void FishBehavior::TriggerCheckKillFromDart(engine::Collider2D& collision, float& dartCurrentTime) {
    isFromDart = true;
    int killsBefore = CurKill;
    OnWordCollider2D(collision);
    if (CurKill != killsBefore) dartCurrentTime += 1000;
    isFromDart = false;
}

void FishBehavior::Killed(FishBehavior* Killer) {
    if (Killer) Killer->UpdateKill(*this);
    SetFishState(FishState::Dead);
    CheckPassiveSkillWhenDie();
    isDead = true;
    isInited = false;
    if (rb) {
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    GetEngine().Delayed().Call(this, 0.2, [this] { ShowFishRemain(); });
}

void FishBehavior::UpdateKill(FishBehavior& fishKilled) {
    CurKill += 1;
    // The slash and burst where the victim was caught.
    PooledEffect::Play("killBurst", fishKilled.GetObject().WorldPosition());
    if (fishKilled.Data.IsBoss) {
        CurFishNeedForUpgrade += 3;
        for (int i = 0; i < 3; ++i)
            if (fishRenderer) fishRenderer->AddHead(RandomBotAsset());
    } else {
        CurFishNeedForUpgrade += 1;
        if (fishRenderer) fishRenderer->AddHead(fishKilled.Data.FishData.AssetId);
    }
    if (fishKilled.Data.CoinPlus > 0) CollectCoin(fishKilled.Data.CoinPlus, fishKilled.GetObject().WorldPosition());
    if (CurKill == 5 && fishRenderer && fishRenderer->fishBody &&
        fishRenderer->fishBody->GetObject().GetComponent<FishDragonController>()) {
        Data.FishData.MoveSpeed += 2;
        Data.FishData.RushSpeed += 10;
        Data.FishData.MaxEnergy += 5;
        fishRenderer->fishBody->isActiveDragonFishSkill = true;
    }
    UpdateCombo();
    UpdatePoint(FishServices::GamePlay().GetFishPointFromCombo(CurCombo));
    CheckPassiveSkillPerKill(fishKilled.Data);
    if (CurrentMapMode() == MapMode::SnowBall) {
        const SnowBallData* row = SnowBallRow();
        if (row) {
            bool buff = row->KillCountBuffScale != 0 && CurKill % row->KillCountBuffScale == 0;
            AddScale(buff ? row->BuffScale : row->scalePerKill);
        }
        if (isPlayer) FishMatch::Current().ZoomWithKillSnowBall(CurKill);
    } else {
        AddScale(FishServices::GamePlay().ScalePerKill);
        CheckUpdateBlade();
    }
    CheckTargetMiniFish(fishKilled);
}

void FishBehavior::CheckUpdateBlade() {
    int level = CurBladeLevel;
    switch (CurBladeLevel) {
        case 1:
            if (CurFishNeedForUpgrade >= 4) {
                CurFishNeedForUpgrade = 0;
                level = 2;
            }
            break;
        case 2:
            if (CurFishNeedForUpgrade >= 6) {
                CurFishNeedForUpgrade = 0;
                level = 3;
            }
            break;
        case 3:
            break;
        default:
            engine::Log::Error("Unexpect curBlade: {}", CurBladeLevel);
            return;
    }
    if (level == CurBladeLevel) return;
    CurBladeLevel = level;
    if (fishRenderer) fishRenderer->CreateBlade(Data.BladeData.AssetId, level, true);
    UpgradeFishSword();
    UpdateBladeLevel(level);
}

void FishBehavior::UpgradeFishSword() { CheckPassiveSkillWhenLevelUp(); }

void FishBehavior::UpdateCombo() {
    int entries = static_cast<int>(FishServices::GamePlay().ComboInfo.PointPerCombo.size());
    if (timeCombo > FishServices::GamePlay().ComboInfo.ComboDuration)
        CurCombo = 1;
    else
        CurCombo = CurCombo >= entries ? 1 : CurCombo + 1;
    timeCombo = 0;
    CheckMaxCombo();
}

void FishBehavior::CheckMaxCombo() {
    int entries = static_cast<int>(FishServices::GamePlay().ComboInfo.PointPerCombo.size());
    if (CurCombo < entries) return;
    if (HasSkill(SkillEnum::DefaultMaxComboBuff)) {
        engine::Log::Error("Error here, this skill should remove after use");
        return;
    }
    Data.FishData.Skills.push_back(SkillEnum::DefaultMaxComboBuff);
}

void FishBehavior::UpdatePoint(int point) {
    float amount = precentPoint * static_cast<float>(point);
    lastPointFishKilled = static_cast<int>(amount);
    Data.AddPoint(amount);
}

void FishBehavior::UpdateCoin(int coin) { CurCoinCollected += coin; }

void FishBehavior::AddScale(float scale) {
    CurScale = std::clamp(CurScale + scale, 1.0f, std::max(1.0f, MaxScaleForFish()));
    ResetCurScale();
}

void FishBehavior::AddFishHeadByGenerate(int numberOfHead) {
    int startLevel = CurBladeLevel;
    int marked = startLevel;
    GamePoolManager* pools = FishServices::Pools();
    for (int i = 0; i < numberOfHead; ++i) {
        CurKill += 1;
        CurFishNeedForUpgrade += 1;
        if (fishRenderer) fishRenderer->AddHead(pools ? pools->GetRandomBotId() : std::string());
        switch (startLevel) {
            case 1:
                if (CurFishNeedForUpgrade > 3) {
                    CurFishNeedForUpgrade = 0;
                    marked = 2;
                }
                break;
            case 2:
                if (CurFishNeedForUpgrade > 5) {
                    CurFishNeedForUpgrade = 0;
                    marked = 3;
                }
                break;
            case 3:
                break;
            default:
                engine::Log::Error("Unexpect curBlade: {}", startLevel);
                break;
        }
    }
    UpdatePoint(FishServices::GamePlay().GetFishPointWhenGenerator());
    if (marked != CurBladeLevel) {
        CurBladeLevel = marked;
        if (fishRenderer) fishRenderer->CreateBlade(Data.BladeData.AssetId, marked, false);
    }
}

void FishBehavior::AddFishHeadCache(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade,
                                    int curBladeLevel) {
    CurKill = curKill;
    CurFishNeedForUpgrade = curFishForUpdagrade;
    CurBladeLevel = curBladeLevel;
    if (!fishRenderer) return;
    fishRenderer->CreateBlade(Data.BladeData.AssetId, curBladeLevel, false);
    for (const std::string& head : listHead) fishRenderer->AddHead(head);
}

void FishBehavior::ActiveShieldRevive() {
    importalTimeout = FishServices::GamePlay().ReviveShieldTimeout;
    SetShieldActive(true);
}

void FishBehavior::ReviveAndResetCurrentBladeProgress() {
    if (!isPlayer) return;
    // Once the match is won or lost a pending skill revive no longer brings the
    // player back: it would restart a match that has ended.
    if (MatchOutcomeDecided()) return;
    FishMatch::Current().ReviveFromPassiveSkill();
    CurFishNeedForUpgrade = 0;
    if (fishRenderer) fishRenderer->CreateBlade(Data.BladeData.AssetId, CurBladeLevel, false);
}
