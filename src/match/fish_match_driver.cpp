// The match driver as the fish see it (the match answers the interface the fish
// declare): its state, map and outcome, the head-up display's tag layer, and the
// reports of the player's fish to the driver, the camera and slow motion.
#include "fish/fish_match.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "match/camera_controller.h"
#include "match/game_play_manager.h"
#include "match/time_manager.h"
#include "match/ui/snow_ball_bar.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_name.h"
#include "match/ui/ui_time_skill_blade.h"

namespace {

// Looked up each time without ever making one: a fish in a menu finds no driver.
template <class T> T* Find() {
    // Asking for the current engine is only valid while there is one, so this check comes first.
    if (!engine::Engine::HasCurrent()) return nullptr;
    // A registered singleton is the quick way; the false argument asks GetInstance not to create
    // one. Otherwise the loaded objects are searched, which finds a component that has not
    // registered itself.
    if (T::IsInstanceValid()) return T::GetInstance(false).Get();
    return engine::Engine::Current().FindComponent<T>();
}

// Holds no state of its own: each call looks its target up again, so one object can serve match
// after match. Most calls use Driver() without a null check, so they may be made only while
// IsRunning is true. The camera, slow-motion and head-up display calls do nothing when their
// target is absent, though the display is itself reached through the driver.
class DriverMatch final : public FishMatch {
public:
    GamePlayManager* Driver() const { return Find<GamePlayManager>(); }

    bool IsRunning() const override { return Driver() != nullptr; }
    GameState State() const override { return Driver()->CurState(); }
    MapMode Mode() const override { return Driver()->CurMapData().MapMode; }
    std::string MapId() const override { return Driver()->CurMapData().Id; }
    float MaxScaleSpeed() const override { return Driver()->GetMaxScaleSpeed(); }
    bool IsOutcomeDecided() const override { return Driver()->IsOutcomeDecided(); }
    // Null without an engine or a UIName, so a fish must be ready to go without a name tag.
    engine::Object* NameLayer() const override {
        if (!engine::Engine::HasCurrent()) return nullptr;
        UIName* names = engine::Engine::Current().FindComponent<UIName>();
        return names ? names->ObjectPtr() : nullptr;
    }

    void NotifyPointChanged(const std::string& id, float point) override { Driver()->NotifyPointChanged(id, point, false); }
    void UpdatePlayerEnergy(float current, float max) override { Driver()->UpdatePlayerEnergy(current, max); }
    void UpdatePlayerCoin(int coin) override { Driver()->UpdatePlayerCoin(coin); }
    void UpdatePlayerKill(int kill, int curCombo) override { Driver()->UpdatePlayerKill(kill, curCombo); }
    // The floating points and coins have no widgets yet.
    void ShowKillPoint(int, glm::vec3) override {}
    void ShowCoinPoint(int, glm::vec3) override {}
    void StartInkEffect() override {
        if (UIGamePlay* hud = Driver()->UIGame.Get()) hud->StartInkEffect();
    }
    void Lose(bool isDead) override { Driver()->Lose(isDead); }
    void ReviveFromPassiveSkill() override { Driver()->ReviveFromPassiveSkill(); }

    // Differs from ZoomCameraOut only in the last argument handed to the camera, false here and
    // true there.
    void ZoomCamera(float duration, float zoomFactor) override {
        if (auto* camera = Find<CameraController>()) camera->ZoomCamera(duration, zoomFactor, false);
    }
    void SetCameraZoom(float scale, float duration, float delay, bool keepAsBase) override {
        if (auto* camera = Find<CameraController>()) camera->SetZoom(scale, duration, delay, keepAsBase);
    }
    void ResetCameraZoom() override {
        if (auto* camera = Find<CameraController>()) camera->ResetZoom();
    }
    void ZoomWithKillSnowBall(int killCount) override {
        if (auto* camera = Find<CameraController>()) camera->SetZoomWithKillSnowBall(killCount);
    }
    void SlowdownWorld(float duration, float factor) override {
        if (auto* time = Find<TimeManager>()) time->StartSlowdownWorld(duration, factor);
    }

    void ZoomCameraOut(float duration, float zoomFactor) override {
        if (auto* camera = Find<CameraController>()) camera->ZoomCamera(duration, zoomFactor, true);
    }
    void PlayerBladeSkillEnded(SkillsBladeEnum skill) override { Driver()->OnPlayerBladeSkillEnded(skill); }
    // The two out parameters are written only when the result is true. On false, with no display
    // or no timer, they keep the caller's values, so the result has to be checked first.
    bool PlayerSkillTimer(bool& isActive, bool& isCountDown) const override {
        UIGamePlay* hud = Driver()->UIGame.Get();
        UITimeSkillBlade* timer = hud ? hud->timeSkillBlade.Get() : nullptr;
        if (!timer) return false;
        isActive = timer->isActive;
        isCountDown = timer->isCountDown;
        return true;
    }
    bool IsShowRevive() const override { return Driver()->IsShowRevive(); }
    engine::Object* DriverObject() const override { return Driver()->ObjectPtr(); }
    void UpdateSizeBallBar(float current, float max) override {
        if (UIGamePlay* hud = Driver()->UIGame.Get()) hud->UpdateSizeBallBar(current, max);
    }
    void ShowFullSizeBallEffect() override {
        UIGamePlay* hud = Driver()->UIGame.Get();
        // The bar's component is looked up on the object that carries snowBar, so both the display
        // and that reference must exist before it is reached.
        if (!hud || !hud->snowBar) return;
        if (auto* bar = hud->snowBar->GetObject().GetComponent<SnowBallBar>()) bar->ShowFullEffect();
    }
};

}  // namespace

// The one shared object is made on the first call and lives until the program ends, but it is
// handed out only while a driver exists. Callers should ask again and test for null instead of
// keeping the pointer, since it stays non-null after the driver has gone and its calls would then
// reach through a null driver.
FishMatch* DriverFishMatch() {
    static DriverMatch driver;
    return driver.IsRunning() ? &driver : nullptr;
}
