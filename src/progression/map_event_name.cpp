/*
 * Gives the text that remote road names are matched against and that road file names are built
 * from, so a changed spelling affects both.
 */
#include "progression/map_event_name.h"

std::string MapEventName(MapEvent mapEvent) {
    switch (mapEvent) {
        case MapEvent::Default: return "Default";
        case MapEvent::Christmax: return "Christmax";
        case MapEvent::Hidden: return "Hidden";
    }
    return std::to_string(static_cast<int>(mapEvent));
}
