#pragma once
// Content records as JSON text, in the tables' rule: a record starts from its
// constructor's values and each key present replaces its field whole (a list or a
// nested record given in the text is built afresh from its own defaults, never
// merged); null clears a list, a text or an optional record; unknown keys are
// ignored; a value of the wrong type anywhere fails the whole read. Writing gives
// compact JSON in declaration order.
//
// The templates are defined in record_json_impl.h, which only source files include
// (it brings in the JSON library); each record type is instantiated once there with
// DATA_RECORD_JSON(Type).
#include <string>
#include <string_view>

namespace data {

// Reads `text` over `out` (which holds the defaults). On failure `out` is left as it
// was and `error` says why.
template <class T> bool ReadRecordJson(std::string_view text, T& out, std::string& error);

template <class T> std::string WriteRecordJson(const T& record);

}  // namespace data
