/*
 * Puts a Game behind the PlaytestWorld interface and adds an optional autoplayer and optional
 * profile sums. Boot has to succeed before the first Step, and Close comes last. The autoplayer
 * and the sums exist only while switched on, and Step checks both on every call.
 */
#pragma once
// The playtest's view of the real game: the game shell, headless, on the
// virtual clock.
#include "app/game.h"
#include "autoplayer.h"
#include "engine/core/frame_profile.h"
#include "playtest_world.h"

#include <memory>

namespace bladefin {

// Sums of the frame profile while profiling.
struct ProfileSums {
    int frames = 0;
    double parts[engine::FrameProfile::PartCount] = {};
    // Time of the sections that ran inside each part, kept apart so that StopProfile can subtract
    // it from the matching entry of parts.
    double sectionsIn[engine::FrameProfile::PartCount] = {};
    // Indexed by section, whichever part it ran in.
    double sections[engine::FrameProfile::SectionCount] = {};
    double autoplay = 0;  // the autoplay looking and acting before each frame
    int fixedSteps = 0;
};

class GameWorld final : public PlaytestWorld {
public:
    explicit GameWorld(GameOptions options) : game_(std::move(options)) {}
    bool Boot() { return game_.Boot(); }

    engine::Engine& GetEngine() override { return game_.GetEngine(); }
    void Step() override;
    bool QuitRequested() const override { return game_.QuitRequested(); }
    std::vector<std::string> ShownViews() override;
    std::vector<TappableControl> Tappable() override;
    std::vector<std::string> VisibleTexts() override;
    TappableControl ControlAt(float x, float y) override;
    bool SaveShot(const std::string& path, std::string& error) override;
    std::optional<std::string> MatchDumpJson() override;
    std::optional<std::string> MatchState() override;
    std::optional<std::string> SaveDumpJson() override;
    std::optional<std::string> ResultBarJson() override;
    std::optional<std::string> HomeCarouselFish() override;
    bool IsQuitConfirm(const TappableControl& control) const override;
    bool SetAutoplay(bool on, std::string& error) override;
    void SetAutoplayRevives(int revives) override;
    std::optional<std::string> AutoplayStatsJson() override;
    void StartProfile() override;
    std::optional<std::string> StopProfile() override;
    void Close() override { game_.Close(); }

private:
    Game game_;
    // Null while autoplay is off. It is built with a reference to this world, and being declared
    // after game_ it is destroyed before the game.
    std::unique_ptr<Autoplayer> autoplay_;
    int autoplayRevives_ = -1;  // -1: the autoplay's own habit
    // Holds a value only between StartProfile and StopProfile; its presence is the profiling
    // switch.
    std::optional<ProfileSums> profile_;
};

}  // namespace bladefin
