#pragma once
// The enum name of a map event, as the event roads' resource names and log lines
// spell it ("Christmax"); an unnamed value gives its number.
#include "data/map_event.h"

#include <string>

std::string MapEventName(MapEvent mapEvent);
