#include "engine/ui/xml/view_registry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ViewRegistry::Entry>& Entries() {
    static std::map<std::string, ViewRegistry::Entry> entries;
    return entries;
}

}  // namespace

void ViewRegistry::Add(const std::string& name, Entry entry) { Entries()[name] = std::move(entry); }

const ViewRegistry::Entry* ViewRegistry::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

void ViewRegistry::Unregister(const std::string& name) { Entries().erase(name); }

std::vector<std::string> ViewRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : Entries()) out.push_back(name);
    return out;
}

}  // namespace engine
