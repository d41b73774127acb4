#pragma once
// The ruins map's entry points and warning signs for the big boss's crossing: three
// lanes of two entry points, one warning sign a lane, and the lane last chosen.
#include "engine/core/ref.h"
#include "engine/core/component.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
}
class EnvironmentManager;

class EnvironmentRuins : public SingletonMono<EnvironmentRuins> {
public:
    GFRAMEWORK_TYPE_NAME(EnvironmentRuins)

    // Upper lane Pos1/Pos2, middle Pos3/Pos4, lower Pos5/Pos6; found among this
    // object's children by these names when not set in code.
    engine::Ref<engine::Object> Pos1, Pos2, Pos3, Pos4, Pos5, Pos6;
    engine::Ref<engine::Object> warning1, warning2, warning3;
    bool isShowWarning1 = false, isShowWarning2 = false, isShowWarning3 = false;

    // The lane by the player's height (20 and up upper, -12 and down lower, else
    // middle) gets its warning flag; one of its two entry points is returned.
    glm::vec3 RandomCouplePoint(glm::vec2 playerPos);

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};

// The ruins scene's holder of its arena: a reference and nothing more.
class Link : public engine::Component {
public:
    engine::Ref<EnvironmentManager> env;

    // The arena of the loaded scenes, when not set in code.
    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
