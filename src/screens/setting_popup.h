#pragma once
// The settings popup of the menus: six saved on/off switches (music, sound effects,
// vibration, floating joystick, floating rush button, swapped control sides), the
// app's version, and the ways to the language and region choosers. Switches take
// effect at once and are written when the popup hides.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

class StateSwitcher;
class UserData;
namespace engine {
class Binder;
class Label;
class Object;
class RectTransform;
}  // namespace engine

class SettingPopup : public GFramework::GUI::GUIBase {
public:
    // What an opener may pass; nothing passes one yet.
    struct Data {
        engine::Callback<> OnHomeClicked;
        engine::Callback<> OnResumClicked;
    };

    static constexpr float BgHeight = 825;

    bool enableMusic = false;
    bool enableSound = false;
    bool enableHaptic = false;
    bool enableDynamicController = false;
    bool enableDynamicBooster = false;
    bool swapControllerBooster = false;

    // State 0 shows a switch on, state 1 off.
    engine::Ref<StateSwitcher> MusicState, SoundState, HapticState, ControllerState, BoosterState,
        SwapControllerBoosterState;
    // The joystick and rush-button rows, siblings: the swap setting puts one first.
    engine::Ref<engine::Object> ControllerRoot, BoosterRoot;
    engine::Ref<engine::Object> ControllerGroup, SwapGroup;
    engine::Ref<engine::RectTransform> Bg;
    engine::Ref<engine::Label> VersionText;
    // Shown only while the game has a region chooser to open.
    engine::Ref<engine::Object> RegionButton;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnClickOK();
    void OnMusicClicked();
    void OnSoundClicked();
    void OnHapticClicked();
    void OnControllerClicked();
    void OnBoosterClicked();
    void OnSwapClicked();
    void OnChangeLanguageClicked();
    void OnChangeRegionClicked();
    void OnClick_Minigame04_ForTest();

private:
    void PutFirstRow(bool swap);
};
