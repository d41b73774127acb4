#pragma once
// The older result view: the win or game-over banner, the player's kills and
// place, a copy of the player's fish, and one row per kind of fish whose heads it
// collected, with Home and Retry. The game opens the newer result screen instead;
// this one stays complete for a match driver that asks for it.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine
class GUI_EndGameHeadItem;

class EndGameGUI : public GFramework::GUI::GUIBase {
public:
    struct Data {
        bool IsWin = false;
        engine::Callback<> OnHome;
        engine::Callback<> OnRetry;
    };

    engine::Ref<engine::Object> winGo, gameoverGo, homeGo, retryGo, PosClone;
    engine::Ref<engine::Label> numberKilled, numberCurRanking;
    std::vector<engine::Ref<GUI_EndGameHeadItem>> listHeadItem;
    engine::Ref<engine::Object> fishClone;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;

    void OnClickHome();
    void OnClickRetry();

private:
    void ShowPlayer();
};
