/*
 * Turns raw text into trimmed cells, vectors and key-value pairs. SplitLines scans character by
 * character, while VectorParse and GetHorizontalData cut with Cells::Split. Nothing is kept
 * between calls.
 */
#include "framework/readers/tiny_reader.h"

std::vector<std::vector<std::string>> TinyReader::SplitLines(std::string_view content, char separator) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> cells;
    std::string cell;
    auto endCell = [&] {
        cells.emplace_back(GFramework::Utils::Cells::Trim(cell));
        cell.clear();
    };
    auto endLine = [&] {
        endCell();
        // endCell has just run, so an empty line holds one empty cell; with ',' as separator, ",,"
        // holds three and is kept.
        bool blank = cells.size() == 1 && cells[0].empty();
        if (!blank) lines.push_back(std::move(cells));
        // Moving leaves cells in an unspecified state; clearing makes it safe to refill.
        cells.clear();
    };
    for (char c : content) {
        if (c == separator) endCell();
        else if (c == '\n') endLine();
        else cell += c;
    }
    // Ends a last line that has no newline; "a," still gets its empty second cell, because cells
    // already holds "a".
    if (!cell.empty() || !cells.empty()) endLine();
    return lines;
}

void TinyReader::VectorParse(glm::vec3& field, std::string_view value) {
    auto parts = GFramework::Utils::Cells::Split(value, ',');
    if (parts.size() != 3) return;
    for (int i = 0; i < 3; ++i) field[i] = GFramework::Utils::Cells::ParseNumber<float>(parts[static_cast<std::size_t>(i)]).value_or(0.0f);
}

glm::vec3 TinyReader::GetVector3(std::string_view val) {
    glm::vec3 v(0);
    VectorParse(v, val);
    return v;
}

std::vector<std::pair<std::string, std::string>> TinyReader::GetHorizontalData(std::string_view csv, char Delimiter) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto line : GFramework::Utils::Cells::Split(csv, '\n')) {
        if (GFramework::Utils::Cells::Trim(line).empty()) continue;
        auto parts = GFramework::Utils::Cells::Split(line, Delimiter);
        std::string value;
        // With ',' the line "k,a,b" gives "ab"; a lone "k" gives an empty value.
        for (std::size_t i = 1; i < parts.size(); ++i) value += parts[i];
        pairs.emplace_back(GFramework::Utils::Cells::Trim(parts[0]), GFramework::Utils::Cells::Trim(value));
    }
    return pairs;
}
