#pragma once
// Opens a web address in the user's browser. Only http and https addresses are
// opened, and never through a shell, so a configured address cannot run anything.
#include <string>

namespace engine {

bool IsWebAddress(const std::string& url);
// False (logged) when the address is refused or the system could not open it.
bool OpenUrl(const std::string& url);

}  // namespace engine
