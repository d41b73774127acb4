#pragma once
// The guided overlay of the ocean map, run each time a new map is unlocked: it
// highlights the map button of the screen the player came from, then the new map,
// then its Play button, and marks the map introduced when the player plays it.
// The relic map takes a longer path through a trial-blade choice. The overlay
// never lets the player touch the real buttons: it shows copies that first do the
// original's action and then advance the tutorial.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class Animator;
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class OceanTutorial : public engine::Component {
public:
    // The screen the ocean map was opened from; the one parameter of its openers.
    enum class Placement : int { Home = 0, EndGame = 1, EndGame_Endless = 2, Minigame = 3 };

    // Given by the ocean map: its content (revealed from step 2 on) and its map list.
    engine::Ref<engine::Object> control;
    engine::Ref<engine::Object> srollChildMap_content;
    engine::Ref<engine::Animator> girlAnimator;
    engine::Ref<engine::Object> step1_home, step1_endgame, step1_endgame_endless, Step1_MiniGame;
    engine::Ref<engine::Object> step2, step3, step3_dialog, step4;
    engine::Ref<engine::Object> step4_relic, step5_relic, step6_relic;
    engine::Ref<engine::Label> step1HomeText, step1EndgameText;
    engine::Ref<engine::Label> step2MessageText, step3MessageText, step4RelicText;

    std::string curMapId;
    engine::Ref<engine::Object> originButton, cloneButton;
    glm::vec3 curPos{0};
    bool isDoneStep4Relic = false;
    bool isDoneStep4_5Relic = false;

    void Bind(engine::Binder& bind);

    void Show(Placement placement, const std::string& mapId);
    void Hide();
    bool IsShown() const;

    void Step2();
    void Step3();
    void Step4();
    void EndTutorial();
    void RunStep1_MiniGame();
    void RunStep2_MiniGame();
    void Step4MapRelic();
    void NextStepMapRelic();
    void Step4_5MapRelic();
    void Step6MapRelic();
    void PlayGameRelic();
    // The alpha of the overlay's own dimming picture, its colour kept.
    void ChangeTutorialAlpha(float alpha);

    // Shows a copy of `button` under `parent`, at the original's place and scale;
    // tapping it does the original's action, then `buttonCallback`, then removes
    // the copy and shows the original again.
    engine::Object* CloneButton(engine::Object& button, engine::Object& parent, std::function<void()> buttonCallback,
                                bool isNeedHideOriginal);
    // Hidden: not interactable, and every picture and text in it at alpha 0.
    static void SetVisibleButton(engine::Object& btn, bool isVisible);

    void LateUpdate() override;

private:
    engine::Routine Step1MiniGame();
    void HideStep1Groups();
    void Step1(Placement placement);
    void HighlightResultMapButton(const char* viewClass, int viewId, engine::Object& group);
    // Puts `copy` over `original` (both laid out in window pixels).
    static void PlaceOver(engine::Object& copy, const engine::Object& original);

    engine::Ref<engine::Object> step3Copy_;
    bool movedBubble_ = false;
    // The dimming as the file gives it, put back at every start.
    float authoredAlpha_ = 1;
};
