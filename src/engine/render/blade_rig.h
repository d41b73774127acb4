#pragma once
// The rig of a blade, read from its rig.json: for each of its three models (levels
// 1 to 3, pictures "1", "2" and "3" of the blade's atlas) the grip point the fish
// holds, the tip, and the span along x where collected heads line up. Points are in
// the model's own canvas pixels, y down.
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <string_view>

namespace engine {

class BladeRig {
public:
    struct Model {
        glm::vec2 grip{0, 0};
        glm::vec2 tip{0, 0};
        float headsFrom = 0, headsTo = 0;  // x of the first and the last head's centre
        float Length() const { return tip.x - grip.x; }
    };
    static constexpr int kLevels = 3;

    // Both throw RigError naming `file` (or `path`) and what is wrong.
    static BladeRig Load(const std::string& path);
    static BladeRig Parse(std::string_view text, const std::string& file);

    // Level 1 to 3; throws std::out_of_range for any other.
    const Model& Level(int level) const;
    // The picture of a level's model in the blade's atlas: "1", "2" or "3".
    static std::string PartName(int level);

    std::string file;
    std::string atlas;  // e.g. "blade_katana"
    std::array<Model, kLevels> models;
};

}  // namespace engine
