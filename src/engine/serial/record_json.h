#pragma once
// JSON text for records declared with ENGINE_FIELDS: compact, keys in declaration
// order. Field types: bool, 32- and 64-bit integers, float, double, text, enums (by
// number), nested records, std::vector and std::optional of these, and
// std::shared_ptr of a record (a record that copies share; null when empty).
//
// Two ways to read; neither throws:
//   ReadZeroed, field by field: every field starts at its zero value (0, false,
//     empty text, empty list, nested records at zero), whatever the record's
//     constructor sets; then each key present is read. A value that does not read
//     leaves its field at zero and is named in the result's `faults`; every other
//     field is kept, inside nested records too, and a list keeps the elements that
//     read. Only a text that is not a JSON object fails. The saved document is
//     read this way, so one mistyped value costs only itself.
//   ReadOver, all or nothing (on failure the record is left as it was and the
//     result says why): fields keep the values the record already holds (pass a
//     default-constructed record to read over the defaults); a key present
//     replaces its field whole, lists and nested records included (a nested
//     record starts from its own defaults). Remote configuration is read this way.
// In both, unknown keys are ignored; JSON null makes a text, list or nested record
// empty (and an optional empty) while an absent key leaves the field alone; any
// other value of the wrong type, or a number out of the field's range, does not
// read.
//
// This header holds only the walk over the fields; the JSON library is hidden in
// JsonWriter and JsonReader, so any header may include this one.
#include "engine/core/fields.h"
#include "engine/serial/json_reader.h"
#include "engine/serial/json_writer.h"
#include "engine/serial/read_result.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::serial {

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class> inline constexpr bool Unsupported = false;

enum class Rule { Zeroed, Over };

// How a read goes: the rule for fresh values, and, when `faults` is given, field
// by field (a value that does not read is noted there and skipped).
struct Ctx {
    Rule rule;
    std::vector<std::string>* faults = nullptr;
};

template <class T> void Write(JsonWriter& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (std::is_enum_v<T>) {
        w.Int(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) <= sizeof(std::int64_t) && std::is_signed_v<T>, "signed integers up to 64 bits");
        w.Int(v);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(v);
    } else if constexpr (std::is_same_v<T, double>) {
        w.Double(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.Text(v);
    } else if constexpr (IsVector<T>::value) {
        w.BeginArray();
        for (const auto& e : v) Write(w, static_cast<const typename T::value_type&>(e));
        w.EndArray();
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        if (v) Write(w, *v);
        else w.Null();
    } else if constexpr (FieldRecord<T>) {
        w.BeginObject();
        T::VisitFields(v, [&w](const char* name, const auto& field) {
            w.Key(name);
            Write(w, field);
        });
        w.EndObject();
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
    }
}

template <class T> void Zero(T& v) {
    if constexpr (FieldRecord<T>) {
        T::VisitFields(v, [](const char*, auto& field) { Zero(field); });
    } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
        v.reset();
    } else if constexpr (IsVector<T>::value || std::is_same_v<T, std::string>) {
        v.clear();
    } else {
        v = T{};
    }
}

template <class T> bool Read(JsonReader& r, T& v, const Ctx& c);

// Field by field, a value that failed is noted and the walk goes on; the value it
// would have replaced is untouched, since every read assigns only on success.
inline bool Salvage(JsonReader& r, const Ctx& c, bool ok) {
    if (ok || !c.faults) return ok;
    c.faults->push_back(r.TakeError());
    return true;
}

template <class T> bool ReadFields(JsonReader& r, T& v, const Ctx& c) {
    bool ok = true;
    T::VisitFields(v, [&](const char* name, auto& field) {
        if (!ok || !r.Enter(name)) return;
        ok = Salvage(r, c, Read(r, field, c));
        r.Leave();
    });
    return ok;
}

template <class T> bool ReadInteger(JsonReader& r, T& v) {
    std::int64_t i = 0;
    if (r.Kind() != JsonKind::Integer || !r.GetInt(i)) return r.Fail("expected an integer");
    if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return r.Fail("integer out of range");
    v = static_cast<T>(i);
    return true;
}

