#include "screens/snow_ball_tutorial.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void SnowBallTutorial::Bind(engine::Binder& bind) { bind.Action("OnClickGo", &SnowBallTutorial::OnClickGo); }

bool SnowBallTutorial::Show(const GUIParams& parameters) {
    // Parameters present but not a record leave the last one; none at all keep it too.
    if (!parameters.empty())
        if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    return GUIBase::Show(parameters);
}

void SnowBallTutorial::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

void SnowBallTutorial::OnClickGo() {
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
    // Taken before the call, so Go runs its callback once however often it is tapped.
    std::optional<Data> taken = std::move(data);
    data.reset();
    if (taken && taken->OnClickGo) taken->OnClickGo();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_SnowBallTutorialHandler);
}
