#pragma once
// The reward popup of a mini game: its parameter record (the item a win or a
// skip grants, and what runs after a claim or a purchase).
#include "engine/core/event.h"

#include <string>

class OfferMiniGameReward {
public:
    struct Data {
        std::string RewardID;
        engine::Callback<> ActionClose;
        engine::Callback<> ActionFinishWatchVideo;
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };
};
