#pragma once
// Scene-file names of the world's components (SpriteRenderer, Camera2D, RawImage)
// and the reader of the settings every world drawable shares, for the classes
// derived from Renderer2D elsewhere.
#include "engine/scene/component_registry.h"

#include <string>

namespace engine {

class Renderer2D;

void RegisterWorldComponents(ComponentRegistry& registry);

// Applies `sortingLayer`, `orderInLayer` or `color`; false for any other key.
// Throws std::invalid_argument for a malformed value or an unknown layer.
bool ApplyRendererAttribute(Renderer2D& renderer, const std::string& key, const std::string& value);

}  // namespace engine
