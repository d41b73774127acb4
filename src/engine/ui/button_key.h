#pragma once
// Clicks the button on its object when a key goes down, as a tap would: only
// while the button can be used (the blade skill's E).
#include "engine/core/component.h"
#include "engine/core/fields.h"

#include <string>

namespace engine {

#define ENGINE_BUTTON_KEY_FIELDS(F) F(std::string, key, "")

class ButtonKey final : public Component {
public:
    ENGINE_FIELDS(ButtonKey, ENGINE_BUTTON_KEY_FIELDS)
    void Update() override;
};

}  // namespace engine
