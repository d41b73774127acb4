#pragma once
// The result screen of an endless round, built on the timed match's result
// screen and changed where the endless run differs: a won round offers to go on,
// a death (or the last level) to start a new run; it shows the run's points, the
// week's best, the level reached and the companions won in the run; the back key
// always goes home; after a death it opens the endless game-over explanation.
// Its leaderboard button opens the week's board, where the run's best is
// uploaded once the intro has ended.
#include "screens/end_game_v2.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
}  // namespace engine

class EndGameEndless : public EndGameV2 {
public:
    struct Data {
        bool IsDead = false;
        engine::Callback<> OnHome;
        engine::Callback<> OnContinueEndless;
        engine::Callback<> OnShop;
    };

    engine::Ref<engine::Label> EndlessResult, PlayerPoint, EndlesshighestPoint, EndlessLevel;
    std::vector<engine::Ref<engine::Image>> ListMiniFish;
    engine::Ref<engine::Object> LeaderboardIcon, XmasBtn;
    std::optional<Data> endlessData;

    // The title and the button's words for a level reached and an outcome.
    struct Words {
        const char* result;
        const char* retry;
    };
    static Words WordsFor(int levelEndless, bool isDead);

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;
    void FinishAnimBeginEndgame() override;
    // The bar has finished: here only the pack chain follows.
    void CheckShowIAPPopup() override;
    void OnCompleteAnimFragment();
    void OnClickPlayAgain() override;
    void OnMapOceanClicked() override;
    void OnClickLeaderboard();

    // Nothing here keeps items waiting.
    void CheckWaitingItem() {}
    void SaveDataItemWaiting() {}

private:
    void ShowRun();
    bool continued_ = false;
};
