/*
 * Converts the gap between window and safe area into canvas units, once, and writes it into the
 * object's rectangle; without a rectangle it only logs.
 */
#include "framework/components/detect_notch_screen.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas.h"

void DetectNotchScreen::OnFirstFrame() {
    const engine::ScreenInfo& screen = GetEngine().Screen();
    engine::Log::Info("{} ::areaSafe:: {}x{}", GetObject().name, screen.safeWidth, screen.safeHeight);
    engine::Log::Info("{} ::screenSize:: {}x{}", GetObject().name, screen.width, screen.height);
    auto* rect = GetObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The insets are window pixels; the rectangle is in canvas units.
    float pixelsPerUnit = engine::Canvas::ScaleFor(screen.width, screen.height);
    // Both branches divide by this scale.
    if (pixelsPerUnit <= 0) return;
    if (GameOrientation == NotchScreenOrientaton::Portrait) {
        // With 120 pixels outside the safe area, scale 1 and no offset, a is 30: y becomes -11.25
        // and the height delta -37.5.
        float a = offset.y + static_cast<float>(screen.height - screen.safeHeight) * 0.25f / pixelsPerUnit;
        rect->anchoredPosition.y = -0.375f * a;
        rect->sizeDelta.y = -1.25f * a;
    } else {
        // A gap of 200 pixels at scale 2 gives b = 50, so the width delta is -100.
        float b = static_cast<float>(screen.width - screen.safeWidth) * 0.5f / pixelsPerUnit;
        rect->anchoredPosition.x = 0;
        rect->sizeDelta.x = -2 * b;
    }
}
