// The autoplayer's endless and golden-fish play: it reads the endless mode's
// explanations and closes them, takes each new companion, and on the endless
// result screen goes on with the run while the screen offers to continue; a run
// that has ended (a death or the last level: the screen offers a new run) is left
// to the script. On a golden-fish map it goes for a golden fish it can see, or
// whose arrow it can see at the screen's edge.
#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "fish/golden_fish.h"
#include "fish/golden_fish_controller.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "screens/endless/end_game_endless.h"

#include <glm/geometric.hpp>

#include <limits>

namespace bladefin {
namespace {

// A popup gets this long a look before its buttons are touched.
constexpr int kEndlessReadFrames = 50;

}  // namespace

bool Autoplayer::AnswerEndless() {
    bool tutorial = Shown("GUI_EndlessTutorialHandler");
    bool companion = Shown("GUI_BonusMiniFishHandler");
    bool result = Shown("GUI_EndGameEndlessHandler");
    if (!tutorial && !companion && !result) {
        endlessSince_ = -1;
        return false;
    }
    LetGo();
    if (endlessSince_ < 0) endlessSince_ = frame_;
    if (frame_ - endlessSince_ < kEndlessReadFrames) return true;
    if (tutorial) {
        // Each page's button, one after the other.
        if (TapFirstControlOf("EndlessTutorial")) endlessSince_ = frame_;
        return true;
    }
    if (companion) {
        if (TapControl("BonusMiniFishPopup", "OnClickClose")) {
            ++companionsTaken_;
            endlessSince_ = frame_;
        }
        return true;
    }
    // The result screen: its button says whether the run goes on.
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    auto* screen = gui ? gui->GetGUI<EndGameEndless>(GFramework::GUI::GUIName::GUI_EndGameEndlessHandler) : nullptr;
    bool goesOn = screen && screen->retryTxt && screen->retryTxt->Key() == "ID_GUI_ENDGAME_ENDLESS_CONTINUE";
    if (!goesOn) return false;
    if (TapControl("EndGameEndless", "OnClickPlayAgain")) {
        ++endlessContinues_;
        endlessSince_ = frame_;
    }
    return true;
}

std::optional<glm::vec2> Autoplayer::GoldenFishGoal(glm::vec2 from, float within) const {
    auto* spawner = world_.GetEngine().FindComponent<GoldenFishController>();
    if (!spawner) return std::nullopt;
    std::optional<glm::vec2> best;
    float nearest = within;
    for (const auto& fish : spawner->fishes) {
        if (!fish || fish->IsDead || !fish->isInited) continue;
        glm::vec3 at = fish->GetObject().WorldPosition();
        float d = glm::distance(glm::vec2(at), from);
        if (d < nearest) {
            nearest = d;
            // Where it will be a moment later: it swims straight on.
            best = glm::vec2(at) + fish->curDirection * fish->currentSpeed * std::min(1.0f, d / 14.0f);
        }
    }
    return best;
}

}  // namespace bladefin
