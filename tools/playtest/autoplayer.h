#pragma once
// The playtest's competent player. Before every frame it looks at the match as a
// player sees it (where the fish are and where their blades point, how far those
// blades reach, the walls, the prompts and popups on screen) and answers only as a
// player can: it drags the joystick or holds its keys, holds the rush key (Space)
// and taps buttons. It keeps clear of the boss and of blades that would reach it
// first, hunts fish its own blade outreaches, eats when it runs low, rushes to
// finish a chase or to get away, and keeps off the walls. After a death it takes
// the revive offer a couple of times (watching the video) and then skips it, so a
// match always comes to its result; the result screen it leaves to the script.
// Its few random choices draw from the "autoplay" stream, so they never shift the
// game's own draws.
#include "autoplay_sight.h"
#include "playtest_world.h"

#include "engine/input/input.h"

#include <glm/vec2.hpp>

#include <optional>
#include <set>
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

    // How many revive offers it takes before it skips them.
    int revivesToTake = 2;

    // What it did, for the tests and the log.
    int Taps() const { return taps_; }
    int Rushes() const { return rushes_; }
    int RevivesAsked() const { return revivesAsked_; }
    int RevivesSkipped() const { return revivesSkipped_; }
    int Deaths() const { return deaths_; }
    // Endless levels it went on from, companions it took (autoplayer_endless.cpp).
    int EndlessContinues() const { return endlessContinues_; }
    int CompanionsTaken() const { return companionsTaken_; }
    // Seconds it spent alive in play (the match running), to a few frames.
    double PlaySeconds() const { return playFrames_ / 60.0; }

private:
    // One way to swim for the next moment, and how it scored.
    struct Move {
        glm::vec2 direction{1, 0};
        bool rush = false;
        float score = 0;
    };

    void PlayMatch(PlayerController& me);
    // The snowball map (autoplayer_snowball.cpp): its pre-match popups, and its play.
    bool IsSnowBallMatch();
    bool AnswerSnowBallPopups();
    void PlaySnowBall(PlayerController& me);
    // Notices its own death and logs how it came about, from its last look.
    void WatchLife(const PlayerController& me, float clock);
    // Answers the popups a death brings (the revive offer, the no-video notice);
    // true while one of them is on screen.
    bool AnswerPopups();
    // The endless mode's explanations, companions and result screen; true while
    // one of them is answered here.
    bool AnswerEndless();
    // A golden fish within reach of a chase, where it will be when caught up with.
    std::optional<glm::vec2> GoldenFishGoal(glm::vec2 from, float within) const;
    // step: the first match's tutorial step on screen.
    void FollowPrompts(int step);

    // What it wants to reach: prey, food or open water, and the way there.
    std::optional<glm::vec2> ChooseGoal(const SeenFish& me, float energy, const std::vector<SeenFish>& others,
                                        const SeenFish*& prey);
    // Of sixteen headings, walking or rushing, the one that keeps its body out of
    // every blade's way over the next second while it makes way to the goal.
    Move ChooseMove(const SeenFish& me, float walk, float rush, float energy, const std::vector<SeenFish>& others,
                    std::optional<glm::vec2> goalWay, const SeenFish* prey);
    // One moment of a heading tried: when, where its body is, and where its blade points.
    struct Moment {
        float t;
        glm::vec2 at;
        glm::vec2 heading;
    };
    // How near one fish's blade comes to its body along a way through the next
    // second (negative inside it); above the safe figure when its own blade takes
    // that fish first.
    float Clearance(const SeenFish& me, const std::vector<Moment>& path, const SeenFish& other) const;
    // The ruins map: the crossing big boss seen as a fish, and while a lane is warned
    // the point out of its band (none when clear of it or on another map).
    void WatchRuins(std::vector<SeenFish>& others);
    std::optional<glm::vec2> RuinsEscape(const SeenFish& me, const std::vector<SeenFish>& others);
    // The first step towards a point over the walkable area (round walls, not into them).
    glm::vec2 WayTo(glm::vec2 from, glm::vec2 to) const;
    // Open water out of the way of the boss and the crowd.
    glm::vec2 WanderPoint(glm::vec2 from, const std::vector<SeenFish>& others);
    glm::vec2 AwayFromEdges(glm::vec2 at) const;
    // The nearest pickup that can be eaten within a distance.
    bool NearestPickup(glm::vec2 from, float within, const std::vector<SeenFish>& others, glm::vec2& out) const;
    // How far it can swim from a point one way before a wall.
    float FreeWater(glm::vec2 from, glm::vec2 direction, float upTo) const;

    void Steer(glm::vec2 direction);
    // The head-up display's stick while it can be dragged.
    engine::Joystick* MatchStick();
    void ReleaseStick();
    void Rush(bool on);
    void Hold(engine::Key key, bool down);
    bool TapFirstControlOf(const char* viewPart);
    bool TapControl(const char* view, const char* action);
    bool Shown(const char* viewId);
    engine::Input& Input();

    PlaytestWorld& world_;
    AutoplaySight sight_;
    std::set<engine::Key> held_;
    bool fingerDown_ = false;
    bool stickDown_ = false;
    glm::vec2 stickCentre_{0, 0};
    int frame_ = 0;
    int nextTapFrame_ = 0;
    std::optional<glm::vec2> wander_;  // the point it roams to when nothing is near
    int wanderUntil_ = 0;
    bool wandering_ = false;  // the goal is only open water
    glm::vec2 heading_{1, 0};  // its swimming direction while the prompts teach
    int headingUntil_ = 0;
    int popupSince_ = -1;      // the frame the revive offer came up
    bool videoFailed_ = false; // this offer's video did not play
    bool askedThisOffer_ = false;
    bool skippedThisOffer_ = false;
    // What it saw and did at its last look, to tell how a death came about.
    struct LastLook {
        SeenFish self;
        std::vector<SeenFish> others;
        const char* doing = "";
        float energy = 0;
        bool rush = false;
        int frame = 0;
        float score = 0;
    };
    LastLook last_;
    bool alive_ = false;
    int deaths_ = 0;
    int playFrames_ = 0;
    int taps_ = 0;
    int rushes_ = 0;
    int revivesAsked_ = 0;
    int revivesSkipped_ = 0;
    int snowPopupSince_ = -1;  // the frame a snowball popup came up
    int snowRollSince_ = -1;   // the frame the present roll began
    int snowNextRoll_ = 0;     // no new roll before this frame
    int endlessSince_ = -1;  // the frame an endless popup or result came up
    int endlessContinues_ = 0;
    int companionsTaken_ = 0;
};

}  // namespace bladefin
