#pragma once
// The blade-upgrade offer: the player's fish with its blade at level 1 and at
// level 2 side by side; a rewarded video starts the next matches with the level-2
// blade. Play and a watched video continue through the caller's accept callback,
// Close through its close callback; each runs once.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>
#include <vector>

class FishRenderTexture;
namespace engine {
class Binder;
class Image;
class Object;
}  // namespace engine

class OfferUpgradeBlade final : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> AcceptAction, CloseAction;
    };

    engine::Ref<engine::Image> Blade_lv1, Blade_lv2;
    std::vector<engine::Ref<engine::Image>> ListFish;
    engine::Ref<FishRenderTexture> FishRenderBladeLv1, FishRenderBladeLv2;
    // Where the two previews hang.
    engine::Ref<engine::Object> FishHolderLv1, FishHolderLv2;
    std::optional<Data> data;
    engine::Callback<> _AcceptAction, _CloseAction;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnBackKeyAndroid() override { OnClickClose(); }

    void ShowOffer();
    void OnClickPlay();
    void OnClickClose();
    void OnClickUpgrade();
    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);
    void PlayBtnPress();

private:
    // Hides the view by itself, as the offer's own steps do.
    void HideSelf();
    bool isWaitingVideo_ = false;
};
