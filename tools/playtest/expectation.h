#pragma once
// A check a journey makes on what `dump` shows, so a script fails where the game
// is not as it should be: `expect PATH [OP VALUE]`. PATH walks the dump by dotted
// names; a list is entered by a selector, `fish[id=0]` (its first element whose
// field has that value) or `fish[2]` (by place); a last `size` gives a list's length. OP is one of == != < <= > >= and
// `has` (a list holds the value) or `lacks` (it doesn't). With no OP the path must lead to something that
// is there and not false, zero, null or empty.
//
// `keep NAME PATH` remembers the number a path shows now, and a later VALUE may be
// `$NAME`, `$NAME+N` or `$NAME-N`: so a journey says "the coins went down by 150"
// without writing down how many coins a match happened to bring.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bladefin {

struct ExpectationResult {
    bool ok = false;
    std::string message;  // what was found, when the check fails
};

// Numbers remembered by `keep`, by name.
using KeptNumbers = std::map<std::string, double>;

// args: the words after `expect`; dumpJson: the dump as text; kept: the numbers a
// `$NAME` value may name.
ExpectationResult CheckExpectation(const std::string& dumpJson, const std::vector<std::string>& args,
                                   const KeptNumbers& kept = {});

// The number at a path of the dump, for `keep`; none with the reason in error.
std::optional<double> NumberAt(const std::string& dumpJson, const std::string& path, std::string& error);

}  // namespace bladefin
