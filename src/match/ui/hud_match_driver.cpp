// The match driver as the head-up display sees it. Until the driver's own
// operations are built the display finds no driver and sees no match.
#include "match/ui/hud_match.h"

HudMatch* DriverHudMatch() { return nullptr; }
