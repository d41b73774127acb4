#pragma once
// The world size of the sprite drawn on an object, for the movers' authoring aid.
#include <glm/glm.hpp>

#include <optional>

namespace engine { class Object; }

std::optional<glm::vec2> SpriteWorldSize(const engine::Object& object);
