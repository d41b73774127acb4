#pragma once
// Marks a menu-scene manager as persistent: the first object of each name survives
// scene loads, and a copy loaded again with its scene removes itself before it runs.
#include "framework/singleton/keep_first_by_name.h"

namespace GFramework::GUI {

class DontDestroyOnLoad final : public KeepFirstByName<DontDestroyOnLoad> {};

}  // namespace GFramework::GUI
