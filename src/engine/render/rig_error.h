#pragma once
// A rig file that can't be used: the message starts with the file's name.
#include <stdexcept>
#include <string>

namespace engine {

class RigError : public std::runtime_error {
public:
    RigError(const std::string& file, const std::string& what) : std::runtime_error(file + ": " + what) {}
};

}  // namespace engine
