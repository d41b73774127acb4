#pragma once
// The country that a device language stands for, when nothing better is known
// (before or without a geolocation reply). Some rows are not the country of the
// language; they are kept as they are, because bot names and flags are keyed by them.
#include <string>

class ISystemLanguageExtensions {
public:
    // `language` is the device's ISO 639 code ("vi"); an unknown or empty one gives "US".
    static std::string ToCountryCode(const std::string& language);
};
