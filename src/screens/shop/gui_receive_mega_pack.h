#pragma once
// The mega pack's reveal row: building it grants everything there is, and five
// seconds after the box opens (while the row is shown) it closes the reveal once.
#include "engine/core/component.h"
#include "engine/core/event.h"

class GUI_Receive_MegaPack : public engine::Component {
public:
    static constexpr float CloseAfter = 5;

    bool isInit = false;
    float waitTime = 0;
    engine::Callback<> onClose;

    void Init(engine::Callback<> close);
    void Update() override;
};
