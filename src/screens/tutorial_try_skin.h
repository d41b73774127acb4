#pragma once
// The try-skin tutorial: an overlay that walks a new player from the result
// screen's Home button (its first step) to a free try-out match with the next
// fish of the home screen's carousel (its second step). Its own buttons stand
// where the real ones stand, so the player taps the real places.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
class Object;
}  // namespace engine

class TutorialTrySkin : public GFramework::GUI::GUIBase {
public:
    engine::Ref<engine::Object> step1Endgame, step2Home;
    engine::Ref<engine::Object> btnHome, btnTrySkin;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Update() override;

    void Step1();
    void Step2();
    void OnClickHome();
    void OnClickPlayTrySkin();
    void PlayBtnPress();

private:
    void FollowHomeTrySkin();
};
