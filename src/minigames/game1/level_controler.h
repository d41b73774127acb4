#pragma once
// One level of the path puzzle: the node graph, the fish's score, taps on the next
// nodes, the swim there (round a corner in two legs), the fight with the node's
// guard, power nodes, coins, the glass, and the level's win or loss. The first
// outcome ends the level: taps stay off after a win or a loss.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class MiniGame1Controler;
class PointBase;

#define LEVEL_CONTROLER_FIELDS(F)                                                          \
    F(int, Level, 0)                                                                       \
    F(std::string, firstNote, "")   /* the start node's name */                            \
    F(std::string, rescue, "")      /* the fish waiting behind the boss */                 \
    F(glm::vec2, rescueAt, glm::vec2(0, 0))                                                \
    F(std::string, cameras, "")     /* camera positions "x y, x y, ..."; the first is the start */ \
    F(float, offset, 4.0f)

class LevelControler : public engine::Component {
public:
    ENGINE_FIELDS(LevelControler, LEVEL_CONTROLER_FIELDS)
    enum class Outcome { None, Won, Lost };

    engine::Ref<MiniGame1Controler> Mini1Control;
    engine::Ref<engine::Object> _playerTran, _fishRender, reScueFish;
    std::vector<glm::vec3> listcamPos;
    std::vector<engine::Ref<engine::Object>> ListNoteCanMove;

    int playerScore = 0;
    int enemyPoint = 0;
    float _moveDuration = 0.6f, _rotateDuration = 0.15f;
    int countFlip = 0;
    bool _canClick = false;
    bool nextIsConner = false;
    bool isClickConer = false;
    bool isBoss = false, isUpgradeWeapon = false, isX2Score = false, isChangeFish = false;
    std::string bladeUpgradeID, fishChangeID;
    glm::vec2 worldPosition{0}, noteCiked{0}, curScale{1, 1};
    std::vector<engine::Ref<engine::Object>> NextNote, NoteAfterConner;
    engine::Ref<engine::Object> curNote, _conner;
    engine::Ref<PointBase> curNoteScript;

    // The starting score of a level; 0 for a level that takes the scene's own.
    static int StartScore(int level);

    void Init();
    void Update() override;

    // A tap at a world point, as a touch would give it; false when it is ignored.
    bool TapWorld(glm::vec2 world);
    Outcome Result() const { return outcome_; }
    // Whether the level's objects are whole (every named node found).
    bool Whole() const { return whole_; }

    // For the scripted play: the node of that name in this level.
    engine::Object* Node(const std::string& name) const;

private:
    void BuildRescue();
    void ReadCurrentNote();
    void Recolour();
    void MoveTo(glm::vec2 target);
    void Finish(Outcome outcome);
    engine::Routine IStart();
    engine::Routine IMove(glm::vec2 target, bool viaCorner);
    engine::Routine IFight();
    engine::Routine ITurn(float angle);
    engine::Routine ISwim(glm::vec2 to);
    float LegAngle(glm::vec2 from, glm::vec2 to);

    Outcome outcome_ = Outcome::None;
    bool whole_ = true;
    bool firstAngle_ = true;
    std::vector<int> heldFingers_;  // the touches down at the end of the last frame
};
