#pragma once
// The in-match pause popup: three switches (music, sound effects, vibration) that
// change the saved settings at once, Resume and, once no tutorial match is left,
// Home. What Resume and Home do is the opener's: the popup only reports the press.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <cstdint>
#include <optional>

class StateSwitcher;
class UserData;
namespace engine {
class Binder;
class Object;
}  // namespace engine

class PauseGame : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnHomeClicked;
        engine::Callback<> OnResumClicked;
    };

    // State 0 shows a switch on, state 1 off.
    engine::Ref<StateSwitcher> MusicState, SoundState, HapticState;
    engine::Ref<engine::Object> HomeGo;
    std::optional<Data> data;
    bool enableMusic = false;
    bool enableSound = false;
    bool enableHaptic = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnResumeClicked();
    void OnHomeClicked();
    void OnMusicClicked();
    void OnSoundClicked();
    void OnHapticClicked();

private:
    // The back press that opened the popup is not also its first back press.
    std::uint64_t shownFrame_ = 0;
};
