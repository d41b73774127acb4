#pragma once
// One field list per record, declared once, from which JSON, the preference store
// and the playtest's dump all derive. A list is an X-macro of (type, name, initial
// value) rows:
//
//   #define POINT_FIELDS(F) F(int, x, 0) F(int, y, 0)
//   struct Point { ENGINE_FIELDS(Point, POINT_FIELDS) };
//
// It declares the members with their initial values and a VisitFields that walks
// them in declaration order (the order of the written JSON keys). There is no
// limit on the number of fields.
#include <cstddef>

#define ENGINE_FIELD_DECLARE_(type, name, ...) type name __VA_OPT__(=) __VA_ARGS__;
#define ENGINE_FIELD_VISIT_(type, name, ...) v(#name, self.name);
#define ENGINE_FIELD_COUNT_(type, name, ...) +1

#define ENGINE_FIELDS(Type, LIST)                                                   \
    LIST(ENGINE_FIELD_DECLARE_)                                                     \
    static constexpr std::size_t FieldCount = 0 LIST(ENGINE_FIELD_COUNT_);          \
    template <class Self, class V> static void VisitFields(Self& self, V&& v) {     \
        LIST(ENGINE_FIELD_VISIT_)                                                   \
    }

namespace engine {
template <class T>
concept FieldRecord = requires { T::FieldCount; };
}
