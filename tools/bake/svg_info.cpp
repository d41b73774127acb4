/*
 * Parses the whole SVG file but looks only at its root element, where absent attributes leave the
 * defaults in place.
 */
#include "svg_info.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace bake {

SvgInfo ReadSvgInfo(const std::string& path) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) throw std::runtime_error(path + ": " + parsed.description());
    pugi::xml_node root = doc.document_element();
    std::string tag = root.name();
    // Accepts a namespace prefix too, such as "x:svg".
    if (tag != "svg" && !tag.ends_with(":svg")) throw std::runtime_error(path + ": the root element isn't <svg>");
    SvgInfo info;
    if (auto scale = root.attribute("data-scale")) {
        info.scale = scale.as_float(0);
        // Text that isn't a number reads as 0 and is refused; the negated test also catches NaN.
        if (!(info.scale > 0 && info.scale <= 16)) throw std::runtime_error(path + ": data-scale must be above 0 and at most 16");
    }
    if (auto slice = root.attribute("data-slice")) {
        std::istringstream in(slice.value());
        for (float& v : info.slice)
            if (!(in >> v)) throw std::runtime_error(path + ": data-slice needs four numbers: left bottom right top");
        // A fifth value is an error, and commas fail earlier: "4,4,4,4" stops at the second
        // number.
        std::string extra;
        if (in >> extra) throw std::runtime_error(path + ": data-slice needs four numbers: left bottom right top");
    }
    return info;
}

}  // namespace bake
