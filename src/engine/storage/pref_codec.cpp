#include "engine/storage/pref_codec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The shortest decimal that reads back as the same float, held as a double so
// the JSON writer prints those digits and not the float's longer double form.
double ShortestFloat(float f) {
    if (!std::isfinite(f)) return 0.0;  // JSON has no infinities; such a value is a fault upstream
    std::string digits = fmt::format("{}", f);
    double d = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), d);
    return d;
}

}  // namespace

std::string PrefCodec::Encode(const PrefValues& values) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<std::int32_t>(&value)) doc[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) doc[key] = ShortestFloat(*f);
        else doc[key] = std::get<std::string>(value);
    }
    // nlohmann always writes a float with a point or an exponent ("1.0", "1e+20").
    return doc.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool PrefCodec::Decode(std::string_view text, PrefValues& out, std::string& error, std::vector<std::string>* dropped) {
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = "the file is not a JSON object";
        return false;
    }
    PrefValues values;
    auto drop = [&](const std::string& key, std::string_view why) {
        if (dropped) dropped->push_back(fmt::format("\"{}\" {}", key, why));
    };
    for (const auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            // Unsigned JSON numbers come through here too; both must fit 32 bits.
            if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                           : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                                 value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
                drop(key, "holds an integer that does not fit 32 bits");
                continue;
            }
            values[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            double d = value.get<double>();
            if (std::fabs(d) > std::numeric_limits<float>::max()) {
                drop(key, "holds a number out of a float's range");
                continue;
            }
            values[key] = static_cast<float>(d);
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            std::string shown = value.dump();
            if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
            drop(key, fmt::format("holds {}, neither a number nor a text", shown));
        }
    }
    out = std::move(values);
    return true;
}

std::string PrefCodec::CompletionMark(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return fmt::format("complete {} {:016x}\n", text.size(), hash);
}

}  // namespace engine
