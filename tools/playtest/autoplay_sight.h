#pragma once
// What the autoplay sees of the fish around it, as a player reads the screen: where
// each fish is and which way it swims, how far its blade reaches in front of it,
// how big its body is, how fast it could lunge, and whether it is a boss or
// shielded. Velocities come from watching positions between two looks.
#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

class FishBehavior;

namespace bladefin {

struct SeenFish {
    const FishBehavior* fish = nullptr;
    std::string id;
    glm::vec2 at{0, 0};
    glm::vec2 heading{1, 0};   // unit, the way its blade points
    glm::vec2 velocity{0, 0};  // as watched
    float reach = 2;           // from its centre to the blade's tip, along the heading
    float bodyRadius = 1;
    float lungeSpeed = 10;     // its rushing speed
    int bladeLevel = 1;
    bool boss = false;
    bool rushing = false;
    bool shielded = false;     // a blade cannot kill it now

    // Where its blade tip is after t seconds of going on as it goes.
    glm::vec2 TipAfter(float t) const { return at + velocity * t + heading * reach; }
};

class AutoplaySight {
public:
    // Looks at one fish now; frame is the frame count, for the velocity.
    SeenFish Look(const FishBehavior& fish, const std::string& id, int frame);
    // Forgets fish not looked at since the given frame.
    void ForgetBefore(int frame);

    // The blade's reach and the body's size of a fish as they stand on screen.
    static float BladeReach(const FishBehavior& fish, glm::vec2 at, glm::vec2 heading);
    static float BodyRadius(const FishBehavior& fish, glm::vec2 at);

private:
    struct Seen {
        glm::vec2 at;
        glm::vec2 velocity;
        int frame;
    };
    std::map<std::string, Seen> last_;
};

// The shortest distance from a point to a segment.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b);

}  // namespace bladefin
