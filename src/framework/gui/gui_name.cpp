/*
 * Expands the id list into a table of names indexed by id, used for lookups in both directions.
 */
#include "framework/gui/gui_name.h"

#include <array>

namespace GFramework::GUI {
namespace {
#define GFRAMEWORK_GUI_ID_TEXT(name) #name,
#define GFRAMEWORK_GUI_ID_EMPTY() "",
constexpr std::array<std::string_view, GUIName::Count> kNames = {
    GFRAMEWORK_GUI_IDS(GFRAMEWORK_GUI_ID_TEXT, GFRAMEWORK_GUI_ID_EMPTY)};
#undef GFRAMEWORK_GUI_ID_TEXT
#undef GFRAMEWORK_GUI_ID_EMPTY
}  // namespace

int GUIName::FromName(std::string_view name) {
    // Unnamed slots hold empty text, which an empty name would otherwise match.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (kNames[i] == name) return i;
    return -1;
}

std::string_view GUIName::NameOf(int id) { return id >= 0 && id < Count ? kNames[id] : std::string_view(); }

}  // namespace GFramework::GUI
