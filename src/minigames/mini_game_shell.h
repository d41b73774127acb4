#pragma once
// What every mini game shares: the record of the pending mini game, the reward and
// retry popups opened from a game's ending, the interstitial gate in front of them,
// the in-game Skip, the way home, and the lose panels the retry popup's skip hides.
// A game calls these from its own interface; the popups live in this folder.
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <functional>
#include <string>

namespace engine {
class Object;
class Tracked;
}  // namespace engine
struct MiniGameData;

namespace MiniGameShell {

// The content record of the saved `CurMiniGame`, or none.
const MiniGameData* CurrentRecord();
// The saved `CurMiniGame` (empty without a document).
std::string CurrentId();

// The reward popup for the pending mini game's reward; `home` runs after a claim.
void OpenReward(engine::Callback<> home);
// The retry popup; `home` is its record's finish action.
void OpenRetry(engine::Callback<> home);

// The interstitial gate of games 1, 2, 3 and 8: past the cool-down and the first
// matches, an interstitial plays first and `then` runs when it ends, whatever its
// outcome; otherwise `then` runs at once. `owner` holds the pending call.
void Gate(const std::string& placement, const engine::Tracked* owner, std::function<void()> then);

// The in-game Skip: completes the pending mini game, opens the reward popup and
// reports the skip. No video is asked for.
void Skip(engine::Callback<> home);

// The home action of the games and the retry popup: stops the ad clock, then home.
void Home();

// Each game's scene tells the shell its lose panel, by the scene's name.
void RegisterLosePanel(const std::string& scene, engine::Ref<engine::Object> panel);
// Hides the lose panel of a mini-game id; ids outside the known twelve hide nothing.
void HideLosePanel(const std::string& miniGameId);
// Whether the id is one of the known mini games whose lose panel the shell hides.
bool HasLosePanel(const std::string& miniGameId);

// The Buy button's pack for a reward id; empty when the reward is not sold.
std::string PackForReward(const std::string& rewardId);

}  // namespace MiniGameShell
