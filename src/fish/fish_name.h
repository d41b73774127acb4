#pragma once
// A fish's name tag with its country flag, a pooled UI element that the fish's
// renderer keeps above the fish.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine
class FishRenderer;

class FishName : public engine::Component {
public:
    // The renderer the tag belongs to; only that renderer moves it.
    engine::Ref<FishRenderer> Renderer;
    engine::Ref<engine::Label> NameText;
    engine::Ref<engine::Image> FlagImage;

    void Init(const std::string& name, const std::string& country);
    // Names of `length` characters or more are cut to length - 2 and "...".
    static std::string GetMaxNameStr(const std::string& name, int length);
    // Shows or hides the text and the flag; the object stays active.
    // Replaces the shown text as it stands (no shortening).
    void SetText(const std::string& text);
    void SetActive(bool isActive);
    void SetColor(glm::vec4 c);
    void ReturnToPool();

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
