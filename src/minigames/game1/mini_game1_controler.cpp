/*
 * Sets up the path puzzle scene once, on the first frame, and then runs its camera, the player's
 * fish and the end of the level. Set-up gathers the scene's objects, takes the level number and
 * fish from the user data, builds the fish, leaves one level number active and starts the camera
 * routine. ListCamTranform is filled from the active level and read by CameraFollow, so camera
 * calls do nothing until a level has been initialised. Win and Lose each start a routine that
 * waits two seconds before it shows the result.
 */
#include "minigames/game1/mini_game1_controler.h"

#include "app/audio/audio_controller.h"  // layering: the scene plays its music and cues
#include "app/game_service.h"  // layering: the scene's reload goes through the coordinator
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_2d.h"
#include "fish/fish_body.h"
#include "fish/fish_templates.h"
#include "framework/names/sound_name.h"
#include "match/floating_text.h"  // layering: the coin text of a won fight is the match's
#include "minigames/game1/level_controler.h"
#include "minigames/game1/ui_mini_game1.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"

namespace {

// The search takes in inactive children as well, so a part that is switched on later does not
// bring a live collider with it.
void WithoutColliders(engine::Object& model) {
    std::vector<engine::Collider2D*> colliders;
    model.GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) c->SetEnabled(false);
}

}  // namespace

// Null when the scene has no UI or the UI has no label layer, so callers test the result.
engine::Object* MiniGame1Controler::LabelLayer() const {
    return UIMinigame1 && UIMinigame1->NodeLabels ? UIMinigame1->NodeLabels.Get() : nullptr;
}

// The level must match the number and also be active in the hierarchy; before set-up has switched
// the levels, this can return null.
LevelControler* MiniGame1Controler::ActiveLevel() const {
    for (auto& level : ListLevel)
        if (level && level->Level == _curLevel && level->GetObject().ActiveInHierarchy()) return level.Get();
    return nullptr;
}

// The order matters: scene references come first, then the level list and user data, then the
// fish, then the level's Init, and the camera last, because it reads points copied from the level.
void MiniGame1Controler::OnFirstFrame() {
    if (started_) return;
    started_ = true;
    engine::Engine& e = GetEngine();
    if (engine::Object* cam = e.FindObject("Main Camera")) GPCamera = cam->GetComponent<engine::Camera2D>();
    UIMinigame1 = e.FindComponent<UIMiniGame1>();
    UITutorial = e.FindComponent<UITutorialMinigame1>();
    Player = e.FindObject("Player");
    fightEffect = e.FindObject("FightEffect");
    revolutionEffect = e.FindObject("RevolutionEffect");
    if (UIMinigame1) pointText = UIMinigame1->PlayerScore;
    if (engine::Object* layer = LabelLayer(); layer && !CoinPoinShow)
        CoinPoinShow = FloatingText::Build<CoinPoinFloating>("FloatingCoin", *layer);
    // This first list is a fallback for a scene without a "Levels" object; otherwise the block
    // below replaces it.
    ListLevel.clear();
    for (LevelControler* level : e.FindComponents<LevelControler>()) ListLevel.emplace_back(level);
    // Levels come in any order in the scene; the inactive ones are found too.
    if (engine::Object* levels = e.FindObject("Levels")) {
        std::vector<LevelControler*> all;
        levels->GetComponentsInChildren(all, true);
        ListLevel.clear();
        for (LevelControler* level : all) ListLevel.emplace_back(level);
    }

    auto users = UserDataService::instance();
    const UserData* doc = users && users->userData ? users->userData.get() : nullptr;
    _curLevel = doc ? doc->CurrMiniGameLevel : 0;
    auto game = GameService::instance();
    bool tutorialDone = game && game->IsFinishMinigame1Tutorial();
    // The test uses the stored number before 0 is turned into 1, so the tutorial needs a stored
    // level of exactly 1 and an unfinished tutorial.
    if (UITutorial) UITutorial->SetShown(!tutorialDone && _curLevel == 1);
    if (_curLevel == 0) _curLevel = 1;
    _curFishID = doc ? doc->FishIdSelected : std::string();
    ChangeFish(_curFishID, doc ? doc->BladeIdSelected : std::string());
    if (auto ads = AdsManager::instance()) ads->StartCount = true;
    if (auto audio = AudioController::instance()) audio->PlayBgMusic(SoundName::BgMusic);
    if (fightEffect) fightEffect->SetActive(false);
    if (revolutionEffect) revolutionEffect->SetActive(false);

    bool found = false;
    // Every level is switched here, not just the chosen one, so levels left active in the scene
    // are turned off.
    for (auto& level : ListLevel) {
        if (!level) continue;
        bool mine = level->Level == _curLevel;
        level->GetObject().SetActive(mine);
        if (!mine) continue;
        found = true;
        // The level is handed the mover and its visual before Init, so Init can already use them.
        if (engine::Object* mover = e.FindObject("PlayerMover")) {
            level->_playerTran = mover;
            level->_fishRender = mover->Find("Visual");
        }
        level->Init();
        // Copied after Init, so the camera gets the points as Init leaves them.
        ListCamTranform = level->listcamPos;
    }
    if (!found) engine::Log::Error("Minigame1: no level {} in the scene", _curLevel);
    if (UIMinigame1) UIMinigame1->RefreshCoins();
    Start(&MiniGame1Controler::IStartCamera);
}

