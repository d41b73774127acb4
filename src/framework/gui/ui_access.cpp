/*
 * Answers the view framework's few questions about the UI toolkit, so that callers need only
 * object pointers. A null object or a missing component gives null, 0, false or no action, except
 * in CanvasSize, which needs a real object.
 */
#include "framework/gui/ui_access.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace GFramework::GUI {

engine::Object* FindFirstCanvas(engine::Object* root) {
    auto* canvas = root ? root->GetComponentInChildren<engine::Canvas>(true) : nullptr;
    return canvas ? canvas->ObjectPtr() : nullptr;
}

int CanvasSortingOrder(const engine::Object* canvasObject) {
    auto* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    // 0 can also be a real canvas's order, so it doesn't prove that a canvas is missing.
    return canvas ? canvas->sortingOrder : 0;
}

bool HasRectTransform(const engine::Object* object) {
    return object && object->GetComponent<engine::RectTransform>() != nullptr;
}

// The object only leads to the engine: the size is worked out from the screen, not from that
// object's own canvas.
glm::vec2 CanvasSize(const engine::Object* canvasObject) {
    auto& screen = canvasObject->GetEngine().Screen();
    return engine::Canvas::SizeFor(screen.width, screen.height);
}

void SetText(engine::Object* textObject, const std::string& text) {
    if (auto* label = textObject ? textObject->GetComponent<engine::Label>() : nullptr) label->SetText(text);
}

}  // namespace GFramework::GUI
