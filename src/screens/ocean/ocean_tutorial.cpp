/*
 * Leads the player through a map's introduction by laying tappable copies over the real buttons.
 * Show resets the overlay and enters step 1 for the placement; from there each copy's callback, or
 * a button bound in Bind, leads to the next step. Ordinary maps go through Step2, Step3 and Step4
 * to EndTutorial, while the map "relic" branches off after step 3 and ends in PlayGameRelic. The
 * steps share one pair, originButton and cloneButton, which LateUpdate keeps aligned.
 */
#include "screens/ocean/ocean_tutorial.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_clone.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "framework/gui/gui_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/ocean/chose_ocean_popup.h"
#include "screens/ocean/map_ocean.h"
#include "screens/ocean/ocean_child.h"
#include "screens/ocean/tutorial_focus.h"

#include <algorithm>
#include <cctype>
#include <vector>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Gives null for an empty id or when the config manager is not up, so the result has to be checked
// before use.
const MapData* FindMap(const std::string& id) {
    auto config = GameConfigManager::instance();
    return config && !id.empty() ? config->FishDataConfig->GetMapById(id) : nullptr;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

MapOcean* OceanView() {
    auto gui = GUIManagerBase::instance();
    return gui ? gui->GetGUI<MapOcean>(GUIName::GUI_MapOceanHandler) : nullptr;
}

engine::Button* FirstButton(engine::Object& root) { return root.GetComponentInChildren<engine::Button>(true); }

}  // namespace

void OceanTutorial::Bind(engine::Binder& bind) {
    bind.Field("step1_home", step1_home).Field("step1_endgame", step1_endgame);
    bind.Field("step1_endgame_endless", step1_endgame_endless).Field("Step1_MiniGame", Step1_MiniGame);
    bind.Field("step2", step2).Field("step3", step3).Field("step3_dialog", step3_dialog).Field("step4", step4);
    bind.Field("step4_relic", step4_relic).Field("step5_relic", step5_relic).Field("step6_relic", step6_relic);
    bind.Field("step1HomeText", step1HomeText).Field("step1EndgameText", step1EndgameText);
    bind.Field("step2MessageText", step2MessageText).Field("step3MessageText", step3MessageText);
    bind.Field("step4RelicText", step4RelicText);
    bind.Optional("girlAnimator", girlAnimator);
    // Remembered before anything changes it: the mini-game path sets the dimming to 0 and later
    // 0.6, and Show puts this value back.
    if (auto* image = GetObject().GetComponent<engine::Image>()) authoredAlpha_ = image->color.a;
    bind.Action("Step3", &OceanTutorial::Step3);
    bind.Action("NextStepMapRelic", &OceanTutorial::NextStepMapRelic);
    bind.Action("PlayGameRelic", &OceanTutorial::PlayGameRelic);
}

bool OceanTutorial::IsShown() const { return GetObject().ActiveSelf(); }

void OceanTutorial::Show(Placement placement, const std::string& mapId) {
    curMapId = mapId;
    // A copy left from an earlier showing goes, and its original comes back.
    if (engine::Object* copy = cloneButton.Get()) GetEngine().Destroy(copy);
    // The old copy's tap handler can no longer run once the copy is gone, so an original it had
    // hidden must be brought back here.
    if (engine::Object* original = originButton.Get()) SetVisibleButton(*original, true);
    cloneButton.Reset();
    originButton.Reset();
    // An earlier showing may have stopped at any step, so every later group is put away, not just
    // the last one reached.
    for (auto* group : {&step2, &step3, &step4, &step4_relic, &step5_relic, &step6_relic}) SetShown(*group, false);
    HideStep1Groups();
    GetObject().SetActive(true);
    ChangeTutorialAlpha(authoredAlpha_);
    // The map's own content stays hidden until Step2 or RunStep2_MiniGame turns it on.
    SetShown(control, false);
    if (girlAnimator) girlAnimator->SetTrigger("nocrown");

    const MapData* map = FindMap(mapId);
    // Event maps get blank texts in steps 2 and 3. An id with no map record counts as an ordinary
    // map and gets the usual texts with an empty title.
    bool eventMap = map && map->ShopData.MapEvent != MapEvent::Default;
    if (eventMap) {
        if (step2MessageText) step2MessageText->SetText("");
        if (step3MessageText) step3MessageText->SetText("");
    } else {
        if (step2MessageText) step2MessageText->SetKey("ID_GUI_TUTORIAL_MAP_2");
        std::string title = map ? engine::Localization::Instance().Get(map->Title) : std::string();
        if (step3MessageText) step3MessageText->SetKey("ID_GUI_TUTORIAL_MAP_3", {title});
    }
    // Comes last because it shows its own group and, for the mini-game, sets the dimming to 0; the
    // resets above would undo both.
    Step1(placement);
}

