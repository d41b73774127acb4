#pragma once
// The name label of a blade or trail cell: the string key of the record's name
// in lower case, or the name itself in capitals when the table has no such key.
#include <string>

namespace engine {
class Label;
}

struct ItemNameKey {
    static void Apply(engine::Label& label, const std::string& prefix, const std::string& name);
};
