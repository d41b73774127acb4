#pragma once
// A check a journey makes on what `dump` shows, so a script fails where the game
// is not as it should be: `expect PATH [OP VALUE]`. PATH walks the dump by dotted
// names; a list is entered by a selector, `fish[id=0]` (its first element whose
// field has that value) or `fish[2]` (by place). OP is one of == != < <= > >= and
// `has` (a list holds the value). With no OP the path must lead to something that
// is there and not false, zero, null or empty.
#include <string>
#include <vector>

namespace bladefin {

struct ExpectationResult {
    bool ok = false;
    std::string message;  // what was found, when the check fails
};

// args: the words after `expect`; dumpJson: the dump as text.
ExpectationResult CheckExpectation(const std::string& dumpJson, const std::vector<std::string>& args);

}  // namespace bladefin
