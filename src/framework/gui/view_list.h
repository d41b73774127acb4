#pragma once
// One line declares a view, in its own folder's list:
//
//   #define SCREEN_VIEWS(X) \
//       X(ChoseFishHandler, ChoseFish, "ChoseFish", "ChoseFish")
//
// handler (its id is "GUI_" and the handler's name, a name of GUIName), view
// class, name for the back-key test (guiName), view file (content/views/<file>.xml,
// which holds the layout and the handler's show and hide settings). From the list:
// the handler classes (GFRAMEWORK_VIEW_HANDLERS(LIST) in the list's header) and
// the registration of the class, the handler, the id and the file
// (GFRAMEWORK_REGISTER_VIEWS(LIST) in the folder's registration call). The view
// manager builds one handler per registered view.
#include "engine/ui/xml/view_registry.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

#include <string>
#include <vector>

namespace GFramework::GUI {

struct ViewEntry {
    int id = -1;
    std::string handler;
    std::string viewClass;
    std::string guiName;
    std::string file;
};

// The registered views, by id.
class ViewCatalog {
public:
    // Replaces an entry of the same id.
    static void Add(ViewEntry entry);
    static const ViewEntry* Find(int id);
    static std::vector<ViewEntry> All();
    // Puts a whole catalogue back (tests that stand their own views in).
    static void Replace(const std::vector<ViewEntry>& entries);
};

template <class View, class Handler>
void RegisterView(int id, const char* handler, const char* viewClass, const char* guiName, const char* file) {
    engine::ViewRegistry::Register<View>(viewClass);
    engine::ViewRegistry::SetViewClass(file, viewClass);
    HandlerRegistry::Get().Register<Handler>(handler);
    ViewCatalog::Add({id, handler, viewClass, guiName, file});
}

}  // namespace GFramework::GUI

#define GFRAMEWORK_VIEW_HANDLER_CLASS(Handler, View, Name, File) \
    class Handler final : public GFramework::GUI::GUIHandlerBase {};
#define GFRAMEWORK_VIEW_HANDLERS(LIST) LIST(GFRAMEWORK_VIEW_HANDLER_CLASS)

#define GFRAMEWORK_VIEW_REGISTER(Handler, View, Name, File) \
    GFramework::GUI::RegisterView<View, Handler>(GFramework::GUI::GUIName::GUI_##Handler, #Handler, #View, Name, File);
#define GFRAMEWORK_REGISTER_VIEWS(LIST) LIST(GFRAMEWORK_VIEW_REGISTER)
