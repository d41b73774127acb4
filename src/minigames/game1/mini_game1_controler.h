#pragma once
// The path puzzle's scene: picks the level from the saved mini-game level, builds
// the player's fish with its blade, shows the first-time tutorial, moves the
// camera, and runs the win and loss presentation.
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Camera2D;
class Label;
class Object;
class ParticleSystem;
}  // namespace engine
class CoinPoinFloating;
class FishBody;
class LevelControler;
class UIMiniGame1;
class UITutorialMinigame1;

#define MINI_GAME1_CONTROLER_FIELDS(F) \
    F(float, moveDuration, 0.6f)       \
    F(float, rotateDuration, 0.15f)    \
    F(int, PlayerScore, 5)

class MiniGame1Controler : public SingletonMono<MiniGame1Controler> {
public:
    GFRAMEWORK_TYPE_NAME(MiniGame1Controler)
    ENGINE_FIELDS(MiniGame1Controler, MINI_GAME1_CONTROLER_FIELDS)

    engine::Ref<engine::Camera2D> GPCamera;
    engine::Ref<UIMiniGame1> UIMinigame1;
    engine::Ref<UITutorialMinigame1> UITutorial;
    engine::Ref<CoinPoinFloating> CoinPoinShow;
    engine::Ref<engine::Object> Player;
    engine::Ref<engine::Object> fightEffect, revolutionEffect;
    engine::Ref<engine::Label> pointText;
    std::vector<engine::Ref<LevelControler>> ListLevel;

    int _curLevel = 0;
    std::string _curFishID;
    std::vector<glm::vec3> ListCamTranform;
    engine::Ref<engine::Object> fishGo;
    engine::Ref<FishBody> PlayerBody;
    engine::Ref<engine::Object> bladeGo;
    std::string curBladeId;

    void OnFirstFrame() override;
    void LateUpdate() override;

    void CameraFollow(int index);
    void ChangeFish(const std::string& fishId, const std::string& bladeId);
    void InitPlayer(const std::string& fishId, const std::string& bladeId) { ChangeFish(fishId, bladeId); }
    void Win();
    void Lose();
    void OnclickReload();
    // The level being played, or none.
    LevelControler* ActiveLevel() const;
    // The overlay layer that world labels hang under.
    engine::Object* LabelLayer() const;

    engine::Routine ILose();

private:
    engine::Routine IWin();
    engine::Routine IStartCamera();
    void TweenCamera(glm::vec3 to, float size);
    bool started_ = false;
};
