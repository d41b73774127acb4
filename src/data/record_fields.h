#pragma once
// Field lists for records that extend another record: the base's fields come first,
// then the record's own, in one walk (the shop records share their base's fields).
#include "engine/core/fields.h"

#define DATA_DERIVED_FIELDS(Type, Base, LIST)                                           \
    LIST(ENGINE_FIELD_DECLARE_)                                                         \
    static constexpr std::size_t FieldCount = Base::FieldCount LIST(ENGINE_FIELD_COUNT_); \
    template <class Self, class V> static void VisitFields(Self& self, V&& v) {         \
        Base::VisitFields(self, v);                                                     \
        LIST(ENGINE_FIELD_VISIT_)                                                       \
    }
