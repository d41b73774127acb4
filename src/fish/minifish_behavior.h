#pragma once
// A companion mini fish: it swims behind the fish it belongs to in a small
// formation, bobbing, and lends that fish a bonus skill, one level higher for each
// further companion of its kind. When its fish dies it idles about the place of
// death until the killer takes it over or it goes back to its pool.
#include "data/fish_data_config.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Object;
}
class FishBehavior;

class MinifishBehavior : public engine::Component {
public:
    // The drawn model (mirrored while it swims leftwards) and the turning root.
    engine::Ref<engine::Object> FishBody;
    engine::Ref<engine::Object> Root;
    // The formation slot: its side (-60, 0 or 60 degrees) and how far it lags.
    float offsetAngle = 0;
    float smoothTime = 0.5f;
    engine::Ref<FishBehavior> parent;
    int index = 0;
    MiniFishData Data;
    bool hasData = false;
    glm::vec3 velocity{0, 0, 0};
    bool isInit = false;
    glm::vec3 rootAngles{0, 0, 0};
    glm::vec3 rendererAngles{0, 0, 90};
    // The idle target once the fish has died; (0, 0) means none yet.
    glm::vec2 RandomPos{0, 0};
    // The record's id, or empty without a record.
    std::string MiniFishID;

    // A companion model for a rig: the template "minifish_" + the rig's name.
    static engine::Object* Build(const std::string& templateId, engine::Object& parent);

    void Init(FishBehavior& fish, const std::string& id);
    void NewParent(FishBehavior& fish);
    void StopUpdate();
    void SetPosition(glm::vec2 point);
    void RefreshOffsetPos() {}

    void Update() override;

private:
    void ApplyBonus(FishBehavior& fish);
    void SetSlot();
    void Face(glm::vec2 from, glm::vec2 to, float dt);
};
