#pragma once
// The outcome of reading a record from JSON text: success, or the reason it failed.
#include <string>

namespace engine::serial {

struct ReadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static ReadResult Failed(std::string why) { return {false, std::move(why)}; }
};

}  // namespace engine::serial
