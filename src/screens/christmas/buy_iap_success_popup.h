#pragma once
// The success popup lives with the older Christmas track.
#include "screens/xmas_track/buy_iap_success_popup.h"
