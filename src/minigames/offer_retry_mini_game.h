#pragma once
// The retry popup of a lost mini game: its parameter record.
#include "engine/core/event.h"

class OfferRetryMiniGame {
public:
    struct Data {
        engine::Callback<> ActionClose;
        engine::Callback<> ActionFinishWatchVideo;
    };
};
