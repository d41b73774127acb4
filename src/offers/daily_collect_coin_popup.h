#pragma once
// The idle coins at home: the offer popup shows what piled up while the player was
// away, paid as it stands or multiplied by a rewarded video, and the confirmation
// that follows. The amounts are fixed when the offer opens, so leaving the game in
// between (which restarts the idle clock) never shrinks what the player was shown.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class Label;
}  // namespace engine

class DailyCollectCoinPopup : public GFramework::GUI::GUIBase {
public:
    engine::Ref<engine::Label> CoinTxt, VideoTxt;
    // A rewarded video is on screen, or being asked for.
    bool isWaitingAds = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickClaim();
    void OnClickClaimWithAds();
    void OnClickClose();
    // Pays `coin` once per showing, ends the award for this launch and confirms it.
    void AddCoin(int coin);

    // What this showing offers, plain and with the video.
    int ShownCoins() const { return shownCoins_; }
    int ShownVideoCoins() const { return shownVideoCoins_; }

private:
    void OnVideoEnded();
    int shownCoins_ = 0;
    int shownVideoCoins_ = 0;
    bool paid_ = false;
    engine::CallbackId adsClosed_ = 0;
};

class CoinCollectSuccessPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        int TotalCoinCollected = 0;
        engine::Callback<bool> OnClose;
    };
    static constexpr double kShownSeconds = 2;

    engine::Ref<engine::Label> txtCoinCollected;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClose(); }
    void OnClose();

private:
    engine::Routine CloseLater();
    bool closed_ = false;
};
