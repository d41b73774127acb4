#pragma once
// One offered language: its id (two upper-case letters, as saved in the player's
// document) and a display label that nothing reads.
#include <string>

struct LocaleInfo {
    std::string Id;
    std::string Locale;
};
