// UiSystem: drawing.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system_walk.h"

namespace engine {

void UiSystem::DrawInto(DrawList& list) const {
    auto& screen = GetEngine().Screen();
    float height = static_cast<float>(screen.height);
    float scale = Scale();
    std::uint64_t order = 0;
    Walk([&](const NodeState& n) {
        if (n.alpha <= 0) return false;  // nothing below shows
        for (auto& c : n.object->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            UiDrawContext ctx;
            ctx.list = &list;
            ctx.matrix = n.matrix;
            ctx.windowHeight = height;
            ctx.alpha = n.alpha;
            ctx.pixelsPerUnit = scale;
            ctx.key = SortKey{n.canvasOrder, 0, 0, order++};
            Guard("UI draw", [&] { g->Draw(ctx); });
        }
        return true;
    });
}

}  // namespace engine
