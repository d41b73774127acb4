/*
 * Turns fonts.json into a list of font paths and, for each family, indexes into that list. Load
 * checks as it builds, so a table it returns has a "body" family and no family with an empty list.
 */
#include "engine/text/font_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {

FontTable FontTable::Load(const std::string& fontsDir) {
    std::string path = fontsDir + "/fonts.json";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("Couldn't open the font table " + path);
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    // Parsing runs with exceptions off, so bad JSON arrives as a discarded value and is tested
    // first; a missing key reads as null and fails is_object.
    if (doc.is_discarded() || !doc["files"].is_object() || !doc["families"].is_object())
        throw std::runtime_error(path + ": needs \"files\" and \"families\" objects");
    FontTable table;
    std::vector<std::string> names;
    for (auto& [file, package] : doc["files"].items()) {
        // names and files_ grow together, so a position in one fits the other. The JSON object
        // iterates in sorted key order: with b.ttf listed before a.ttf, a.ttf still gets index 0.
        names.push_back(file);
        table.files_.push_back(fontsDir + "/" + file);
    }
    for (auto& [family, list] : doc["families"].items()) {
        std::vector<int>& fonts = table.families_[family];
        for (auto& entry : list) {
            std::string file = entry.get<std::string>();
            auto it = std::find(names.begin(), names.end(), file);
            if (it == names.end()) throw std::runtime_error(path + ": family " + family + " names " + file + ", which \"files\" doesn't list");
            fonts.push_back(static_cast<int>(it - names.begin()));
        }
        if (fonts.empty()) throw std::runtime_error(path + ": family " + family + " has no fonts");
    }
    if (!table.Family("body")) throw std::runtime_error(path + ": has no \"body\" family");
    return table;
}

const std::vector<int>* FontTable::Family(const std::string& name) const {
    auto it = families_.find(name);
    return it == families_.end() ? nullptr : &it->second;
}

}  // namespace engine
