#pragma once
// Text that comes from other players (names, codes) is shown exactly as typed:
// never read as markup.
#include <string>

namespace engine {
class Label;
}

void SetPlainText(engine::Label* label, const std::string& text);
// A message panel's text: the localised key with {0} replaced by the argument.
std::string OnlineMessage(const std::string& key, const std::string& argument = {});
