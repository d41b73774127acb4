#pragma once
// The wrap-around rule shared by drifting decorations: past one edge of the span
// the position re-enters from beyond the other edge.
namespace Drift {

// `low`/`high` are the span's edges, `size` the decoration's extent on this axis.
float Wrap(float pos, float velocity, float size, float low, float high);

}  // namespace Drift
