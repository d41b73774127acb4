#pragma once
// The playtest's view of the real game: the game shell, headless, on the
// virtual clock.
#include "app/game.h"
#include "autoplayer.h"
#include "playtest_world.h"

#include <memory>

namespace bladefin {

class GameWorld final : public PlaytestWorld {
public:
    explicit GameWorld(GameOptions options) : game_(std::move(options)) {}
    bool Boot() { return game_.Boot(); }

    engine::Engine& GetEngine() override { return game_.GetEngine(); }
    void Step() override {
        if (autoplay_) autoplay_->BeforeFrame();
        game_.Frame();
    }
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
    void Close() override { game_.Close(); }

private:
    Game game_;
    std::unique_ptr<Autoplayer> autoplay_;
};

}  // namespace bladefin