// A fresh element or member for the rule: zeroed, or the type's own defaults.
template <class T> T Fresh(const Ctx& c) {
    T e{};
    if (c.rule == Rule::Zeroed) Zero(e);
    return e;
}

template <class T> bool Read(JsonReader& r, T& v, const Ctx& c) {
    JsonKind kind = r.Kind();
    if constexpr (std::is_same_v<T, bool>) {
        if (kind != JsonKind::Bool) return r.Fail("expected true or false");
        v = r.GetBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        if (!ReadInteger(r, n)) return false;
        v = static_cast<T>(n);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(r, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (kind != JsonKind::Integer && kind != JsonKind::Float) return r.Fail("expected a number");
        double d = r.GetNumber();
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return r.Fail("number out of range");
        v = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind == JsonKind::Null) v.clear();
        else if (kind != JsonKind::Text) return r.Fail("expected a text");
        else v = r.GetText();
    } else if constexpr (IsVector<T>::value) {
        if (kind == JsonKind::Null) {
            v.clear();
            return true;
        }
        if (kind != JsonKind::Array) return r.Fail("expected a list");
        T out;
        std::size_t n = r.Size();
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            auto e = Fresh<typename T::value_type>(c);
            r.EnterIndex(i);
            bool ok = Read(r, e, c);
            bool keep = ok;
            ok = Salvage(r, c, ok);  // field by field, an element that does not read is left out
            r.Leave();
            if (!ok) return false;
            if (keep) out.push_back(std::move(e));
        }
        v = std::move(out);
    } else if constexpr (IsOptional<T>::value) {
        if (kind == JsonKind::Null) {
            v.reset();
            return true;
        }
        auto e = Fresh<typename T::value_type>(c);
        if (!Read(r, e, c)) return false;
        v = std::move(e);
    } else if constexpr (IsShared<T>::value) {
        if (kind == JsonKind::Null) {
            v.reset();
            return true;
        }
        auto e = std::make_shared<typename T::element_type>(Fresh<typename T::element_type>(c));
        if (!Read(r, *e, c)) return false;
        v = std::move(e);
    } else if constexpr (FieldRecord<T>) {
        if (kind == JsonKind::Null) {
            Zero(v);
            return true;
        }
        if (kind != JsonKind::Object) return r.Fail("expected an object");
        T out = Fresh<T>(c);
        if (!ReadFields(r, out, c)) return false;
        v = std::move(out);
    } else {
        static_assert(Unsupported<T>, "this field type has no JSON form");
    }
    return true;
}

template <class T> ReadResult ReadTop(std::string_view text, T& out, Rule rule) {
    JsonReader r;
    if (!r.Parse(text)) return ReadResult::Failed(r.Error());
    if (r.Kind() != JsonKind::Object) return ReadResult::Failed("the text is not a JSON object");
    ReadResult result;
    Ctx c{rule, rule == Rule::Zeroed ? &result.faults : nullptr};
    T staged = out;
    if (rule == Rule::Zeroed) Zero(staged);
    if (!ReadFields(r, staged, c)) return ReadResult::Failed(r.Error());
    out = std::move(staged);
    return result;
}

}  // namespace detail

template <FieldRecord T> std::string ToJson(const T& record) {
    JsonWriter w;
    detail::Write(w, record);
    return w.Finish();
}

template <FieldRecord T> ReadResult ReadZeroed(std::string_view text, T& out) {
    return detail::ReadTop(text, out, detail::Rule::Zeroed);
}

template <FieldRecord T> ReadResult ReadOver(std::string_view text, T& out) {
    return detail::ReadTop(text, out, detail::Rule::Over);
}

// Sets every field to its zero value, as ReadZeroed starts.
template <FieldRecord T> void ZeroFields(T& record) { detail::Zero(record); }

}  // namespace engine::serial
