/*
 * Holds the one shared catalogue of view templates and searches it in the order of adding, so the
 * first of two equal names is found.
 */
#include "framework/gui/view_prefab.h"

namespace GFramework::GUI {

ViewCatalog& ViewCatalog::Get() {
    static ViewCatalog catalog;
    return catalog;
}

std::shared_ptr<ViewPrefab> ViewCatalog::Find(const std::string& name) const {
    for (auto& p : prefabs_)
        if (p->name == name) return p;
    return nullptr;
}

}  // namespace GFramework::GUI
