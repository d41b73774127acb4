#pragma once
// What the playtest needs of a running game: frames on the virtual clock, the
// player's input, and what a player can see (views, controls, texts, the match).
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace bladefin {

struct TappableControl {
    std::string view;    // class of the view that holds it, or the scene component
    std::string name;    // the element's id
    std::string action;  // its click action
    float x = 0, y = 0;  // centre in window pixels
    // Ids of the elements above it inside its view, outermost first, so a script
    // can tell apart controls of one id ("MapOcean/ruins/OceanButton").
    std::vector<std::string> ancestors;
};

class PlaytestWorld {
public:
    virtual ~PlaytestWorld() = default;
    virtual engine::Engine& GetEngine() = 0;
    // Advances the virtual clock by one 60th of a second and runs one frame.
    virtual void Step() = 0;
    virtual bool QuitRequested() const = 0;
    // Ids of the views that are shown ("GUI_ChoseFishHandler").
    virtual std::vector<std::string> ShownViews() = 0;
    // Controls that can be tapped now: visible, interactable, not covered.
    virtual std::vector<TappableControl> Tappable() = 0;
    virtual std::vector<std::string> VisibleTexts() = 0;
    // The top control at a window point (empty name: none).
    virtual TappableControl ControlAt(float x, float y) = 0;
    virtual bool SaveShot(const std::string& path, std::string& error) = 0;
    // The match part of dump as JSON text, when a match is running.
    virtual std::optional<std::string> MatchDumpJson() { return std::nullopt; }
    virtual std::optional<std::string> MatchState() { return std::nullopt; }
    // The stored document's wallet, loadout and owned items as JSON text.
    virtual std::optional<std::string> SaveDumpJson() { return std::nullopt; }
    // The result screen's road bar as JSON text (the count it shows, its target,
    // whether heads fly or the next step slides in), while that screen is shown.
    virtual std::optional<std::string> ResultBarJson() { return std::nullopt; }
    // The fish the home screen's carousel shows, while that screen is shown.
    virtual std::optional<std::string> HomeCarouselFish() { return std::nullopt; }
    // A competent player (false: not available yet, with the reason).
    virtual bool SetAutoplay(bool on, std::string& error) {
        error = "autoplay plays matches, and no match can be started yet";
        return false;
    }
    // How many revive offers the autoplay takes before it skips them.
    virtual void SetAutoplayRevives(int) {}
    // What the autoplay's player lived through, as JSON text, while autoplay is on.
    virtual std::optional<std::string> AutoplayStatsJson() { return std::nullopt; }
    // Sums where the frames' time goes, phase by phase and section by section,
    // from `profile on` to `profile off` (which answers the sums as JSON text).
    virtual void StartProfile() {}
    virtual std::optional<std::string> StopProfile() { return std::nullopt; }
    // Controls the monkey never taps (confirming that the game should quit).
    virtual bool IsQuitConfirm(const TappableControl&) const { return false; }
    // Pause, then flush: as closing the window does.
    virtual void Close() = 0;
};

}  // namespace bladefin
