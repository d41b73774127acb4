/*
 * Looks up the main camera lazily, only while none is set.
 */
#include "match/ui/ui_name.h"

#include "engine/world/camera_2d.h"

engine::Camera2D* UIName::Camera() {
    if (!UICamera) UICamera = engine::Camera2D::Main();
    return UICamera.Get();
}
