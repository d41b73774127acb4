#pragma once
// The text form of the preference file: one flat JSON object of key to number or
// text. Integers are written as JSON integers and floats always with a decimal
// point or an exponent, so each value reads back as the kind it was stored as.
#include "engine/storage/pref_value.h"

#include <string>
#include <string_view>

namespace engine {

class PrefCodec {
public:
    static std::string Encode(const PrefValues& values);
    // False (with a reason) unless the whole text is such an object; `out` is
    // touched only on success.
    static bool Decode(std::string_view text, PrefValues& out, std::string& error);
};

}  // namespace engine
