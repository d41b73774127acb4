/*
 * Answers whether the value at a path in a JSON dump is truthy, or how it compares with a word,
 * and reads single numbers out by the same paths. A path is walked from the root one dotted step
 * at a time; for a comparison, a `$` word is then turned into its kept number before the operator
 * is applied. Walk hands back a pointer into the parsed dump or into the caller's own `sized`, so
 * both must outlive its use. A bad path, word or operator comes back as text beside a failed
 * result.
 */
#include "expectation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace bladefin {
namespace {

using Json = nlohmann::ordered_json;

// A word of the script as a JSON value: a number, true, false, null or text.
Json ValueOf(const std::string& word) {
    if (word == "true") return true;
    if (word == "false") return false;
    if (word == "null") return nullptr;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word must be used up, so 12abc stays text, and so do inf and nan.
    if (!word.empty() && end == word.c_str() + word.size() && std::isfinite(v)) return v;
    return word;
}

// A value of the dump against a word of the script: numbers by value, text by
// the word as written (an id "0" is the word 0), anything else as JSON.
bool Same(const Json& got, const std::string& word) {
    // Text is matched on the raw word: a dumped "1" equals the word 1 but not 1.0, while a dumped
    // number 1 equals both.
    Json want = ValueOf(word);
    if (got.is_number() && want.is_number()) return got.get<double>() == want.get<double>();
    if (got.is_string()) return got.get<std::string>() == word;
    return got == want;
}

bool Truthy(const Json& v) {
    if (v.is_null()) return false;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string() || v.is_array() || v.is_object()) return !v.empty();
    return true;
}

// One step of a path: a field, then any number of [selector]s.
const Json* Step(const Json* at, const std::string& part, std::string& error) {
    std::size_t bracket = part.find('[');
    std::string field = part.substr(0, bracket);
    // With no field the step stays where it is, so `[0]` picks from the current value itself and
    // an empty path means the whole dump.
    if (!field.empty()) {
        if (!at->is_object() || !at->contains(field)) {
            error = "no '" + field + "'";
            return nullptr;
        }
        // The const lookup needs a key that exists, which the check above makes sure of.
        at = &(*at)[field];
    }
    while (bracket != std::string::npos) {
        std::size_t close = part.find(']', bracket);
        if (close == std::string::npos) {
            error = "unclosed [ in '" + part + "'";
            return nullptr;
        }
        std::string selector = part.substr(bracket + 1, close - bracket - 1);
        if (!at->is_array()) {
            error = "'" + part + "' is not a list";
            return nullptr;
        }
        const Json* found = nullptr;
        // The split is at the first =, so the word may hold more of them. The first matching
        // element wins, and elements that are no objects are passed over.
        if (std::size_t eq = selector.find('='); eq != std::string::npos) {
            std::string key = selector.substr(0, eq), word = selector.substr(eq + 1);
            for (const Json& e : *at)
                if (e.is_object() && e.contains(key) && Same(e[key], word)) {
                    found = &e;
                    break;
                }
        } else {
            char* end = nullptr;
            // Indexes count from 0 and the whole selector must be a number; -1 does not count from
            // the end.
            long index = std::strtol(selector.c_str(), &end, 10);
            if (!selector.empty() && *end == 0 && index >= 0 && static_cast<std::size_t>(index) < at->size())
                found = &(*at)[static_cast<std::size_t>(index)];
        }
        if (!found) {
            error = "nothing matches [" + selector + "]";
            return nullptr;
        }
        at = found;
        // The search goes on after the closing bracket, so in `rows[id=7][0]` the second selector
        // works on what the first one found.
        bracket = part.find('[', close);
    }
    return at;
}

// An empty result means the question cannot be asked of these values, which is kept apart from a
// plain false.
std::optional<bool> Compare(const Json& got, const std::string& op, const std::string& word) {
    if (op == "==") return Same(got, word);
    if (op == "!=") return !Same(got, word);
    if (op == "has" || op == "lacks") {
        if (!got.is_array()) return std::nullopt;
        for (const Json& e : got)
            if (Same(e, word)) return op == "has";
        // Reached when no element matched, so an empty list lacks everything.
        return op == "lacks";
    }
    Json want = ValueOf(word);
    // Ordering takes numbers on both sides: a dumped "5" can equal the word 5 but cannot be tested
    // with <.
    if (!got.is_number() || !want.is_number()) return std::nullopt;
    double a = got.get<double>(), b = want.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    return std::nullopt;
}

