/*
 * Moves a coordinate past the opposite edge once the whole extent has left the span.
 */
#include "match/arena/drift.h"

namespace Drift {

float Wrap(float pos, float velocity, float size, float low, float high) {
    if (velocity > 0 && pos - size / 2 > high) return low - size / 2;
    if (velocity < 0 && pos + size / 2 < low) return high + size / 2;
    return pos;
}

}  // namespace Drift
