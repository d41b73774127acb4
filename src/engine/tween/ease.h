#pragma once
// Easing curves over t in [0, 1].
namespace engine {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic, OutBack, OutElastic, InBack };
float Evaluate(Ease ease, float t);

}  // namespace engine