void OceanTutorial::Hide() { GetObject().SetActive(false); }

void OceanTutorial::HideStep1Groups() {
    for (auto* group : {&step1_home, &step1_endgame, &step1_endgame_endless, &Step1_MiniGame}) SetShown(*group, false);
}

// Shows the group that belongs to the placement and puts a copy of that screen's button in it.
// Tapping the copy leads to Step2, except for the mini-game, where it leads to RunStep2_MiniGame.
void OceanTutorial::Step1(Placement placement) {
    auto gui = GUIManagerBase::instance();
    const bool relic = curMapId == "relic";
    switch (placement) {
    case Placement::Home: {
        SetShown(step1_home, true);
        // The key ends in the lower-case id, so "relic" gives ID_GUI_TUTORIAL_MAP_relic. Other
        // maps keep the text the label already has.
        if (relic && step1HomeText) step1HomeText->SetKey("ID_GUI_TUTORIAL_MAP_" + Lower(curMapId));
        ChoseFish* home = gui ? gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler) : nullptr;
        if (home && home->MapButton && step1_home) {
            CloneButton(*home->MapButton, *step1_home, [this] { Step2(); }, true);
            // Hidden until the home screen shows again and puts it back.
            if (auto* group = home->MapButton->GetComponent<engine::CanvasGroup>()) group->alpha = 0;
        }
        break;
    }
    case Placement::EndGame:
        SetShown(step1_endgame, true);
        if (relic && step1EndgameText) step1EndgameText->SetKey("ID_GUI_TUTORIAL_MAP_" + Lower(curMapId));
        if (step1_endgame) HighlightResultMapButton("EndGameV2", GUIName::GUI_EndGameV2Handler, *step1_endgame);
        break;
    case Placement::EndGame_Endless:
        SetShown(step1_endgame_endless, true);
        if (step1_endgame_endless)
            HighlightResultMapButton("EndGameEndless", GUIName::GUI_EndGameEndlessHandler, *step1_endgame_endless);
        break;
    case Placement::Minigame:
        Start(&OceanTutorial::Step1MiniGame);
        break;
    }
}

// Finds the button by name inside the result view, first the panel and then the button within it.
// If the view or either name is not found, no copy is made.
void OceanTutorial::HighlightResultMapButton(const char*, int viewId, engine::Object& group) {
    auto gui = GUIManagerBase::instance();
    GFramework::GUI::GUIHandlerBase* handler = gui ? gui->Handler(viewId) : nullptr;
    engine::Object* view = handler && handler->guiObject ? handler->guiObject.Get() : nullptr;
    if (!view) return;
    // The result screens keep their map button in the progression panel.
    engine::Object* panel = view->FindDeep("ContentProgression");
    engine::Object* button = panel ? panel->FindDeep("mapButton") : nullptr;
    if (button) CloneButton(*button, group, [this] { Step2(); }, true);
}

void OceanTutorial::RunStep1_MiniGame() { Start(&OceanTutorial::Step1MiniGame); }

// A routine, because the group appears only after a short wait. The offer's Play button is looked
// up after that wait, so the view is taken as it stands then, and the dimming remains at 0 until
// the copy is tapped.
engine::Routine OceanTutorial::Step1MiniGame() {
    ChangeTutorialAlpha(0);
    co_await engine::Wait::Seconds(0.31);
    SetShown(Step1_MiniGame, true);
    auto gui = GUIManagerBase::instance();
    GFramework::GUI::GUIHandlerBase* handler = gui ? gui->Handler(GUIName::GUI_OfferPlayMiniGameHandler) : nullptr;
    engine::Object* view = handler && handler->guiObject ? handler->guiObject.Get() : nullptr;
    engine::Object* play = view ? view->FindDeep("btnPlayMiniGame") : nullptr;
    if (play && Step1_MiniGame) {
        // The offer keeps its own Play hidden while the ocean map is up, so the copy
        // is the only way on: it is shown and takes taps whatever the original's state.
        engine::Object* copy = CloneButton(*play, *Step1_MiniGame, [this] { RunStep2_MiniGame(); }, true);
        if (copy) {
            copy->SetActive(true);
            SetVisibleButton(*copy, true);
        }
    } else {
        engine::Log::Error("Null here =======>");
    }
}

// Reached from a tap on the step 1 copy. The way on from here is the bound Step3 action, not a
// copy.
void OceanTutorial::Step2() {
    HideStep1Groups();
    SetShown(control, true);
    SetShown(step2, true);
}

