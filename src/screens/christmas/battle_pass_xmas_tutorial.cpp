/*
 * Lays a copy of the result widget's pass button over the real one, which is made transparent
 * meanwhile. Show takes the widget from its parameters and places the copy, and Update places it
 * again on each call. Both exits, the tap and the back key, must restore the real button's alpha;
 * only the tap records the tutorial as done.
 */
#include "screens/christmas/battle_pass_xmas_tutorial.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/christmas/progress_xmas.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

void BattlePassXmasTutorial::Bind(engine::Binder& bind) {
    bind.Field("btn", btn).Field("thumb", thumb).Field("thumbPos", thumbPos);
    bind.Action("OnClickBtnCheck", &BattlePassXmasTutorial::OnClickBtnCheck);
}

void BattlePassXmasTutorial::SetPassButtonAlpha(float alpha) {
    if (!progressXmas || !progressXmas->btnBP) return;
    if (auto* image = progressXmas->btnBP->GetComponent<engine::Image>()) image->color.a = alpha;
}

void BattlePassXmasTutorial::Follow() {
    if (!progressXmas || !progressXmas->btnBP || !btn) return;
    auto* from = progressXmas->btnBP->GetComponent<engine::RectTransform>();
    auto* to = btn->GetComponent<engine::RectTransform>();
    // The position is copied only once the real button is laid out; until then the copy stays
    // where it was.
    if (from && to && from->LaidOut()) to->SetWindowPosition(from->WindowCenter());
    btn->transform.localScale = progressXmas->btnBP->transform.localScale;
    if (thumb && thumbPos) thumb->SetWorldPosition(thumbPos->WorldPosition());
}

bool BattlePassXmasTutorial::Show(const GUIParams& parameters) {
    // Without Data in the parameters, the widget from an earlier call is kept.
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) progressXmas = given->progressXmas;
    if (progressXmas) {
        Follow();
        SetPassButtonAlpha(0);
    }
    return GUIBase::Show(parameters);
}

void BattlePassXmasTutorial::Update() {
    GUIBase::Update();
    Follow();
}

void BattlePassXmasTutorial::OnClickBtnCheck() {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    // The pass is queued before this overlay leaves the queue. Without a GUI manager the tap
    // changes nothing, so the tutorial is not marked done.
    gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
    SetPassButtonAlpha(1);
    gui->HideGUIQueue(GUIName::GUI_BattlePassXmasTutorialHandler);
    if (auto users = UserDataService::instance(); users && users->userData) users->MarkXmasTutorialDone();
}

void BattlePassXmasTutorial::OnBackKeyAndroid() {
    SetPassButtonAlpha(1);
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_BattlePassXmasTutorialHandler);
}
