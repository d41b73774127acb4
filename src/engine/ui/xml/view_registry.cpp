/*
 * Keeps two process-wide tables, one from class name to its create and bind functions and one from
 * view file to class name. Neither is locked here.
 */
#include "engine/ui/xml/view_registry.h"

#include <map>

namespace engine {
namespace {

// Built on the first call, so registration doesn't depend on the order in which statics are
// initialised.
std::map<std::string, ViewRegistry::Entry>& Entries() {
    static std::map<std::string, ViewRegistry::Entry> entries;
    return entries;
}

}  // namespace

// Adding a name again replaces its entry.
void ViewRegistry::Add(const std::string& name, Entry entry) { Entries()[name] = std::move(entry); }

// The pointer stays good while other names come and go, but not once this name is unregistered.
const ViewRegistry::Entry* ViewRegistry::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

static std::map<std::string, std::string>& ViewClasses() {
    static std::map<std::string, std::string> classes;
    return classes;
}

void ViewRegistry::SetViewClass(const std::string& viewFile, const std::string& name) { ViewClasses()[viewFile] = name; }

std::string ViewRegistry::ViewClass(const std::string& viewFile) {
    auto it = ViewClasses().find(viewFile);
    return it == ViewClasses().end() ? std::string() : it->second;
}

void ViewRegistry::Unregister(const std::string& name) { Entries().erase(name); }

std::vector<std::string> ViewRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, entry] : Entries()) out.push_back(name);
    return out;
}

}  // namespace engine
