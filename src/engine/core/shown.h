#pragma once
// Shows or hides an element a view may lack: an empty or dead handle is left alone.
#include "engine/core/object.h"

namespace engine {

inline void SetShown(const Ref<Object>& element, bool shown) {
    if (element) element->SetActive(shown);
}

}  // namespace engine
