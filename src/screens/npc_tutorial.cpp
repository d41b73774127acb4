/*
 * Runs the two-step hint: Show resets it to the first step, OnStep1Finished swaps to the second
 * and reports OnFinish, and OnStep2Finished hides the view and reports OnClose. Which step is
 * active is the state that the handlers check.
 */
#include "screens/npc_tutorial.h"

#include "app/game_service.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "services/find_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void NpcTutorial::Bind(engine::Binder& bind) {
    bind.Field("girlAnimator", girlAnimator).Field("step1", step1).Field("step2", step2);
    bind.Action("OnStep1Finished", &NpcTutorial::OnStep1Finished);
    bind.Action("OnStep2Finished", &NpcTutorial::OnStep2Finished);
}

bool NpcTutorial::Show(const GFramework::GUI::GUIParams& parameters) {
    // Without parameters the callbacks of the last showing stay in place; parameters that hold no
    // Data clear them.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    if (girlAnimator) girlAnimator->SetTrigger("nocrown");
    if (step1) step1->SetActive(true);
    if (step2) step2->SetActive(false);
    return GUIBase::Show(parameters);
}

void NpcTutorial::OnStep1Finished() {
    // A repeated tap finds the step inactive and returns, so OnFinish runs once for a showing.
    if (!step1 || !step1->ActiveSelf()) return;
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    step1->SetActive(false);
    if (step2) step2->SetActive(true);
    if (data && data->OnFinish) data->OnFinish();
}

void NpcTutorial::OnStep2Finished() {
    if (!step2 || !step2->ActiveSelf()) return;
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    step2->SetActive(false);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_NpcTutorialHandler);
    // Called after the hide request, so the callback can open another view.
    if (data && data->OnClose) data->OnClose();
}
