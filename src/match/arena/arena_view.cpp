#include "match/arena/arena_view.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/environment_manager.h"

namespace ArenaView {
namespace {

// The map's arena manager, found once per map; never made here, since the menus
// have no arena.
EnvironmentManager* Arena() {
    static engine::Ref<EnvironmentManager> cached;
    if (!cached && engine::Engine::HasCurrent()) cached = engine::Engine::Current().FindComponent<EnvironmentManager>();
    return cached ? cached.Get() : nullptr;
}

}  // namespace

std::optional<CameraRect> Camera() {
    EnvironmentManager* env = Arena();
    if (!env) return std::nullopt;
    ViewBound b = env->CameraBound();
    if (b.half.y <= 0) return std::nullopt;
    return CameraRect{b.center, b.half};
}

std::optional<Edges> ArenaEdges() {
    EnvironmentManager* env = Arena();
    if (!env || !env->Left || !env->Right || !env->Top || !env->Bottom) return std::nullopt;
    return Edges{env->Left->WorldPosition().x, env->Right->WorldPosition().x, env->Top->WorldPosition().y,
                 env->Bottom->WorldPosition().y};
}

}  // namespace ArenaView
