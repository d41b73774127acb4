/*
 * Moves a cursor through a parsed JSON tree by keeping the steps from the top value to the current
 * one. Enter and EnterIndex add a step, Leave drops it, and the getters read the value at the end.
 * The same steps give Fail the path it puts before its message, so a failure must be recorded
 * before Leave.
 */
#include "engine/serial/json_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <variant>
#include <vector>

namespace engine::serial {

using Json = nlohmann::ordered_json;

struct JsonReader::Impl {
    Json doc;
    struct Step {
        // Points into doc, so the tree must not change while steps are held; Parse clears them
        // first.
        const Json* node;
        std::variant<std::string, std::size_t> name;  // key or index within the parent
    };
    std::vector<Step> path;

    const Json& Top() const { return path.empty() ? doc : *path.back().node; }
    // Joins keys with dots and puts indexes in brackets: the steps "items", 2, "id" give
    // "items[2].id".
    std::string PathText() const {
        std::string out;
        for (const Step& s : path) {
            if (auto* key = std::get_if<std::string>(&s.name)) {
                if (!out.empty()) out += '.';
                out += *key;
            } else {
                out += fmt::format("[{}]", std::get<std::size_t>(s.name));
            }
        }
        return out;
    }
};

JsonReader::JsonReader() : impl_(std::make_unique<Impl>()) {}
JsonReader::~JsonReader() = default;

bool JsonReader::Parse(std::string_view text) {
    impl_->path.clear();
    error_.clear();
    try {
        impl_->doc = Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        // After a failed parse the cursor stands on a null value, not on an earlier document.
        impl_->doc = nullptr;
        error_ = e.what();
        return false;
    }
    return true;
}

JsonKind JsonReader::Kind() const {
    const Json& j = impl_->Top();
    switch (j.type()) {
        case Json::value_t::boolean: return JsonKind::Bool;
        case Json::value_t::number_integer: return JsonKind::Integer;
        case Json::value_t::number_unsigned:
            // An unsigned value above the signed 64-bit maximum, such as 9223372036854775808,
            // counts as Float: a double field can still take it, while an integer field refuses
            // it.
            return j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? JsonKind::Float
                       : JsonKind::Integer;
        case Json::value_t::number_float: return JsonKind::Float;
        case Json::value_t::string: return JsonKind::Text;
        case Json::value_t::array: return JsonKind::Array;
        case Json::value_t::object: return JsonKind::Object;
        default: return JsonKind::Null;
    }
}

// On false the cursor has not moved, so the caller must call Leave only after a true result, as
// ReadFields does.
bool JsonReader::Enter(std::string_view key) {
    const Json& j = impl_->Top();
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end()) return false;
    impl_->path.push_back({&*it, std::string(key)});
    return true;
}

// The library's at throws for an index out of range or a value that is not an array, so callers
// stay below Size().
void JsonReader::EnterIndex(std::size_t index) { impl_->path.push_back({&impl_->Top().at(index), index}); }

void JsonReader::Leave() {
    if (!impl_->path.empty()) impl_->path.pop_back();
}

std::size_t JsonReader::Size() const {
    const Json& j = impl_->Top();
    return j.is_array() ? j.size() : 0;
}

bool JsonReader::GetBool() const { return impl_->Top().is_boolean() && impl_->Top().get<bool>(); }

bool JsonReader::GetInt(std::int64_t& out) const {
    const Json& j = impl_->Top();
    // Tested first because is_number_integer is also true for unsigned values, and reading a large
    // one as signed would wrap. On false, out is left untouched.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    out = j.get<std::int64_t>();
    return true;
}

double JsonReader::GetNumber() const {
    const Json& j = impl_->Top();
    return j.is_number() ? j.get<double>() : 0.0;
}

std::string JsonReader::GetText() const {
    const Json& j = impl_->Top();
    return j.is_string() ? j.get<std::string>() : std::string();
}

bool JsonReader::Fail(std::string_view message) {
    // Later failures are dropped until TakeError or Parse empties error_. The constant false lets
    // a reader fail and return in one statement.
    if (error_.empty()) {
        std::string where = impl_->PathText();
        error_ = where.empty() ? std::string(message) : fmt::format("{}: {}", where, message);
    }
    return false;
}

}  // namespace engine::serial
