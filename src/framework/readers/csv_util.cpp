#include "framework/readers/csv_util.h"

#include <cctype>

namespace GFramework::Utils {

namespace {

bool EndsCell(char c) { return c == ',' || c == '\r' || c == '\n'; }

// A quoted cell starting at `open`: one or more characters that are not quotes or are
// doubled quotes, then the closing quote. Like the backtracking expression it stands
// for, it takes the longest such run that is followed by a quote. Returns the
// position of the closing quote, or npos.
std::size_t QuotedEnd(std::string_view line, std::size_t open) {
    std::size_t i = open + 1;
    std::size_t lastPair = std::string_view::npos;
    while (i < line.size()) {
        if (line[i] != '"') {
            ++i;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            lastPair = i;
            i += 2;
        } else {
            break;
        }
    }
    if (i < line.size()) return i > open + 1 ? i : std::string_view::npos;
    // Ran off the end: give back the last doubled quote, whose first half then closes.
    if (lastPair != std::string_view::npos && lastPair > open + 1) return lastPair;
    return std::string_view::npos;
}

}  // namespace

std::vector<std::string> CsvUtil::EnumerateCsvLine(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t pos = 0;
    while (pos < line.size()) {
        char c = line[pos];
        if (EndsCell(c)) {
            cells.emplace_back();
            ++pos;  // a comma is taken with its empty cell; a line break is stepped over
            continue;
        }
        std::size_t end;
        if (c == '"' && (end = QuotedEnd(line, pos)) != std::string_view::npos) {
            cells.emplace_back(line.substr(pos + 1, end - pos - 1));
            pos = end + 1;
        } else {
            end = pos;
            while (end < line.size() && !EndsCell(line[end])) ++end;
            cells.emplace_back(line.substr(pos, end - pos));
            pos = end;
        }
        if (pos < line.size() && line[pos] == ',') ++pos;
    }
    return cells;
}

CsvUtil::Header CsvUtil::ParseHeader(std::string_view header) {
    Header columns;
    std::vector<std::string> cells = EnumerateCsvLine(header);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view cell = Cells::Trim(cells[i]);
        if (!cell.empty() && cell.front() == '#') continue;
        std::string name = RemoveSpaces(cell);
        bool known = false;
        for (auto& column : columns) known = known || column.first == name;
        if (!known) columns.emplace_back(std::move(name), static_cast<int>(i));
    }
    return columns;
}

std::string CsvUtil::RemoveSpaces(std::string_view strValue) {
    std::string out;
    for (char c : strValue)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::string CsvUtil::Quote(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string out = "\"";
    for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

bool CsvUtil::ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::string CsvUtil::Describe(const Header& header) {
    std::string out = "{";
    for (std::size_t i = 0; i < header.size(); ++i)
        out += (i ? ", " : "") + header[i].first + ": " + std::to_string(header[i].second);
    return out + "}";
}

}  // namespace GFramework::Utils
