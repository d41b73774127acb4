/*
 * Looks up the RectTransform on the graphic's own object at every call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetObject().GetComponent<RectTransform>(); }

}  // namespace engine
