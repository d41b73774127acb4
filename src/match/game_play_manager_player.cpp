// The match driver: the player's fish, built from the next match's loadout, and
// the routing of the joystick and buttons to it.
#include "app/game_mode.h"
#include "engine/core/debug_log.h"
#include "app/game_service.h"
#include "data/fish_base.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "fish/player_controller.h"
#include "match/camera_controller.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_time_skill_blade.h"
#include "match/ui/ui_game_play.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"
#include "services/locale/location_service.h"

#include <algorithm>

void GamePlayManager::CreatePlayer() {
    auto service = GameService::Instance();
    const SessionData& session = service->CurrentSession;
    const FishDataConfig& content = *GameConfigManager::Instance()->FishDataConfig;
    GameMode mode = service->GameplayMode;
    const MapData& map = CurMapData();

    // 1-2. Records of the session (copies, so changes stay with this match).
    FishBase base;
    base.Id = "0";
    base.Name = session.PlayerName;
    if (auto fish = content.GetFishById(session.FishId)) base.FishData = *fish;
    if (auto blade = content.GetBladeById(session.BladeId)) base.BladeData = *blade;
    // An online launch may carry no trail: the fish then goes without one.
    if (auto trail = content.GetTrailById(session.TrailId)) base.TrailData = *trail;
    bool presentedOnline = mode == GameMode::Online || mode == GameMode::EndlessOnline;
    if (presentedOnline)
        if (auto location = LocationService::instance()) base.CountryCode = location->GetCountryCode();
    auto& skills = base.FishData.Skills;
    if (std::find(skills.begin(), skills.end(), SkillEnum::Immortal10s) == skills.end())
        skills.push_back(SkillEnum::FirstPlayImmortal5s);

    // 3-4. The relic blade skill, then the snowball blade.
    skillBlade = SkillsBladeEnum::None;
    cooldownBladeSkill = 0;
    bool relic = map.MapMode == MapMode::Relic;
    const auto& skill = base.BladeData.skillInfo;
    if (relic && skill && skill->skill != SkillsBladeEnum::None) {
        skillBlade = skill->skill;
        cooldownBladeSkill = skill->cooldownTime;
        SetIconSkill();
    }
    hud_.ShowActiveSkillButton(skillBlade != SkillsBladeEnum::None);
    if (relic) AnalyticService::Instance()->GameRelicWeapon(session.BladeId);
    if (map.MapMode == MapMode::SnowBall)
        if (auto snow = content.GetBladeById("winterfrost")) base.BladeData = *snow;

    // 5-6. Timed matches start afresh; an endless run carries its companions and points.
    auto users = UserDataService::Instance();
    const UserData& doc = *users->userData;
    if (IsEndlessMode()) {
        if (doc.levelEndless == 0 && doc.listEndlessMiniFish.empty()) AddRandomMiniFish();
        base.ListMiniFishId = doc.listEndlessMiniFish;
        base.Point = doc.pointEndless;
        engine::LogDebug("PointEndless {}", doc.pointEndless);
        hud_.Layout(true);
    } else {
        base.ListMiniFishId = {};
        base.Point = 0;
        hud_.Layout(false);
    }

    if (!Player) return;
    // 8. Placed hidden until the opening swim or the tutorial shows it.
    Player->GetObject().SetActive(false);
    glm::vec2 start{0, 0};
    auto camera = CameraController::instance();
    if (camera) {
        camera->Player = &Player->GetObject();
        start = camera->RandomPos();
    }
    Player->GetObject().SetActive(true);
    Player->Init(base, start);
    // Facing open water, so the blade and the way ahead are on screen from the start.
    if (auto env = EnvironmentManager::instance()) Player->Move({0, 0}, env->OpenWaterHeading(start));
    Player->SetActive(false);
    // 9-11.
    if (camera) camera->FollowPlayer();
    AddPlayer("0", engine::Ref<FishBehavior>(Player.Get()));
    UpdatePlayerEnergy(static_cast<float>(static_cast<int>(Player->CurEnergy)), Player->Data.FishData.MaxEnergy);
}

void GamePlayManager::OnRushAction(bool isActive) {
    if (Player) Player->Rush(isActive);
}

void GamePlayManager::OnPushAction(bool isActive) {
    if (Player) Player->SpawnSnowBall(isActive);
}

void GamePlayManager::OnSkillBladeAction() {
    if (!Player) return;
    Player->ActiveBladeSkill(skillBlade);
    if (skillBlade == SkillsBladeEnum::EngineHeart) hud_.ShowSkillBar();
}

void GamePlayManager::OnPlayerBladeSkillEnded(SkillsBladeEnum skill) {
    if (!UIGame) return;
    if (UITimeSkillBlade* timer = UIGame->timeSkillBlade.Get()) {
        timer->isCountDown = true;
        timer->isActive = false;
        timer->Init();
    }
    if (skill == SkillsBladeEnum::EngineHeart) {
        if (UIGame->energyPart) UIGame->energyPart->SetActive(true);
        if (UIGame->skillBar) UIGame->skillBar->SetActive(false);
    }
}
