#pragma once
// A view and handler that add nothing to their bases; the id GUI_HomeHandler
// belongs to them, and no screen of the game opens it.
#include "framework/gui/gui_base.h"
#include "framework/gui/gui_handler_base.h"

namespace GFramework::GUI {

class HomeScreen final : public GUIBase {};
class HomeHandler final : public GUIHandlerBase {};

}  // namespace GFramework::GUI
