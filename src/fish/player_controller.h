#pragma once
// The fish the local player steers: joystick steering pushes its navigation agent
// each frame; it keeps the heads it collected for the road after the match, plays
// the kill and death sounds and haptics, makes the body copy the result screens
// show, slows the world and zooms the camera at its death, hands its death to the
// match driver and relays energy, coins, kills and points to the head-up display.
#include "fish/fish_behavior.h"

#include <map>
#include <string>
#include <vector>

class PlayerController : public FishBehavior {
public:
    engine::Ref<engine::Object> CloneFishBeforeKilled;
    bool turnOnCustomTime = true;
    std::string SoundKillSnow = "Snow_Kill";
    float timeDelayPush = 0;
    std::map<std::string, int> listFishHeadCollected;
    std::vector<std::string> listHeadInOrder;
    std::vector<std::string> listMiniFishId;
    std::string bladeID;

    static constexpr glm::vec3 kClonePark{5000, 2000, 0};

    // Steering from the joystick: a new direction only while the handle is held and off centre.
    void SetMove(glm::vec2 direction, bool isOnHandle);
    void SetActive(bool isActive);
    void ReturnToPool2();
    // Plays the kill sound of a blade, as its shop record names it.
    void CheckSound(const std::string& bladeId);
    void CloneFish();
    int GetCoinCollect() const { return CurCoinCollected; }
    int GetHeadCollect() const { return CurHeadCollected; }
    void MultipleCoin(int multiple) { CurCoinCollected *= multiple; }
    void MultipleHead(int multiple);
    void TransferDataToPlayer(PlayerController& playerController);

    // Overrides, in the base's slot order.
    void Init(const FishBase& data, glm::vec2 position) override;
    void Continue(const FishData& fishData) override;
    void Revive(float timeImportal) override;
    void FrameUpdate() override;
    void Rush(bool isActive) override;
    void SpawnSnowBall(bool isActive) override;
    void UpdateEnergy(float value) override;
    void CollectSushi(Collectable& collectable) override;
    void CollectCoin(int coinValue, glm::vec3 position) override;
    void OnCollideGoldenFish(GoldenFish& goldenFish) override;
    void UpdateKill(FishBehavior& fishKilled) override;
    void UpdateBladeLevel(int level) override;
    void SetNewParentForMinifish(MinifishBehavior& minifish) override;
    void Killed(FishBehavior* Killer) override;
    void UpgradeFishSword() override;
    void UpdatePoint(int point) override;
    void UpdateCoin(int coin) override;
    void AddScale(float scale) override;
    void CheckSkillList() override {}
    void RunPassiveSkill(SkillEnum skill, bool isActive) override;
    void SpawnDartFloating(bool isFromPlayer) override;
    void SpawnChillyWaveFloating(bool isFromPlayer) override;
    void SpawnTrailBuffSpeedFloating(bool isFromPlayer) override;
    void SpawnGiftBoxTrapFloating(bool isFromPlayer) override;
    void CheckVisionOnBladeLevel(int bladeLevel) override;
    void OnFishGotInk() override;
    void ReturnToPool() override;
    void ActiveBladeSkill(SkillsBladeEnum skill) override;
    void BladeSkillEnded(SkillsBladeEnum skill) override;
    // False for fish of this kind that another device steers (the online player).
    virtual bool CanUpdateManager() const { return true; }

private:
    void DestroyClone();
    void DeathSlowMotion(FishBehavior* killer);
    void FirstKillAnalytics();
    // Adds one fallen boss to the ruins map's count at the bot spawner.
    void CountBossKill();
    void FirstDeathAnalytics();
};
