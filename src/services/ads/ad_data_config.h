#pragma once
// A record of ad unit lists and how many of each kind to keep loaded. The game
// keeps its units in the settings and reads none of this; it is here for tools
// that describe an ad set-up as a whole.
#include <string>
#include <vector>

struct AdDataConfig {
    std::vector<std::string> RewardedAdIds;
    std::vector<std::string> InterstitialAdIds;
    std::vector<std::string> BannerAdIds;
    int RewardedCount = 2;
    int InterstitialCount = 2;
    int BannerCount = 2;
};
