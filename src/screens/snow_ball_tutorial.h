#pragma once
// The snowball map's tutorial popup, shown by the match start before the blade
// chooser: how the map plays, and Go, which lets the match start go on.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
}

class SnowBallTutorial : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnClickGo;
    };
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    // The back key is Go: the match start waits for it and nothing else leads on.
    void OnBackKeyAndroid() override { OnClickGo(); }
    void OnClickGo();
};
