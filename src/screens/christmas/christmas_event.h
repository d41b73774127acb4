#pragma once
// The older Christmas track lives with its own screens.
#include "screens/xmas_track/christmas_event.h"
