#pragma once
// The arena's pooled objects written as object templates (content `objects/`): the
// pickups, the remains a dead fish leaves and the kill and collect effects,
// registered by name in the pools' template catalog.
#include <string>
#include <vector>

class TemplateCatalog;

namespace ArenaTemplates {

// The template names, each also the name of the effect pool that holds its copies.
const std::vector<std::string>& Names();
void Register(TemplateCatalog& catalog);

}  // namespace ArenaTemplates