// Ends the mini-game path's first step by closing both the offer and the ocean map. The overlay
// object itself is left active, with its dimming at 0.6.
void OceanTutorial::RunStep2_MiniGame() {
    SetShown(control, true);
    HideStep1Groups();
    ChangeTutorialAlpha(0.6f);
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->HideGUI(GUIName::GUI_OfferPlayMiniGameHandler);
    gui->HideGUI(GUIName::GUI_MapOceanHandler);
}

// Points at the card whose mapId equals curMapId. The scroll and the bubble are set before the
// copy is made, since the copy is placed from where the card's button stands.
void OceanTutorial::Step3() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    SetShown(step2, false);
    SetShown(step3, true);
    MapOcean* ocean = OceanView();
    OceanChild* child = nullptr;
    if (ocean)
        for (auto& c : ocean->OceanChilds)
            if (c && c->mapId == curMapId) child = c.Get();
    if (!child || !child->OceanButton || !step3) return;

    // Maps beyond the first screen are scrolled into view, and the bubble follows.
    const TutorialFocus* focus = child->GetObject().GetComponent<TutorialFocus>();
    // Only x is changed, so a focus with scroll -2080 moves the content to x = -2080 and leaves y
    // alone. A card without a scroll value leaves the content where it is.
    if (auto* content = srollChildMap_content ? srollChildMap_content->GetComponent<engine::RectTransform>() : nullptr)
        if (focus && focus->scroll) content->anchoredPosition.x = *focus->scroll;
    if (engine::Object* bubble = step3_dialog.Get(); bubble && focus && focus->bubble) {
        // The place is saved in world space and the new one is set in local space: a bubble of
        // (-332, 142) becomes the local position (-332, 142, 0). Step4 puts the saved place back.
        curPos = bubble->WorldPosition();
        bubble->transform.localPosition = {focus->bubble->x, focus->bubble->y, 0};
        // Tells Step4 that curPos holds a real place; without it the bubble would be sent to a
        // stale or zero position.
        movedBubble_ = true;
    }
    // The two paths part here: the relic map goes on to its blade steps, any other map to the Play
    // button of its popup.
    if (curMapId == "relic") CloneButton(*child->OceanButton, *step3, [this] { Step4MapRelic(); }, true);
    else CloneButton(*child->OceanButton, *step3, [this] { Step4(); }, true);
}

// Runs as the callback of the card's copy, after the copied button has done its own action, so the
// popup is asked for only now.
void OceanTutorial::Step4() {
    if (movedBubble_ && step3_dialog) {
        step3_dialog->SetWorldPosition(curPos);
        movedBubble_ = false;
    }
    SetShown(step3, false);
    SetShown(step4, true);
    MapOcean* ocean = OceanView();
    ChoseOceanPopup* popup = ocean ? ocean->CurChoseMapPopup() : nullptr;
    // With no popup or no Play button there would be nothing to tap in step 4, so the tutorial
    // ends at once and still counts as finished.
    if (!popup || !popup->playButton || !step4) {
        EndTutorial();
        return;
    }
    CloneButton(*popup->playButton, *step4, [this] { EndTutorial(); }, true);
}

// Hide alone only switches the overlay off; the finished mark is set here and in PlayGameRelic, so
// an ending has to go through one of them.
void OceanTutorial::EndTutorial() {
    SetShown(step4, false);
    engine::LogDebug("---> call finish tutorial");
    MapOcean::IsFinishTutorial(true);
    Hide();
}

void OceanTutorial::Step4MapRelic() {
    SetShown(step3, false);
    SetShown(step4_relic, true);
    isDoneStep4Relic = true;
    // The card's tap has its usual effect too, so the relic map's ordinary message is taken away
    // to leave the screen to the guided steps.
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_MapRelicMessageHandler);
}

// One button serves two stages. With only isDoneStep4Relic set, a tap swaps the text; once
// isDoneStep4_5Relic is set as well, a tap moves on to step 5. Before Step4MapRelic has run, it
// only plays the press.
void OceanTutorial::NextStepMapRelic() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (isDoneStep4Relic && !isDoneStep4_5Relic) {
        Step4_5MapRelic();
    } else if (isDoneStep4_5Relic) {
        SetShown(step4_relic, false);
        SetShown(step5_relic, true);
    }
}

void OceanTutorial::Step4_5MapRelic() {
    isDoneStep4_5Relic = true;
    if (step4RelicText) step4RelicText->SetKey("ID_GUI_TUTORIAL_MAP_RELIC_STEP4_1");
}

void OceanTutorial::Step6MapRelic() {
    SetShown(step5_relic, false);
    SetShown(step6_relic, true);
}

