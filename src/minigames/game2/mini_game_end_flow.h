#pragma once
// What the two physical mini games do at their ends: the interstitial gate
// before a popup, the reward popup (after a win or a skip), the retry popup
// (after a loss), the skip and the way home. One scene shows one of the two
// popups at most: the game runs on under a skip's popup, and its own ending then
// opens nothing more, so no reward is offered twice.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <functional>
#include <string>

namespace MiniGameEndFlow {

// The reward item of the mini game being played (its content row's IDReward).
std::string CurrentRewardId();
// The interstitial gate: when the cool-down clock has run past the remote
// interval and enough matches were played, the interstitial first, then `then`
// whatever its outcome; otherwise `then` at once.
void AfterGate(engine::Component& owner, const std::string& placement, std::function<void()> then);
// View 42 for the current mini game's reward, its claim leading home; false when
// this scene has already opened one of the popups.
bool OpenReward(engine::Component& owner);
// View 43 after a loss; false when a popup was already opened here.
bool OpenRetry(engine::Component& owner);
// The in-game Skip: the mini game complete, the reward popup, the skip event.
void Skip(engine::Component& owner);
// Stops the interstitial clock and goes home.
void Home();
// Whether a popup was opened in this scene (by the scene's owner object).
bool PopupOpened(const engine::Component& owner);

}  // namespace MiniGameEndFlow
