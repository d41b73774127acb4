#pragma once
// The font table (fonts/fonts.json): the font files, and each family's fallback
// list, tried in order for every character.
#include <map>
#include <string>
#include <vector>

namespace engine {

class FontTable {
public:
    // Throws std::runtime_error when the table can't be read or names a file it doesn't list.
    static FontTable Load(const std::string& fontsDir);

    const std::vector<std::string>& Files() const { return files_; }  // full paths
    // Indexes into Files(); null for an unknown family.
    const std::vector<int>* Family(const std::string& name) const;

private:
    std::vector<std::string> files_;
    std::map<std::string, std::vector<int>> families_;
};

}  // namespace engine
