#pragma once
// One paid ad impression as the ad wrapper reports it to analytics. Revenue is in
// US dollars.
#include <string>

struct ImpressionData {
    std::string CountryCode;
    std::string AdPlatform;   // the mediation platform that reports the revenue
    std::string NetworkName;  // the network that served the ad
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;
    std::string AdFormat;
};