// Level 99 holds the camera still for three seconds first. Levels 2 to 5 then zoom to their own
// size; the others get 0 here, which keeps the 32 set by CameraFollow(0). On level 3, for example,
// the zoom to 32 is started and the one to 38 follows it at once.
engine::Routine MiniGame1Controler::IStartCamera() {
    if (_curLevel == 99) co_await engine::Wait::Seconds(3.0);
    CameraFollow(0);
    float size = _curLevel == 2 ? 35 : _curLevel == 3 ? 38 : _curLevel == 4 ? 38 : _curLevel == 5 ? 35 : 0;
    if (size > 0 && GPCamera) {
        // Started after the follow's own zoom, so this value is the one that holds.
        engine::Ref<engine::Camera2D> cam = GPCamera;
        float from = cam->orthographicSize;
        GetEngine().Tweens().Float(cam.Get(), from, size, 1.0, [cam](float v) {
            if (cam) cam->orthographicSize = v;
        });
    }
}

// Moves and zooms the camera over one second from wherever it is now. Only x and y of the target
// are used; z stays, so the camera keeps its depth. Halfway from (0, 0, -10) to (20, 4, 0) it
// stands at (10, 2, -10).
void MiniGame1Controler::TweenCamera(glm::vec3 to, float size) {
    if (!GPCamera) return;
    engine::Ref<engine::Camera2D> cam = GPCamera;
    engine::Ref<engine::Object> holder(&cam->GetObject());
    glm::vec3 from = holder->transform.localPosition;
    float fromSize = cam->orthographicSize;
    auto& tweens = GetEngine().Tweens();
    // The zoom is keyed on the camera and the move on its object, so both must be killed, or an
    // earlier follow would keep writing the same values.
    tweens.Kill(cam.Get());
    tweens.Kill(holder.Get());
    tweens.Progress(holder.Get(), 1.0, [holder, from, to](float p) {
        if (holder) holder->transform.localPosition = {from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p, from.z};
    });
    tweens.Float(cam.Get(), fromSize, size, 1.0, [cam](float v) {
        if (cam) cam->orthographicSize = v;
    });
}

// An index outside the list is ignored, which also covers a level without camera points. The start
// point uses size 32, later points the wider 35.5.
void MiniGame1Controler::CameraFollow(int index) {
    if (index < 0 || index >= static_cast<int>(ListCamTranform.size())) return;
    TweenCamera(ListCamTranform[index], index == 0 ? 32.0f : 35.5f);
}

