/*
 * Maps linear progress to eased progress, clamping t so that each curve starts at exactly 0 and
 * ends at exactly 1.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
        // Overshoots to about 1.1 near t = 0.58; InBack mirrors it, dipping to about -0.1 near t =
        // 0.42.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutElastic: {
            const float c4 = 2.0943951f;
            // Just before t = 1 the wave is still about 0.0005 off; the clamp above makes the end
            // exact.
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

}  // namespace engine
