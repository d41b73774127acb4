#pragma once
// The look of an arena fish. For each life it assembles the fish's parts from the
// match pools (body, blade of the current level, trail, name tag, crown), turns the
// fish to its heading and mirrors it, keeps the name tag above the fish and an arrow
// at the screen edge while the fish is off screen, shows shields and the bounty
// mark, and passes body and blade contacts to the fish.
#include "data/match_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "match/view_bound.h"  // layering: the camera's view, for the off-screen arrow

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Object;
}  // namespace engine
class Blade;
class FishBehavior;
class FishBody;
class FishCrown;
class FishName;
class FishTrail;

class FishRenderer : public engine::Component {
public:
    engine::Callback<engine::Collider2D&> OnFishBodyCollider2D;
    engine::Callback<engine::Collider2D&> OnBladeCollider2D;
    engine::Ref<FishBehavior> Owner;
    engine::Ref<engine::Object> Root;      // turned to the heading
    engine::Ref<engine::Object> Renderer;  // parent of the body, mirrored
    engine::Ref<engine::Object> ShieldGo;
    engine::Ref<engine::Object> ShieldInvincibleGo;
    engine::Ref<engine::Object> TargetGo;
    engine::Ref<engine::Object> SignTran;
    engine::Ref<engine::Object> SignNormalGo;
    engine::Ref<engine::Object> SignTargetGo;
    engine::Ref<FishName> UserName;
    glm::vec3 rootAngles{0, 0, 0};
    glm::vec3 rendererAngles{0, 0, 0};
    float currentAngles = 0;
    engine::Ref<FishBody> fishBody;
    engine::Ref<::Blade> blade;
    engine::Ref<FishCrown> crown;
    engine::Ref<FishTrail> trail;
    glm::vec3 curTranPos{0, 0, 0};
    ViewBound cameraBound;
    bool isBoss = false;
    glm::vec2 curUserNamePos{0, 0};
    float curUserNameScale = 1;
    glm::vec2 velocity{0, 0};

    void Init(FishBehavior& owner, const std::string& username, const std::string& fishAssetId,
              const std::string& bladeAssetId, int bladeLevel, bool isBoss, const std::string& countryCode,
              const std::string& trailAssetId);
    FishBody* CreateBody(const std::string& assetId);
    FishTrail* CreateTrail(const std::string& assetId);
    ::Blade* CreateBlade(const std::string& bladeAssetId, int level, bool isUpdrage);
    void ChangeBody(const std::string& fishAssetId);
    void CreateCrown(int rank);
    void CreateSnowBall();
    FishName* CreateFishName(const std::string& name, const std::string& countryCode);
    void AddHead(const std::string& fishAssetId);
    void SetFishState(FishState state);
    void SetAngle(float angle) { currentAngles = angle; }
    float RootAngle() const { return rootAngles.z; }
    void RootAngle(float angle) { rootAngles.z = angle; }
    float CurAngles() const { return currentAngles; }
    engine::Object* GetFishBody() const;
    std::vector<std::string> GetLishHead() const;
    void SetScaleBlade(float scalePlus);
    void SetShield(bool isActive, bool isInvincible);
    void SetTarget(bool isActive);
    void SetActiveUsername(bool isActive);
    void SetFishNameColor(glm::vec4 c);
    void ResetFishBodyEffect();
    void MultiplayerSync(FishBehavior& fishParent, bool isInControl);
    void ReturnToPool();

    // One step of the heading turn (the per-frame update calls it with the frame time).
    void TurnTowardsHeading(float deltaTime);
    // The off-screen arrow and the name tag, against a camera rectangle.
    void UpdateSign(const ViewBound& bound);
    void UpdateUserName(bool force);
    // The tag text of the debug build: name with path speed, and the level for a bot.
    std::string DebugTagText() const;

    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ReturnBlade();
    void ReturnBody();
    engine::Object* NameLayer() const;
    bool YellowNameForPassHolder() const;
    glm::vec3 baseShieldScale_{1, 1, 1};
};
