/*
 * Builds a JSON tree from a stream of calls and turns it into text in Finish. Values go through
 * Put, which places them by the innermost open container: at the root, at the end of an array, or
 * under the last Key of an object. Each Begin needs its matching End, since End pops the stack
 * without a check.
 */
#include "engine/serial/json_writer.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <vector>

namespace engine::serial {

using Json = nlohmann::ordered_json;

struct JsonWriter::Impl {
    Json root;
    bool hasRoot = false;
    // These pointers stay valid because only the innermost container grows, and its finished
    // children have already been popped.
    std::vector<Json*> open;  // the containers being filled, innermost last
    std::string key;

    Json* Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
            hasRoot = true;
            return &root;
        }
        Json& top = *open.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return &top.back();
        }
        // A repeated key replaces the earlier value and keeps its place in the order.
        Json& slot = top[key];
        slot = std::move(value);
        return &slot;
    }
};

JsonWriter::JsonWriter() : impl_(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { impl_->open.push_back(impl_->Put(Json::object())); }
void JsonWriter::EndObject() { impl_->open.pop_back(); }
void JsonWriter::BeginArray() { impl_->open.push_back(impl_->Put(Json::array())); }
void JsonWriter::EndArray() { impl_->open.pop_back(); }
void JsonWriter::Key(std::string_view key) { impl_->key.assign(key); }

void JsonWriter::Bool(bool value) { impl_->Put(value); }
void JsonWriter::Int(std::int64_t value) { impl_->Put(value); }

void JsonWriter::Float(float value) {
    // The library would write null for these, which a float field does not read back.
    if (!std::isfinite(value)) {
        Log::Warn("JSON: a float that is not finite is written as 0.0 (key \"{}\")", impl_->key);
        impl_->Put(0.0);
        return;
    }
    // The float's own shortest digits, held as a double, so "0.1f" is written as
    // 0.1 and not as 0.10000000149011612.
    std::string digits = fmt::format("{}", value);
    double d = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), d);
    // Being a double, a whole number keeps its point: 2.0f gives the digits "2" and is written as
    // 2.0.
    impl_->Put(d);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Log::Warn("JSON: a number that is not finite is written as 0.0 (key \"{}\")", impl_->key);
        value = 0.0;
    }
    impl_->Put(value);
}

void JsonWriter::Text(std::string_view value) { impl_->Put(std::string(value)); }
void JsonWriter::Null() { impl_->Put(nullptr); }

std::string JsonWriter::Finish() const {
    // Tells a writer that was given no value from one whose root was set; both a bare Null and no
    // value give "null".
    if (!impl_->hasRoot) return "null";
    // Bad UTF-8 in a text (a name typed on an odd keyboard) is replaced, not thrown.
    return impl_->root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::serial
