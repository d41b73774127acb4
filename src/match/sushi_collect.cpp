/*
 * Moves a sushi piece from where it stands to a target by a tween, and only then runs Init, which
 * opens it for collection. Touching a barrier cancels that sequence and pools the piece.
 */
#include "match/sushi_collect.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "match/environment_manager.h"

void SushiCollect::InitWithDriftDelay(glm::vec2 centerPos, float timeFloat, float angleMin, float angleMax) {
    glm::vec2 target = centerPos;
    // Without an environment the target stays at centerPos.
    if (auto env = EnvironmentManager::instance())
        target = env->RandomPointWithAngleAndLength(centerPos, 1, 4, angleMin, angleMax);
    IsDestroy = true;
    engine::Tweens& tweens = GetEngine().Tweens();
    tweens.Kill(this, true);
    // The start is read after the earlier tween is ended, so the new drift begins where that one
    // left the piece.
    glm::vec3 from = GetObject().transform.localPosition;
    engine::Ref<SushiCollect> self(this);
    tweens.Progress(this, timeFloat, [self, from, target](float p) {
              if (!self) return;
              engine::Transform& t = self->GetObject().transform;
              // From x = 2 to a target of 6, p = 0.25 gives 3. Z is untouched.
              t.localPosition.x = from.x + (target.x - from.x) * p;
              t.localPosition.y = from.y + (target.y - from.y) * p;
          })
        .OnComplete(this, [self] {
            if (self) self->Init(TypeCollect::sushi);
        });
}

void SushiCollect::OnTriggerEnter2D(engine::Collider2D& other) {
    Collectable::OnTriggerEnter2D(other);
    if (!IsBarrier(other)) return;
    // Stop the drift, so its end cannot make a pooled piece catchable.
    GetEngine().Tweens().Kill(this, false);
    IsDestroy = true;
    ReturnToPool();
}
