/*
 * Decides whether a node name and a JSON value may be stored, without touching any database. A
 * value is parsed once, then each record goes through Text, WholeNumber and FlatData, which return
 * false at the first problem and leave the reason in `why`. Text in records is measured by
 * PlainTextLength, which also rejects bad encoding and control characters. The caller gets the
 * canonical form only after every check has passed.
 */
#include "node_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace store {

namespace {

using nlohmann::json;

// Reads s[0], so `least` must be at least 1. A leading zero is refused, which leaves each number
// one spelling: "7" passes, "07" does not.
bool Digits(std::string_view s, std::size_t least, std::size_t most) {
    if (s.size() < least || s.size() > most || s[0] == '0') return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Counts the characters of valid UTF-8 with no control characters; -1 otherwise.
long PlainTextLength(const std::string& s) {
    // Counts code points, not bytes: C3 A9 decodes to (0x03 << 6) | 0x29 = 0xE9 and counts as 1.
    long count = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // 0 marks a byte that cannot start a character, such as a stray continuation byte.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return -1;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (std::size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 0x2) return -1;
            cp = (cp << 6) | (d & 0x3F);
        }
        const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
        // Besides the ASCII controls this refuses U+007F to U+009F and the Unicode line and
        // paragraph separators.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) return -1;
        i += n;
        ++count;
    }
    return count;
}

// Limits are in characters. A minimum of 0 also makes the key optional; a key that is present must
// still hold text, so null is refused.
bool Text(const json& record, const char* key, long least, long most, std::string& why) {
    auto it = record.find(key);
    if (it == record.end()) {
        if (least == 0) return true;
        why = std::string("a record has no \"") + key + "\"";
        return false;
    }
    if (!it->is_string()) {
        why = std::string("\"") + key + "\" is not text";
        return false;
    }
    long length = PlainTextLength(it->get_ref<const std::string&>());
    if (length < 0) {
        why = std::string("\"") + key + "\" is not plain text";
        return false;
    }
    if (length < least || length > most) {
        why = std::string("\"") + key + "\" is too short or too long";
        return false;
    }
    return true;
}

bool WholeNumber(const json& record, const char* key, std::string& why) {
    auto it = record.find(key);
    // The parser keeps 5.0 and 1e3 as floating point, so they fail here, as do integers too big
    // for even an unsigned 64-bit value.
    if (it == record.end() || !(it->is_number_integer())) {
        why = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    // Above the largest signed 64-bit value the parser keeps an unsigned one.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        why = std::string("\"") + key + "\" does not fit in 64 bits";
        return false;
    }
    return true;
}

// Only the top level is allowed: a nested list or object is refused. Unlike in Text, the limits of
// 64 for a key and 256 for a string are in bytes.
bool FlatData(const json& record, std::string& why) {
    auto it = record.find("data");
    if (it == record.end()) return true;
    if (!it->is_object() || it->size() > 16) {
        why = "\"data\" is not a small object";
        return false;
    }
    for (auto& [key, value] : it->items()) {
        // Below 1 covers both an empty key and the -1 for invalid text.
        if (PlainTextLength(key) < 1 || key.size() > 64) {
            why = "a \"data\" key is not plain text";
            return false;
        }
        if (value.is_string()) {
            if (PlainTextLength(value.get_ref<const std::string&>()) < 0 || value.get_ref<const std::string&>().size() > 256) {
                why = "a \"data\" value is not plain text";
                return false;
            }
        } else if (value.is_number_float()) {
            if (!std::isfinite(value.get<double>())) {
                why = "a \"data\" number is not finite";
                return false;
            }
        } else if (!value.is_number_integer() && !value.is_boolean() && !value.is_null()) {
            why = "a \"data\" value is not a plain value";
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsLeaderboardNode(std::string_view name) {
    constexpr std::string_view prefix = "leaderboard_week__";
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    // For "leaderboard_week__51_2026" the rest is "51_2026", cut at 2 into "51" and "2026". A
    // further underscore would end up in the year and fail Digits.
    auto cut = name.find('_');
    if (cut == std::string_view::npos) return false;
    std::string_view week = name.substr(0, cut), year = name.substr(cut + 1);
    if (!Digits(week, 1, 2) || !Digits(year, 4, 4)) return false;
    // Cannot throw: Digits has left one or two digits.
    int w = std::stoi(std::string(week));
    return w >= 1 && w <= 54;
}

std::string CheckLeaderboardValue(std::string_view text, std::string& canonical) {
    if (text.size() > kMaxBodyBytes) return "the value is too large";
    // The false turns off exceptions, so malformed text comes back as a discarded value.
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) return "the value is not JSON";
    if (!value.is_null()) {
        if (!value.is_array()) return "the value is not a list";
        if (value.size() > kMaxRecords) return "the list is too long";
        static const char* const kKeys[] = {"user_id", "username", "fishid", "point", "timestamp", "data"};
        std::string why;
        for (const json& record : value) {
            if (!record.is_object()) return "a record is not an object";
            // Unknown keys are refused because nothing below would check their contents, yet they
            // would be stored with the record.
            for (auto& [key, _] : record.items())
                if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
                    return "a record has an unknown key";
            if (!Text(record, "user_id", 1, 128, why) || !Text(record, "username", 0, 64, why) ||
                !Text(record, "fishid", 0, 64, why) || !WholeNumber(record, "point", why) ||
                !WholeNumber(record, "timestamp", why) || !FlatData(record, why))
                return why;
        }
    }
    // Written out from the parsed value, so spacing is dropped and object keys are sorted: equal
    // values give equal text. Null becomes "null". A refused value leaves `canonical` untouched.
    canonical = value.dump();
    return {};
}

}  // namespace store
