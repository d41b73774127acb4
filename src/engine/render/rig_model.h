#pragma once
// A rigged model ready to draw at rest: each part's picture from the model's atlas,
// back to front, placed where it was drawn on the shared canvas (pictures are
// trimmed in the atlas; their trim offset puts them back). A fish's origin is its
// canvas centre, a blade model's its grip point, so a blade drawn at a fish's
// blade mount sits in the fish's mouth.
#include "engine/render/draw_list.h"
#include "engine/render/model_placement.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

class BladeRig;
class FishRig;
class Sprites;

class RigModel {
public:
    struct Layer {
        std::string name;
        SpriteRef sprite;
        glm::vec2 pivot{0, 0};  // canvas pixels
    };

    // Both throw RigError naming the rig's file and the missing picture.
    static RigModel Fish(const FishRig& rig, const Sprites& sprites);
    static RigModel Blade(const BladeRig& rig, int level, const Sprites& sprites);

    // Appends one quad a part, back to front, with `key` and tinted by `color`.
    void Draw(DrawList& list, const SortKey& key, const ModelPlacement& at,
              const glm::vec4& color = {1, 1, 1, 1}) const;
    // A canvas point of the model (a mount, a pivot) in window pixels.
    glm::vec2 ToWindow(const ModelPlacement& at, glm::vec2 canvasPoint) const { return at.Apply(canvasPoint - origin_); }

    const std::vector<Layer>& Layers() const { return layers_; }
    glm::vec2 Origin() const { return origin_; }

private:
    void AddLayer(const std::string& file, const std::string& atlas, const std::string& name, glm::vec2 pivot,
                  const Sprites& sprites);

    std::vector<Layer> layers_;
    glm::vec2 origin_{0, 0};
};

}  // namespace engine
