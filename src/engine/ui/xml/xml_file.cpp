/*
 * Loads a file once, keeps its text beside the parsed document, and records where each line
 * starts. The parser's byte offsets then become line numbers by a search in that table.
 */
#include "engine/ui/xml/xml_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

XmlFile::XmlFile(std::string path, std::string relativePath) : relative_(std::move(relativePath)) {
    // Binary mode keeps the bytes as they are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = fmt::format("{}: cannot be read", relative_);
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    text_ = ss.str();
    // The table must be complete before parsing, since a parse error is reported through LineAt.
    lineStarts_.push_back(0);
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n') lineStarts_.push_back(i + 1);
    // load_buffer parses its own copy, so text_ stays unmodified for the attribute search in Line.
    auto result = doc_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        error_ = fmt::format("{}:{}: {}", relative_, LineAt(result.offset), result.description());
        return;
    }
    if (!doc_.document_element()) error_ = fmt::format("{}:1: the file has no root element", relative_);
}

int XmlFile::LineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 1;
    // Counts the line starts at or before the offset, which is the line number from 1. With starts
    // {0, 4}, offset 3 gives 1 and offset 4 gives 2.
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(it - lineStarts_.begin());
}

int XmlFile::Line(const pugi::xml_node& node) const { return LineAt(node.offset_debug()); }

int XmlFile::Line(const pugi::xml_node& node, const char* attribute) const {
    std::ptrdiff_t start = node.offset_debug();
    if (start < 0) return 1;
    std::size_t end = text_.find('>', static_cast<std::size_t>(start));
    std::string name = attribute;
    // pugixml gives offsets for nodes but not for attributes, so the name is searched for in the
    // text from the element on. Looking for "width" passes over "min-width=", where a '-' comes
    // before it.
    for (std::size_t pos = text_.find(name, static_cast<std::size_t>(start)); pos != std::string::npos && pos < end;
         pos = text_.find(name, pos + 1)) {
        // The attribute name must stand alone and be followed by '='.
        bool before = pos > 0 && (text_[pos - 1] == ' ' || text_[pos - 1] == '\t' || text_[pos - 1] == '\n' ||
                                  text_[pos - 1] == '\r');
        std::size_t after = pos + name.size();
        while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t')) ++after;
        if (before && after < text_.size() && text_[after] == '=') return LineAt(static_cast<std::ptrdiff_t>(pos));
    }
    // An attribute that isn't found is reported at its element's line.
    return Line(node);
}

std::string XmlFile::Where(const pugi::xml_node& node) const { return Where(Line(node)); }
std::string XmlFile::Where(int line) const { return fmt::format("{}:{}", relative_, line); }

}  // namespace engine
