#pragma once
// The same rule as DontDestroyOnLoad, with a name map of its own.
#include "framework/singleton/keep_first_by_name.h"

namespace GFramework::Utils {

class GlobalData final : public KeepFirstByName<GlobalData> {};

}  // namespace GFramework::Utils
