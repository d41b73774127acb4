#pragma once
// A clip or effect file that can't be used: the message starts with the file's name.
#include <stdexcept>
#include <string>

namespace engine {

class AnimError : public std::runtime_error {
public:
    AnimError(const std::string& file, const std::string& what) : std::runtime_error(file + ": " + what) {}
};

}  // namespace engine
