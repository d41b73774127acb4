#pragma once
// The playtest's competent player. Before every frame it looks at the match as a
// player sees it (where the fish are, how big their blades are, the walls, the
// prompts on screen) and answers only as a player can: it holds the joystick keys,
// holds the rush key (Space) and taps prompts. It hunts fish its blade outranks,
// flees bigger blades and rushes to close in or to get away. Its few choices draw
// from the "autoplay" random stream, so they never shift the game's own draws.
#include "playtest_world.h"

#include "engine/input/input.h"

#include <glm/vec2.hpp>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace engine {
class Joystick;
}
class FishBehavior;
class PlayerController;

namespace bladefin {

class Autoplayer {
public:
    explicit Autoplayer(PlaytestWorld& world) : world_(world) {}
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // Looks and acts; called before each frame while autoplay is on.
    void BeforeFrame();
    // Lets go of every key and finger it holds.
    void LetGo();

    // What it did, for the tests and the log.
    int Taps() const { return taps_; }
    int Rushes() const { return rushes_; }

private:
    void PlayMatch(PlayerController& me);
    // step: the first match's tutorial step on screen.
    void FollowPrompts(int step);
    // Steers towards a point over the walkable area (round walls, not into them).
    glm::vec2 WayTo(glm::vec2 from, glm::vec2 to) const;
    glm::vec2 WanderPoint(glm::vec2 from);
    glm::vec2 AwayFromEdges(glm::vec2 at) const;
    // The heading away from threats (their places and headings).
    glm::vec2 Escape(glm::vec2 at, const std::vector<std::pair<glm::vec2, glm::vec2>>& threats) const;
    // The nearest pickup that can be eaten within a distance.
    bool NearestPickup(glm::vec2 from, float within, glm::vec2& out) const;
    void Steer(glm::vec2 direction);
    // The head-up display's stick while it can be dragged.
    engine::Joystick* MatchStick();
    void ReleaseStick();
    void Rush(bool on);
    void Hold(engine::Key key, bool down);
    bool TapFirstControlOf(const char* viewPart);
    engine::Input& Input();

    PlaytestWorld& world_;
    std::set<engine::Key> held_;
    bool fingerDown_ = false;
    bool stickDown_ = false;
    glm::vec2 stickCentre_{0, 0};
    int frame_ = 0;
    int nextTapFrame_ = 0;
    std::optional<glm::vec2> wander_;  // the point it roams to when nothing is near
    int wanderUntil_ = 0;
    glm::vec2 heading_{1, 0};  // its swimming direction while the prompts teach
    int headingUntil_ = 0;
    int taps_ = 0;
    int rushes_ = 0;
};

}  // namespace bladefin
