#pragma once
// What an ad-service call would report about the song it unlocks; this game's ads
// go through the ad facade instead, so nothing creates one.
#include <string>

struct FireEventAdsData {
    std::string SongACMId;
    std::string SongName;
    std::string SongUnlockType;
    std::string Connection;
    std::string Location;
    int AccumulatedCount = 0;
    std::string Reward;
};
