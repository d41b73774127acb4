#pragma once
// The text form of the preference file: one flat JSON object of key to number or
// text. Integers are written as JSON integers and floats always with a decimal
// point or an exponent, so each value reads back as the kind it was stored as.
#include "engine/storage/pref_value.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefCodec {
public:
    static std::string Encode(const PrefValues& values);
    // False (with a reason) unless the text is a JSON object; `out` is touched
    // only on success. A key whose value is not an int, a float or a text (true,
    // null, a list, a number no 32-bit kind holds) is left out of `out` and named,
    // with the reason, in `dropped`: one bad key never costs the others.
    static bool Decode(std::string_view text, PrefValues& out, std::string& error,
                       std::vector<std::string>* dropped = nullptr);
    // The marker written after a temporary file is complete: the text's size and a
    // checksum, so a marker never vouches for another text.
    static std::string CompletionMark(std::string_view text);
};

}  // namespace engine
