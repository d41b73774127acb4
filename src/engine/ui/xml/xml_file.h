#pragma once
// A view or template file held in memory: its parsed document and its text, so
// that any element or attribute can be reported as "file:line".
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace engine {

class XmlFile {
public:
    // Reads and parses; on failure Error() says why, with the line.
    XmlFile(std::string path, std::string relativePath);

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return relative_; }
    pugi::xml_node Root() const { return doc_.document_element(); }

    int LineAt(std::ptrdiff_t offset) const;
    int Line(const pugi::xml_node& node) const;
    // The line of an attribute of a node (elements may span several lines).
    int Line(const pugi::xml_node& node, const char* attribute) const;
    std::string Where(const pugi::xml_node& node) const;
    std::string Where(int line) const;

private:
    std::string relative_;
    std::string text_;
    pugi::xml_document doc_;
    std::vector<std::size_t> lineStarts_;
    std::string error_;
};

}  // namespace engine
