#pragma once
// A keyframed clip: tracks that each drive one property of one object of a subtree
// (found by its child path from the animated object), and named events at given
// times. Values between keys are interpolated linearly or smoothly; activity steps.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

enum class AnimProperty { Position, Rotation, Scale, Color, Alpha, Active };
enum class AnimCurve { Linear, Smooth, Step };

struct AnimKey {
    float time = 0;
    glm::vec4 value{0, 0, 0, 0};  // position x y z, rotation in degrees, scale x y z, colour rgba, alpha, active 0/1
};

struct AnimTrack {
    std::string path;  // "" the animated object itself, "Body/Tail" a descendant
    AnimProperty property = AnimProperty::Position;
    AnimCurve curve = AnimCurve::Linear;
    // How many values each key gives: position 2 or 3 (x y, or x y z), scale 1
    // (x and y alike), 2 or 3, rotation, alpha and activity 1, colour 4.
    int width = 1;
    std::vector<AnimKey> keys;  // in time order, at least one

    // The value at a time: the first key's before it, the last key's after it.
    glm::vec4 Sample(float time) const;
};

struct AnimEvent {
    float time = 0;
    std::string name;
};

struct AnimClip {
    std::string name;
    float length = 0;  // seconds; 0 is a still pose
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // in time order
};

}  // namespace engine
