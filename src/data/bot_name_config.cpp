/*
 * Draws the match's bot names from per-country lists and stores each with an upper-case country
 * code. RandomNewBotName rebuilds the stored list, and the GetDistinctBotName overloads copy parts
 * of it, so they return nothing before the first draw.
 */
#include "data/bot_name_config.h"

#include "data/content_random.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The caller must pass the country already in lower case; only the row's side is lowered here. The
// first match wins.
const BotName* RowOfCountry(const std::vector<BotName>& rows, const std::string& lowerCountry) {
    for (const BotName& row : rows)
        if (Lower(row.Country) == lowerCountry) return &row;
    return nullptr;
}

}  // namespace

void BotNameConfig::RandomNewBotName(const std::string& playerCountry) {
    auto& random = data::ContentRandom(data::kBotsStream);
    botNameList.clear();
    std::vector<std::string> taken;
    for (int pass = 0; pass < 10; ++pass) {
        std::vector<std::string> candidates;
        std::string country;
        if (random.Range(0, 100) < 20) {
            country = Lower(playerCountry);
            if (const BotName* row = RowOfCountry(BotNameList, country)) candidates = row->NameList;
        }
        // Reached when the player's country was not chosen or is empty. A chosen country with no
        // row skips this step, as its code is already set.
        if (country.empty() && !BotNameList.empty()) {
            country = BotNameList[random.Range(0, static_cast<int>(BotNameList.size()))].Country;
            if (const BotName* row = RowOfCountry(BotNameList, Lower(country))) candidates = row->NameList;
        }
        // Names borrowed from the "us" row still carry the country code picked above.
        if (candidates.empty())
            if (const BotName* row = RowOfCountry(BotNameList, "us")) candidates = row->NameList;
        // Removes names drawn in earlier passes, since two passes may land on the same country.
        for (const std::string& name : taken) {
            auto it = std::find(candidates.begin(), candidates.end(), name);
            if (it != candidates.end()) candidates.erase(it);
        }
        for (int k = 0; k < 2 && !candidates.empty(); ++k) {
            int i = random.Range(0, static_cast<int>(candidates.size()));
            std::string name = candidates[i];
            candidates.erase(candidates.begin() + i);
            taken.push_back(name);
            botNameList.push_back(NameInfo{name, Upper(country)});
        }
    }
}

std::vector<NameInfo> BotNameConfig::GetDistinctBotName() const {
    std::vector<NameInfo> names;
    // Stepping by two relies on each pass having added two names.
    for (std::size_t i = 0; i < botNameList.size(); i += 2) names.push_back(botNameList[i]);
    return names;
}

std::vector<NameInfo> BotNameConfig::GetDistinctBotName(int totalBot) const {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number.
    std::size_t n = std::min(botNameList.size(), static_cast<std::size_t>(std::max(totalBot, 0)));
    return std::vector<NameInfo>(botNameList.begin(), botNameList.begin() + n);
}

