/*
 * Decides which match answers the fish. Current looks the match up afresh on each call, so an
 * Install takes effect at the next call, while a reference kept from before still points to the
 * earlier match. The last fallback gives fixed answers and ignores reports, which spares callers a
 * null check.
 */
#include "fish/fish_match.h"

namespace {

// No match: nothing moves, nothing is reported.
class StillMatch final : public FishMatch {
public:
    bool IsRunning() const override { return false; }
    GameState State() const override { return GameState::Ready; }
    MapMode Mode() const override { return MapMode::Default; }
    std::string MapId() const override { return {}; }
    float MaxScaleSpeed() const override { return 30; }
    bool IsOutcomeDecided() const override { return false; }
    engine::Object* NameLayer() const override { return nullptr; }
    void NotifyPointChanged(const std::string&, float) override {}
    void UpdatePlayerEnergy(float, float) override {}
    void UpdatePlayerCoin(int) override {}
    void UpdatePlayerKill(int, int) override {}
    void ShowKillPoint(int, glm::vec3) override {}
    void ShowCoinPoint(int, glm::vec3) override {}
    void StartInkEffect() override {}
    void Lose(bool) override {}
    void ReviveFromPassiveSkill() override {}
    void ZoomCamera(float, float) override {}
    void SetCameraZoom(float, float, float, bool) override {}
    void ResetCameraZoom() override {}
    void ZoomWithKillSnowBall(int) override {}
    void SlowdownWorld(float, float) override {}
};

// Borrowed, not owned: Install swaps the pointer and deletes nothing.
FishMatch* installed = nullptr;

}  // namespace

// Defined in fish_match_driver.cpp, where it returns null, so with nothing installed Current ends
// at the still match.
FishMatch* DriverFishMatch();

FishMatch& FishMatch::Current() {
    if (installed) return *installed;
    if (FishMatch* driver = DriverFishMatch()) return *driver;
    static StillMatch still;
    return still;
}

void FishMatch::Install(FishMatch* match) { installed = match; }
