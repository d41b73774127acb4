#include "minigames/game2/mini2_registration.h"

void RegisterMiniGame2(engine::ComponentRegistry&) {}
