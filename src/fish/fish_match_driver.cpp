// The match driver as the fish see it. Until the driver's own operations are built
// the fish find no driver and see a still match.
#include "fish/fish_match.h"

FishMatch* DriverFishMatch() { return nullptr; }
