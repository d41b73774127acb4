/*
 * Scales the sprite's local size by the object's own local scale; abs keeps mirrored sprites
 * positive, and no sprite gives nullopt.
 */
#include "match/arena/sprite_size.h"

#include "engine/core/object.h"
#include "engine/world/sprite_renderer.h"

#include <cmath>

std::optional<glm::vec2> SpriteWorldSize(const engine::Object& object) {
    auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    if (!sprite || !sprite->Sprite()) return std::nullopt;
    glm::vec2 scale = glm::abs(glm::vec2(object.transform.localScale));
    return sprite->LocalSize() * scale;
}
