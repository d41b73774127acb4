#pragma once
// A chest lying at the bottom of the arena; taking it opens it, and it goes back to
// its pool once the opening has played.
#include "engine/core/ref.h"
#include "match/collectable.h"

#include <glm/vec2.hpp>

namespace engine {
class Animator;
}

class ChestCollect : public Collectable {
public:
    static constexpr double kOpenTime = 0.55;
    // Plays "Chestidle" and "ChestOpen"; the chest's own animator when not set.
    engine::Ref<engine::Animator> ChestAnim;

    void InitPos(glm::vec2 pos);
    void Destroy() override;
    // The mini games' form: opens and stays where it is.
    void DestroyInMinigame();
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }

private:
    void PlayState(const char* state);
};
