/*
 * Keeps the registered views in one map ordered by id, which every catalogue method shares.
 */
#include "framework/gui/view_list.h"

#include <algorithm>
#include <map>

namespace GFramework::GUI {
namespace {
// Built on the first call, so the map exists whenever a registration runs.
std::map<int, ViewEntry>& Entries() {
    static std::map<int, ViewEntry> entries;
    return entries;
}
}  // namespace

void ViewCatalog::Add(ViewEntry entry) { Entries()[entry.id] = std::move(entry); }

// The pointer leads into the map itself, so Replace makes it invalid.
const ViewEntry* ViewCatalog::Find(int id) {
    auto it = Entries().find(id);
    return it == Entries().end() ? nullptr : &it->second;
}

std::vector<ViewEntry> ViewCatalog::All() {
    std::vector<ViewEntry> out;
    for (auto& [id, entry] : Entries()) out.push_back(entry);
    return out;
}

void ViewCatalog::Replace(const std::vector<ViewEntry>& entries) {
    Entries().clear();
    // When an id is repeated, the last entry wins.
    for (auto& e : entries) Add(e);
}

}  // namespace GFramework::GUI
