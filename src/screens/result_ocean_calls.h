#pragma once
// What the result screens ask of the ocean map: opening it with the placement that
// names the opening screen, and whether its tutorials are done. Kept in one place
// so the bar and the result screen say it the same way.
#include <string>

namespace ResultOcean {

// The placement the ocean map is opened with.
enum Placement { Home = 0, EndGame = 1, EndGame_Endless = 2, Minigame = 3 };

// The ocean map's view is in the build.
bool InBuild();
// Opens the ocean map when it is in the build; false when it is not.
bool Open(Placement placement);
// The placement of the result screen on view: the endless one while the endless
// result screen shows (its tutorial points at that screen's buttons and answers
// its back key), else the timed one's.
Placement ResultScreenPlacement();
// The map tutorial of the newest unlocked map is done.
bool IsFinishTutorial();
// The event tutorial of a map is due, and marking it done.
bool IsShowTutorialEvent(const std::string& mapId);
void SetFinishTutorialEvent(const std::string& mapId);

}  // namespace ResultOcean
