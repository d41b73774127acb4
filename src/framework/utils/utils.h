#pragma once
// Stateless helpers shared across the game: clock and date texts, angles and
// rotations in the plane, and transform housekeeping. Angles are in degrees.
#include "engine/core/clock.h"
#include "framework/utils/xrandom.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

class Utils {
public:
    // Texts and dates (utils_time.cpp)
    // "mm:ss" below an hour, "hh:mm:ss" from one (the hours unpadded from 100 on);
    // the seconds are truncated.
    static std::string CalTime(double timeInSecond);
    // Reads the game's one date form (ISO 8601, see engine/core/iso_date.h); empty or
    // unreadable gives now (UTC).
    static engine::SystemTime StringToDateTime(std::string_view dateStr);
    static std::string DateTimeToString(engine::SystemTime time);
    // Now, from the running engine's date source (the system clock without one).
    static engine::SystemTime GetDateTimeUtcNow();
    // Date-time ticks: 100-nanosecond steps since 0001-01-01 00:00 UTC. (The clock
    // itself spans 1678 to 2261; ticks outside land on its ends.)
    static std::int64_t ToTicks(engine::SystemTime time);
    static engine::SystemTime FromTicks(std::int64_t ticks);
    // The comma-separated export of one tab of a published spreadsheet.
    static std::string GetGoogleSheetLink(std::string_view idsheet, std::string_view idgid);
    // "x:y"; reading back gives the zero vector for a bad text.
    static std::string Vector2ToString(glm::vec2 v);
    static glm::vec2 StringToVector2(std::string_view text);

    // Plane geometry (utils_geometry.cpp)
    // Counter-clockwise from +y, in (0, 360]: up 360, left 90, down 180, right 270.
    static float ToAngle(glm::vec2 vector);
    // Counter-clockwise.
    static glm::vec2 Rotate(glm::vec2 v, float degrees);
    // The foot of the perpendicular from pos onto the line through startLine and
    // endLine, and the line's direction turned a quarter counter-clockwise.
    static void GetPointPerpendicular(glm::vec2 startLine, glm::vec2 endLine, glm::vec2 pos,
                                      glm::vec2& perpendicularVector, glm::vec2& newpos);
    // Whether the two directions point to the same side along x (y is not compared).
    static bool Is2VectorSameDiraction(glm::vec2 vt1, glm::vec2 vt2);
    // The mean local x and y of the objects.
    static glm::vec2 CenterPointOfPoints(const std::vector<engine::Object*>& listPoints);
    static void SetGlobalScale(engine::Object& transform, glm::vec3 globalScale);

    // Transforms and layers (utils_transform.cpp)
    static void ResetTransform(engine::Object& t);
    static void CloneTransform(engine::Object& target, const engine::Object& source);
    // Anchors, anchored position and size of targetTransform onto mTransform.
    static void CopyRectTransform(engine::RectTransform& mTransform, const engine::RectTransform& targetTransform);
    // Every descendant, depth first: each child, then its own descendants.
    static std::vector<engine::Object*> GetAllChilds(const engine::Object& t);
    // The layer of the object and all its descendants. `alls` asks for the renderers'
    // sorting layers as well, which applies once renderers carry one.
    static void SetLayerAllChild(engine::Object& go, const std::string& layerName, bool alls);
    // With `alls`, the sprites, models and particles of the object and all its
    // descendants show only inside a view's mask; without it nothing changes.
    // Trails are left as they are.
    static void SetVisibleAllchild(engine::Object& go, bool alls);
    // Shuffles the list in place with XRandom.
    template <class T> static void RandomOrder(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[XRandom::Range(0, i + 1)]);
    }
};
