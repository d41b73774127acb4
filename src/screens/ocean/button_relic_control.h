#pragma once
// One blade offered in the relic map's tutorial: choosing it makes it the blade of
// the trial match. Its element is named by the blade's id.
#include "engine/core/component.h"

#include <string>

namespace engine {
class Binder;
}

class OceanTutorial;

class ButtonRelicControl : public engine::Component {
public:
    std::string id;
    engine::Ref<OceanTutorial> oceanTutorial;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }
    void onClickChoseBlade();
};
