/*
 * Polls the named key each update and passes a press to the Button on the same object.
 */
#include "engine/ui/button_key.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace engine {

void ButtonKey::Update() {
    if (key.empty() || !GetEngine().Input().GetKeyDown(KeyFromName(key))) return;
    if (auto* button = GetObject().GetComponent<Button>()) button->Click();
}

}  // namespace engine
