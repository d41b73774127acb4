/*
 * Places the picture at its anchor plus a share of the camera's x, then steps the anchor.
 */
#include "match/arena/parallax_map.h"

#include "engine/core/object.h"
#include "engine/world/camera_2d.h"
#include "match/arena/sprite_size.h"

void ParallaxMap::OnFirstFrame() {
    starPos = GetObject().WorldPosition().x;
    if (auto size = SpriteWorldSize(GetObject())) length = size->x;
}

void ParallaxMap::LateUpdate() {
    if (!GPcam)
        if (auto* main = engine::Camera2D::Main()) GPcam = &main->GetObject();
    if (!GPcam) return;
    float c = GPcam->WorldPosition().x;
    glm::vec3 p = GetObject().WorldPosition();
    GetObject().SetWorldPosition({c * parallaxEffect + starPos, p.y, p.z});
    // Camera travel relative to the picture: effect 0.5 and camera x 42 give 21, past a length of
    // 20 from anchor 0.
    float t = c * (1 - parallaxEffect);
    if (t > starPos + length) starPos += length;
    else if (t < starPos - length) starPos -= length;
}
