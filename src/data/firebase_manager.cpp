#include "data/firebase_manager.h"

#include "engine/core/engine.h"

#include <fstream>
#include <sstream>

std::string FirebaseManager::JoinRemoteValues(const std::vector<std::pair<std::string, std::string>>& values) {
    if (values.empty()) return {};
    std::string text = "{";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += "\"" + values[i].first + "\":" + values[i].second;
        if (i + 1 < values.size()) text += ",";
    }
    return text + "}";
}

std::string FirebaseManager::ValidateFirebaseName(std::string text) {
    for (char& c : text)
        if (c == ' ' || c == '-') c = '_';
    return text;
}

std::string FirebaseManager::ShippedText() const {
    std::string folder = contentFolder.empty() ? GetEngine().ContentDir() : contentFolder;
    std::ifstream in(folder + "/" + std::string(kShippedConfig), std::ios::binary);
    if (!in) return {};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}
