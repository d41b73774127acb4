#pragma once
// A fish shown in a menu with its blade and trail, live: its body swims in place
// and blinks. Unlike the arena fish it builds its models from the content, not the
// match pools, and destroys them when they change. Placed under a UI node, it draws
// in that view's place; its own scale is the fish's menu scale.
#include "data/match_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Camera2D;
class Object;
}
class FishBody;

class FishRenderTexture : public engine::Component {
public:
    engine::Ref<engine::Object> fishGo;
    engine::Ref<engine::Object> bladeGo;
    engine::Ref<engine::Object> trailGo;
    engine::Ref<FishBody> fishBody;
    // The blade-upgrade offer's second look shows the level-2 model.
    bool isBladeLv2 = false;
    // Where the fish model hangs; the preview's own object when unset.
    engine::Ref<engine::Object> FishParent;
    // The preview's own camera, when it is filmed into a texture: it is made to
    // film the "UI" layer that the models are moved to.
    engine::Ref<engine::Camera2D> FishCamera;
    // Trails show only where the shop's trail tab is open.
    bool showTrail = false;

    // Empty ids leave that part as it is.
    void Init(const std::string& fishId, const std::string& bladeId, const std::string& trailId);
    void ChangeFish(const std::string& fishId, FishState state = FishState::Idle);
    void ChangeBlade(const std::string& bladeId, bool isBladeOnFish);
    void ChangeTrail(const std::string& trailId);
    void SetTrailShown(bool shown);

    bool WantsUpdate() const override { return false; }

private:
    void Forget(engine::Ref<engine::Object>& part);
    void FilmUILayer();
};
