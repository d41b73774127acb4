#pragma once
// The rig of a fish, boss, companion or golden fish, read from its rig.json: the
// shared canvas its parts are drawn on, the parts back to front with the points
// they turn about, the mounts (blade grip, crown seat, trail start, name tag), how
// far each part swings and which blink, and the body's radius. All points are in
// canvas pixels, y down; the body's centre is the canvas centre.
#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FishRig {
public:
    struct Part {
        std::string name;  // the part's picture in the model's atlas
        glm::vec2 pivot{0, 0};
        float swing = 0;   // degrees at full motion
        bool blink = false;
    };

    // Both throw RigError naming `file` (or `path`) and what is wrong.
    static FishRig Load(const std::string& path);
    static FishRig Parse(std::string_view text, const std::string& file);

    const Part* FindPart(std::string_view name) const;
    std::optional<glm::vec2> Mount(std::string_view name) const;
    glm::vec2 Centre() const { return canvas * 0.5f; }

    std::string file;   // where it was read from, for messages
    std::string atlas;  // the model's atlas, e.g. "fish_shark"
    glm::vec2 canvas{0, 0};
    std::vector<Part> parts;  // back to front
    std::map<std::string, glm::vec2, std::less<>> mounts;
    float radius = 0;  // the body's collider, canvas pixels
};

}  // namespace engine
