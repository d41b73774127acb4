#pragma once
// The outcome of reading a record from JSON text: success, or the reason it failed.
// A field-by-field read that succeeds may still name the values it skipped.
#include <string>
#include <vector>

namespace engine::serial {

struct ReadResult {
    bool ok = true;
    std::string error;
    // Values that did not read and were skipped, each with its path and reason.
    std::vector<std::string> faults;
    explicit operator bool() const { return ok; }
    static ReadResult Failed(std::string why) { return {false, std::move(why), {}}; }
};

}  // namespace engine::serial
