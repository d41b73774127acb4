#pragma once
// One node of a path-puzzle level: where the fish can stand, who guards it and with
// what score, what winning it pays, and what it does besides (a corner to swim
// round, a doubling power node that may also upgrade the blade or change the fish,
// the boss). Its art (pad, guard, glass tube, score label) is built from its
// settings when the level starts.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Object;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

#define POINT_BASE_FIELDS(F)                                                                     \
    F(std::string, next, "")          /* names of the nodes reachable from here, in tap order */ \
    F(std::string, pre, "")           /* names of the nodes whose glass breaks after a fight */  \
    F(std::string, guard, "")         /* the guarding fish's id; empty: nobody guards */         \
    F(float, guardScale, 2.5f)                                                                   \
    F(int, defendScore, 0)                                                                       \
    F(int, CoinAmount, 0)                                                                        \
    F(bool, moveCamera, false)                                                                   \
    F(int, camPos, 0)                                                                            \
    F(bool, isConner, false)                                                                     \
    F(bool, isBoss, false)                                                                       \
    F(bool, isX2Score, false)                                                                    \
    F(bool, isUpgradeWeapon, false)                                                              \
    F(std::string, bladeUpgradeID, "")                                                           \
    F(bool, isChangeFish, false)                                                                 \
    F(std::string, fishChangeID, "")                                                             \
    F(bool, tube, false)              /* the guard waits in a glass tube */                      \
    F(float, timeCrack, 0.25f)                                                                   \
    F(bool, hidden, false)            /* a way out past the boss: no pad is drawn */

class PointBase : public engine::Component {
public:
    ENGINE_FIELDS(PointBase, POINT_BASE_FIELDS)

    std::vector<engine::Ref<engine::Object>> ListNextPosition;
    std::vector<engine::Ref<engine::Object>> ListPrePosition;
    engine::Ref<engine::Object> defender;
    engine::Ref<engine::Label> scoreText;
    engine::Ref<engine::Object> tubeGo;
    std::vector<engine::Ref<engine::SpriteRenderer>> LisSpriteCrack;
    engine::Ref<engine::ParticleSystem> BreakParticle;
    bool isBreak = false;

    // Finds the named nodes among the level's objects; a name that names nothing
    // is reported and left out. Builds the node's art; labels go under `labelLayer`.
    bool Build(engine::Object& level, engine::Object* labelLayer);
    // Where the node's label stands in the world (above its pad).
    void PlaceLabel();

    void UpdateScore();
    void KillDefender();
    void DoScaleDefender(float scale);
    void DoScaleText(engine::Label* label, float scale, float duration);
    void RunCrack();
    void MoveAwayDefender() {}

    void LateUpdate() override;
    void OnDestroyed() override;

private:
    bool built_ = false;
    engine::Ref<engine::Object> label_;
};