// Walks a dotted path with selectors; null with the reason when it leads nowhere.
// A last step `size` on a list or object that has no such field gives its length,
// held in sized.
const Json* Walk(const Json& dump, const std::string& path, std::string& error, Json& sized) {
    const Json* at = &dump;
    for (std::size_t begin = 0; at;) {
        // Dots are cut before brackets are looked at, so neither a field name nor a selector may
        // contain one.
        std::size_t dot = path.find('.', begin);
        std::string part = path.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin);
        // A real field called size goes first; the length is given only when an object has none.
        if (dot == std::string::npos && part == "size" && (at->is_array() || (at->is_object() && !at->contains(part)))) {
            sized = at->size();
            return &sized;
        }
        at = Step(at, part, error);
        if (dot == std::string::npos) break;
        begin = dot + 1;
    }
    return at;
}

// A value word naming a kept number, `$NAME`, `$NAME+N` or `$NAME-N`, as the
// number it stands for; other words as they are.
std::optional<std::string> Resolve(const std::string& word, const KeptNumbers& kept, std::string& error) {
    if (word.empty() || word[0] != '$') return word;
    // The first + or - ends the name, so a kept name with a dash in it cannot be reached: `$a-b`
    // asks for a.
    std::size_t sign = word.find_first_of("+-", 1);
    std::string name = word.substr(1, sign == std::string::npos ? std::string::npos : sign - 1);
    auto it = kept.find(name);
    if (it == kept.end()) {
        error = "nothing kept as '" + name + "'";
        return std::nullopt;
    }
    double value = it->second;
    if (sign != std::string::npos) {
        std::string rest = word.substr(sign + 1);
        char* end = nullptr;
        double offset = std::strtod(rest.c_str(), &end);
        if (rest.empty() || end != rest.c_str() + rest.size() || !std::isfinite(offset)) {
            error = "bad offset in '" + word + "'";
            return std::nullopt;
        }
        value += word[sign] == '+' ? offset : -offset;
    }
    Json number = value;
    // Whole numbers are written without a fraction: 12 kept and `$NAME+50` give 62, not 62.0,
    // which would not match a dumped text "62". The bound keeps the cast well within range.
    if (std::floor(value) == value && std::fabs(value) < 1e15) number = static_cast<long long>(value);
    return number.dump();
}

}  // namespace

ExpectationResult CheckExpectation(const std::string& dumpJson, const std::vector<std::string>& args,
                                   const KeptNumbers& kept) {
    if (args.size() != 1 && args.size() != 3) return {false, "usage: expect PATH [OP VALUE]"};
    // The last argument turns parse exceptions off; broken text gives a discarded value instead.
    Json dump = Json::parse(dumpJson, nullptr, false);
    if (dump.is_discarded()) return {false, "the dump is not JSON"};
    std::string path = args[0], error;
    Json sized;
    const Json* at = Walk(dump, path, error, sized);
    // The path must lead somewhere before any operator counts, so even != fails on a missing
    // field.
    if (!at) return {false, path + ": " + error};
    if (args.size() == 1) return {Truthy(*at), path + " is " + at->dump()};
    std::optional<std::string> word = Resolve(args[2], kept, error);
    if (!word) return {false, error};
    std::optional<bool> holds = Compare(*at, args[1], *word);
    if (!holds) return {false, "cannot compare " + at->dump() + " " + args[1] + " " + *word};
    // The resolved number is added to the message only where it differs from the word as written.
    return {*holds, path + " is " + at->dump() + (args[2] != *word ? ", " + args[2] + " is " + *word : "")};
}

// Returns a copy, so nothing points into the dump afterwards. Text made of digits is refused, and
// error is set only on failure.
std::optional<double> NumberAt(const std::string& dumpJson, const std::string& path, std::string& error) {
    Json dump = Json::parse(dumpJson, nullptr, false);
    if (dump.is_discarded()) {
        error = "the dump is not JSON";
        return std::nullopt;
    }
    Json sized;
    const Json* at = Walk(dump, path, error, sized);
    if (!at) {
        error = path + ": " + error;
        return std::nullopt;
    }
    if (!at->is_number()) {
        error = path + " is " + at->dump() + ", not a number";
        return std::nullopt;
    }
    return at->get<double>();
}

}  // namespace bladefin
