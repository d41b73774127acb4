#pragma once
// Shared types of the view framework: statuses, animation kinds, hide actions and
// the untyped parameter array that every show and hide takes.
#include <any>
#include <vector>

namespace GFramework::GUI {

// Numbers are stored in view files and kept.
enum class GUIStatus { Invalid = 0, Ready = 1, Showing = 2, Showed = 3, Hiding = 4, Hidden = 5 };
enum class GUIAnimationType { None = 0, AnimationClip = 1, Scripting = 2 };
enum class GUIAnimShowHide { Direct = 0, MoveHorizontal = 1, MoveVertical = 2, RotateX = 3, RotateY = 4, RotateZ = 5, Zoom = 6 };
enum class GUIHideAction { Disable = 0, Destroy = 1 };

// By convention the first element is the view's own nested Data record.
using GUIParams = std::vector<std::any>;

// The first parameter as T, or null when there is none or it has another type.
template <class T> const T* FirstParam(const GUIParams& params) {
    if (params.empty()) return nullptr;
    return std::any_cast<T>(&params.front());
}

}  // namespace GFramework::GUI
