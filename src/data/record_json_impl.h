/*
 * Turns records into JSON and back by walking their field lists at compile time. ReadRecordJson
 * parses the text and ReadDocument fills a copy of the record, with ReadFields and ReadValue
 * calling each other down through nested records and lists. A misfit at any depth throws BadValue,
 * which ReadRecordJson turns into false and an error text. WriteValue mirrors ReadValue type by
 * type, so a new kind of field needs a branch in both.
 */
#pragma once
// The templates behind record_json.h. Include only from source files.
#include "data/record_json.h"
#include "engine/core/fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace data::record_json {

using Json = nlohmann::ordered_json;

// Carries the path and the mismatch up to ReadRecordJson, which catches it as a std::exception
// along with the parser's own errors.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// These traits let ReadValue and WriteValue pick a branch for lists, optional values and shared
// pointers at compile time.
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

// The path leads to the bad value, as in "items[2].cost: expected an integer, found string"; an
// empty path means the document itself.
[[noreturn]] inline void Fail(const std::string& path, const char* wanted, const Json& j) {
    throw BadValue(fmt::format("{}: expected {}, found {}", path.empty() ? "(root)" : path, wanted, j.type_name()));
}

template <class I> I ReadInteger(const Json& j, const std::string& path) {
    using Limits = std::numeric_limits<I>;
    if (j.is_number_integer() || j.is_number_unsigned()) {
        // The parser stores non-negative numbers as unsigned, so they are compared as unsigned:
        // 3000000000 for a 32-bit int exceeds 2147483647 and fails instead of wrapping.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(Limits::max())) Fail(path, "an integer in range", j);
            return static_cast<I>(u);
        }
        auto v = j.get<std::int64_t>();
        // Negative numbers arrive here, so -1 for an unsigned field falls below its minimum of 0
        // and fails.
        if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
            Fail(path, "an integer in range", j);
        return static_cast<I>(v);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // A whole number written with a point (3.0) still reads; 3.5 does not.
        if (std::isfinite(d) && std::floor(d) == d && d >= static_cast<double>(Limits::min()) &&
            d <= static_cast<double>(Limits::max()))
            return static_cast<I>(d);
    }
    Fail(path, "an integer", j);
}

template <class T> void ReadValue(const Json& j, T& out, const std::string& path);

// Looks up the record's own field names rather than walking the JSON keys; this is why unknown
// keys pass unnoticed and absent ones leave their field alone.
template <class T> void ReadFields(const Json& j, T& record, const std::string& path) {
    T::VisitFields(record, [&](const char* name, auto& field) {
        auto it = j.find(name);
        if (it != j.end()) ReadValue(*it, field, path.empty() ? std::string(name) : path + "." + name);
    });
}

template <class T> void ReadValue(const Json& j, T& out, const std::string& path) {
    // bool must be tested before the integral branch, because it is an integral type too and
    // ReadInteger would reject true and false.
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // Only the range of the underlying type is checked, so a number that no enumerator has is
        // stored as it is.
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j, path));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Fail(path, "a number", j);
        out = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) out.clear();
        else if (j.is_string()) out = j.get<std::string>();
        else Fail(path, "a text", j);
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_array()) Fail(path, "a list", j);
        // Items gather in a separate list, so a bad item throws before out is touched.
        T fresh;
        fresh.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            ReadValue(j[i], item, fmt::format("{}[{}]", path, i));
            fresh.push_back(std::move(item));
        }
        out = std::move(fresh);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        ReadValue(j, value, path);
        out = std::move(value);
    } else if constexpr (IsShared<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // A new object is made instead of writing through the old pointer. The copy taken in
        // ReadDocument shares its pointees with the caller's record, so writing in place would
        // change that record even when the read fails later.
        auto value = std::make_shared<typename T::element_type>();
        ReadValue(j, *value, path);
        out = std::move(value);
    } else if constexpr (engine::FieldRecord<T>) {
        if (j.is_null()) {
            out = T{};
            return;
        }
        if (!j.is_object()) Fail(path, "a record", j);
        // A record given in the text starts from its own class's defaults.
        T fresh{};
        ReadFields(j, fresh, path);
        out = std::move(fresh);
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type.
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

template <class T> Json WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        // The shortest text that reads back as the same float, so 0.43f stays 0.43.
        return Json(std::stod(fmt::format("{}", value)));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        // Started as an explicit array so that an empty list is written as [] and not as null.
        Json a = Json::array();
        for (const auto& item : value) a.push_back(WriteValue(item));
        return a;
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        // An empty value is written as null, which ReadValue turns back into an empty one.
        return value ? WriteValue(*value) : Json(nullptr);
    } else if constexpr (engine::FieldRecord<T>) {
        // The ordered JSON type keeps keys as they are inserted, so the output follows the field
        // walk; the library's default type would sort them.
        Json o = Json::object();
        T::VisitFields(value, [&](const char* name, const auto& field) { o[name] = WriteValue(field); });
        return o;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type");
    }
}

// Reads a parsed document over a record; throws BadValue.
template <class T> void ReadDocument(const Json& j, T& out) {
    if (!j.is_object()) Fail("", "a record", j);
    // The copy keeps the caller's values for absent keys, and out is replaced only after every
    // field has been read. Nested records differ: they start from their own type's defaults.
    T fresh = out;
    ReadFields(j, fresh, "");
    out = std::move(fresh);
}

}  // namespace data::record_json

namespace data {

template <class T> bool ReadRecordJson(std::string_view text, T& out, std::string& error) {
    try {
        // Malformed or empty text throws here, before out is touched.
        auto j = record_json::Json::parse(text.begin(), text.end());
        record_json::ReadDocument(j, out);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

template <class T> std::string WriteRecordJson(const T& record) { return record_json::WriteValue(record).dump(); }

}  // namespace data

// Use at global scope in a source file, once per type. The last line has no semicolon, so the user
// of the macro writes it.
#define DATA_RECORD_JSON(Type)                                                                      \
    template bool data::ReadRecordJson<Type>(std::string_view, Type&, std::string&);               \
    template std::string data::WriteRecordJson<Type>(const Type&)