// Replaces the whole model, fish and blade together. The old references are cleared before any
// lookup, so a failed build leaves them empty, and a later call with the same ids tries the fish
// again.
void MiniGame1Controler::ChangeFish(const std::string& fishId, const std::string& bladeId) {
    // Nothing to rebuild only when both the fish and its blade stay the same: a
    // blade upgrade keeps the fish and changes the blade.
    if (fishGo && fishGo->name == fishId && curBladeId == bladeId) return;
    if (engine::Object* old = fishGo.Get()) GetEngine().Destroy(old);
    fishGo.Reset();
    bladeGo.Reset();
    PlayerBody.Reset();
    curBladeId = bladeId;
    auto config = GameConfigManager::instance();
    if (!config || !Player) return;
    const FishAsset* asset = config->FishAssetsConfig->FindFishAssetById(fishId);
    const FishData* shop = config->FishDataConfig->GetFishShopById(fishId);
    const BladeAsset* blade = config->FishAssetsConfig->FindBladeAssetById(bladeId);
    if (!asset || !shop) {
        engine::Log::Error("Minigame1: no fish {} to build", fishId);
        return;
    }
    engine::Object* body = FishTemplates::BuildBody(asset->Body, Player.Get());
    if (!body) return;
    // The name doubles as the record of the current fish: the early return above compares it with
    // the requested id.
    body->name = fishId;
    body->transform.localPosition = {0, 0, 0};
    body->transform.localScale = {1, 1, 1};
    WithoutColliders(*body);
    // The enlargement sits on the parent while the body stays at 1, so the blade attached to the
    // body grows with it.
    Player->transform.localScale = {2.5f, 2.5f, 1};
    fishGo = body;
    PlayerBody = body->GetComponent<FishBody>();
    if (PlayerBody) {
        PlayerBody->Init();
        PlayerBody->HideEffect(true);
        PlayerBody->SetState(FishState::Idle);
    }
    // A fish without a blade is a valid result; bladeGo then stays empty.
    if (!blade || !PlayerBody || !PlayerBody->GetBladeParent()) return;
    bool plasma = bladeId == "plasma";
    // The plasma blade uses its level 3 sprite and is shrunk to 0.6 below; the rest use level 1 at
    // full scale.
    std::string templateId = blade->GetSpriteByLevel(plasma ? 3 : 1);
    engine::Object* model = templateId.empty() ? nullptr : FishTemplates::BuildBlade(templateId, PlayerBody->GetBladeParent());
    if (!model) return;
    model->name = bladeId;
    model->transform.localPosition = {0, 0, 0};
    model->transform.localEulerAngles = {0, 0, 0};
    model->transform.localScale = {1, 1, 1};
    if (plasma) model->transform.localScale = {0.6f, 0.6f, 1};
    WithoutColliders(*model);
    bladeGo = model;
}

// The score label lives in window space, so its place is worked out anew each frame from a point
// 5.2 world units above the mover. It is hidden while the mover is inactive, and SetActive is
// called only when that changes.
void MiniGame1Controler::LateUpdate() {
    // The player's score rides above the fish.
    if (!pointText || !GPCamera) return;
    engine::Object* mover = GetEngine().FindObject("PlayerMover");
    if (!mover) return;
    glm::vec3 at = mover->WorldPosition();
    if (auto* rect = pointText->GetObject().GetComponent<engine::RectTransform>())
        rect->SetWindowPosition(GPCamera->WorldToScreen({at.x, at.y + 5.2f}));
    bool shown = mover->ActiveInHierarchy();
    if (pointText->GetObject().ActiveSelf() != shown) pointText->GetObject().SetActive(shown);
}

// The completion is passed to the user data at once, before the two-second wait, so it does not
// depend on the win display being reached.
void MiniGame1Controler::Win() {
    if (auto users = UserDataService::instance(); users && users->userData)
        users->CompleteMiniGame(users->userData->CurMiniGame);
    Start(&MiniGame1Controler::IWin);
}

engine::Routine MiniGame1Controler::IWin() {
    co_await engine::Wait::Seconds(2.0);
    if (UIMinigame1) UIMinigame1->StarWinEffect();
    if (auto audio = AudioController::instance()) {
        // Music and running sounds are stopped before the win sound starts; stopping the sounds
        // afterwards would cut it off too.
        audio->StopBgMusic();
        audio->StopSFX();
        audio->PlaySFX(SoundName::Win);
    }
}

// Unlike Win, this records nothing in the user data.
void MiniGame1Controler::Lose() { Start(&MiniGame1Controler::ILose); }

engine::Routine MiniGame1Controler::ILose() {
    co_await engine::Wait::Seconds(2.0);
    if (UIMinigame1) UIMinigame1->StarLoseEffect();
    if (auto audio = AudioController::instance()) {
        // Only the music stops here; sound effects already playing run on under the game-over
        // sound.
        audio->StopBgMusic();
        audio->PlaySFX(SoundName::GameOver);
    }
}

// Loads the active scene again under its own name, so set-up runs afresh; without an active scene
// the call does nothing.
void MiniGame1Controler::OnclickReload() {
    if (engine::Scene* scene = GetEngine().ActiveScene()) GetEngine().LoadScene(scene->name);
}
