// The match driver as the head-up display and the match popups see it: the driver
// of the loaded scene, when there is one.
#include "engine/core/engine.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"
#include "match/ui/hud_match.h"

#include <algorithm>

namespace {

GamePlayManager* Driver() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    if (GamePlayManager::IsInstanceValid()) return GamePlayManager::GetInstance(false).Get();
    return engine::Engine::Current().FindComponent<GamePlayManager>();
}

class DriverMatch final : public HudMatch {
public:
    bool IsRunning() const override { return Driver() != nullptr; }
    GameState State() const override {
        GamePlayManager* d = Driver();
        return d ? d->CurState() : GameState::Ready;
    }
    void SetState(GameState state) override {
        if (GamePlayManager* d = Driver()) d->CurState(state);
    }
    MapMode Mode() const override {
        GamePlayManager* d = Driver();
        return d ? d->CurMapData().MapMode : MapMode::Default;
    }
    void ClearAll() override {
        if (GamePlayManager* d = Driver()) d->ClearAll();
    }
    // Never free: the driver prices a paying player's revive before the popup opens.
    int DiamondPriceForRevive() const override {
        GamePlayManager* d = Driver();
        return std::max(1, d ? d->DiamondUserPayForRevive() : 1);
    }
    int PlayerRanking() const override {
        GamePlayManager* d = Driver();
        return d ? d->PlayerRanking : 0;
    }
    void KillPlayer() override {
        GamePlayManager* d = Driver();
        if (d && d->Player) d->Player->Killed(nullptr);
    }
    PlayerController* ResultPlayer() const override {
        GamePlayManager* d = Driver();
        return d ? d->Player.Get() : nullptr;
    }
    float CooldownBladeSkill() const override {
        GamePlayManager* d = Driver();
        return d ? d->cooldownBladeSkill : 0.0f;
    }
};

}  // namespace

HudMatch* DriverHudMatch() {
    static DriverMatch driver;
    return Driver() ? &driver : nullptr;
}
