/*
 * Reads a dotted version strictly, from left to right, and gives nothing at the first part that
 * breaks the form. "2.0.3" becomes 2, 0, 3.
 */
#include "data/app_version.h"

#include <cctype>

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion v;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty part rejects "", "1." and "1..2"; the nine-digit cap keeps value far from
        // overflow.
        if (part.empty() || part.size() > 9) return std::nullopt;
        long long value = 0;
        for (char c : part) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        v.parts_.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (v.parts_.size() < 2 || v.parts_.size() > 4) return std::nullopt;
    return v;
}
