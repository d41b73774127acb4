#pragma once
// The guide's two-step hint over the result screen when a map's event tutorial is
// due: the first step explains, and finishing it marks the tutorial done; the
// second closes the hint. Either callback may be empty.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Animator;
class Binder;
class Object;
}  // namespace engine

class NpcTutorial : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnFinish;
        engine::Callback<> OnClose;
    };

    engine::Ref<engine::Animator> girlAnimator;
    engine::Ref<engine::Object> step1, step2;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnStep1Finished();
    void OnStep2Finished();
};
