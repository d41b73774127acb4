#pragma once
// The few things the view framework needs of the UI toolkit, in one place.
#include <glm/glm.hpp>

#include <string>

namespace engine {
class Object;
}

namespace GFramework::GUI {

engine::Object* FindFirstCanvas(engine::Object* root);
int CanvasSortingOrder(const engine::Object* canvasObject);
bool HasRectTransform(const engine::Object* object);
// Width and height of the canvas in its own units (what a full slide must cover).
glm::vec2 CanvasSize(const engine::Object* canvasObject);
void SetText(engine::Object* textObject, const std::string& text);

}  // namespace GFramework::GUI
