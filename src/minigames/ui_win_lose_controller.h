#pragma once
// The win and game-over panels of mini games 4 and 5: the win panel shows for a
// moment, the game-over panel stays (under the retry popup, until a skip hides it).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Binder;
class Object;
}  // namespace engine

class UI_Win_Lose_Controller : public engine::Component {
public:
    static constexpr double WinSeconds = 2.5;

    engine::Ref<engine::Object> WinGo;
    engine::Ref<engine::Object> GameOverGo;
    engine::RoutineHandle winEffect, gameOverEffect;

    void Bind(engine::Binder& bind);
    void StarWinEffect();
    void StarGameOverEffect();
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine WinRoutine();
    engine::Routine GameOverRoutine();
};