void OceanTutorial::PlayGameRelic() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    auto service = UserDataService::instance();
    if (service) {
        const UserData& user = *service->userData;
        // The match uses the trial blade stored in the user's relic data, not the blade the player
        // has selected, and runs on curMapId.
        if (auto game = GameService::instance())
            game->PlayGame(user.PlayerName, user.FishIdSelected, user.Relic.IDBladeTryInTutorial, curMapId);
    }
    SetShown(step6_relic, false);
    MapOcean::IsFinishTutorial(true);
    Hide();
}

void OceanTutorial::ChangeTutorialAlpha(float alpha) {
    if (auto* image = GetObject().GetComponent<engine::Image>()) image->color.a = alpha;
}

// Changes each button and graphic under the object, inactive ones included, and leaves the objects
// active so they keep their place. Showing writes alpha 1 rather than a remembered value, so
// repeating a call changes nothing.
void OceanTutorial::SetVisibleButton(engine::Object& btn, bool isVisible) {
    std::vector<engine::Button*> buttons;
    btn.GetComponentsInChildren(buttons, true);
    for (auto* b : buttons) b->interactable = isVisible;
    std::vector<engine::Graphic*> graphics;
    btn.GetComponentsInChildren(graphics, true);
    for (auto* g : graphics) g->color.a = isVisible ? 1.0f : 0.0f;
}

engine::Object* OceanTutorial::CloneButton(engine::Object& button, engine::Object& parent,
                                           std::function<void()> buttonCallback, bool isNeedHideOriginal) {
    engine::Object* copy = engine::CloneUi(button, &parent);
    copy->transform.localScale = button.transform.localScale;
    PlaceOver(*copy, button);
    // The copy has to exist by now: hiding the original first would give CloneUi an invisible
    // button with taps switched off.
    if (isNeedHideOriginal) SetVisibleButton(button, false);
    originButton = &button;
    cloneButton = copy;
    if (engine::Button* tap = FirstButton(*copy)) {
        // The handler keeps its own references because buttonCallback may start the next step,
        // which overwrites cloneButton and originButton. Cleaning up through those members would
        // destroy the new copy instead of the tapped one.
        engine::Ref<engine::Object> copyRef = copy;
        engine::Ref<engine::Object> original = &button;
        tap->onClick.Add(this, [this, buttonCallback, copyRef, original] {
            // The copy is tapped once: the tutorial moves on, the original comes back.
            if (engine::Button* b = copyRef ? FirstButton(*copyRef) : nullptr) b->interactable = false;
            // Runs before the cleanup and may close views or restart the tutorial, so both
            // references are checked again afterwards.
            buttonCallback();
            if (engine::Object* c = copyRef.Get()) GetEngine().Destroy(c);
            if (engine::Object* o = original.Get()) SetVisibleButton(*o, true);
        });
    }
    return copy;
}

// Gives the copy the original's size and centre although the two may have different parents.
// Without a RectTransform on both, the copy stays as it was cloned.
void OceanTutorial::PlaceOver(engine::Object& copy, const engine::Object& original) {
    auto* to = copy.GetComponent<engine::RectTransform>();
    auto* from = original.GetComponent<engine::RectTransform>();
    engine::Object* parent = copy.Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!to || !from) return;
    // A copy of its own size, centred on the parent, then moved onto the original.
    to->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors on one point, the size delta is the whole size and does not depend on the
    // parent's.
    to->sizeDelta = from->Size();
    glm::vec3 target = original.WorldPosition();
    if (parentRect && parentRect->LaidOut()) {
        // The target is turned into the parent's local space, then measured from the centre of the
        // parent's rectangle, where the anchors are. A local point of (120, 40) with a centre at
        // (20, 0) gives an anchored position of (100, 40).
        glm::vec4 local = glm::inverse(parent->WorldMatrix()) * glm::vec4(target, 1);
        to->anchoredPosition = glm::vec2(local) - parentRect->LocalRect().Center();
    }
    // Also covers a parent that is not laid out yet, for which no anchored position could be
    // worked out.
    copy.SetWorldPosition(target);
}

void OceanTutorial::LateUpdate() {
    // A copy stays over its original while the original moves (a scroll, a slide).
    engine::Object* copy = cloneButton.Get();
    engine::Object* original = originButton.Get();
    // Both references must be live; after a tap the copy is destroyed and there is nothing left to
    // align.
    if (!copy || !original) return;
    auto* rect = copy->GetComponent<engine::RectTransform>();
    // Until the copy has been laid out, the place given by PlaceOver stands.
    if (rect && rect->LaidOut()) copy->SetWorldPosition(original->WorldPosition());
}
