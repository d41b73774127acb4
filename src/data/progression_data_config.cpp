/*
 * Builds the default repeating nodes, cuts the ordered list into stretches between map nodes and
 * relabels its nodes for editing.
 */
#include "data/progression_data_config.h"


#include <fmt/format.h>

using Node = ProgressionDataConfig::ProgressUnlockInOrder;

std::vector<Node> ProgressionDataConfig::DefaultLoop() {
    return {Node{"-1", "", "fish", 30, -1, 0}, Node{"-1", "", "blade", 30, -1, 0}};
}

std::vector<Node> ProgressionDataConfig::ProgressionData::GetAllItemInMap(const std::string& mapId) const {
    const auto& nodes = ListProgressUnlockInOrder;
    std::size_t start = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].id == mapId) {
            // Starting past the match matters: a matching map node would otherwise end the stretch
            // at once. If the next node is also a map, the result is empty.
            start = i + 1;
            break;
        }
    std::vector<Node> stretch;
    for (std::size_t i = start; i < nodes.size() && nodes[i].type != "map"; ++i) stretch.push_back(nodes[i]);
    return stretch;
}

void ProgressionDataConfig::UpdateLevel() {
    auto& nodes = Data.ListProgressUnlockInOrder;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i].level = fmt::format("{} - {} - {}", i + 1, nodes[i].id, nodes[i].type);
}

