#pragma once
// The one-step overlay that points at the result widget's pass button: a copy of
// the button follows the real one under a pointing hand; tapping it opens the pass
// after any popup already waiting. The back key leaves without counting it done,
// so it comes again with the next run.
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class Object;
}  // namespace engine
class GUI_ProgressXmas;

class BattlePassXmasTutorial : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Ref<GUI_ProgressXmas> progressXmas;
    };
    engine::Ref<GUI_ProgressXmas> progressXmas;
    engine::Ref<engine::Object> btn, thumb, thumbPos;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Update() override;
    void OnBackKeyAndroid() override;
    void OnClickBtnCheck();

private:
    void Follow();
    void SetPassButtonAlpha(float alpha);
};
