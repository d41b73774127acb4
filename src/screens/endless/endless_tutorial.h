#pragma once
// The endless mode's three explanations: before the first endless match, at the
// next start after the first death in a run, and on the first result screen
// after a death (two pages). How far the player has come lives in two
// preference values, read once per process and then kept; every write updates
// both the kept value and the preference.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class EndlessTutorial : public GFramework::GUI::GUIBase {
public:
    enum class State { GamePlay = 0, GameOver = 1 };
    struct Data {
        int Round = 0;
        engine::Callback<> OnGamePlayFinished;
        engine::Callback<> OnGameOverFinished;
    };

    static constexpr const char* kGamePlayCountKey = "EndlessTutorial_GamePlayCount";
    static constexpr const char* kCanShowGameOverKey = "EndlessTutorial_CanShowGameOverTutorial";

    engine::Ref<engine::Object> gamePlayGroup, gameOverGroup, gameOverStep1, gameOverStep2;
    engine::Ref<engine::Label> gamePlayMessage, gameOverMessage;
    std::optional<Data> data;
    State state = State::GamePlay;

    // 0: first message not seen; 1: seen, no death yet; 2: died once, second
    // message due; 3: done.
    static int GamePlayCount();
    static void GamePlayCount(int value);
    static bool CanShowGameOverTutorial();
    static void CanShowGameOverTutorial(bool value);
    static bool CanShowGamePlayTutorial();
    // The run ended by the player's death: the second message becomes due, when
    // the first was confirmed and the count was read in this process.
    static void SetPlayerDead();
    // Forgets the kept values, so the next read goes to the preferences (a new
    // profile in the same process).
    static void ForgetCache();

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnGamePlayFinished();
    void OnGameOverStep1Finished();
    void OnGameOverStep2Finished();

private:
    void ShowGamePlayMessage(const char* key);
    void ShowGameOver();
};
