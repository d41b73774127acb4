/*
 * Lets a NavMeshAgent be configured from text attributes: each name is matched exactly and its
 * parsed value written to the public field. An unknown name or an unreadable value throws
 * std::invalid_argument, so a misspelt setting cannot pass for a default.
 */
#include "engine/navigation/navigation_registration.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/xml/value_parsing.h"

#include <stdexcept>

namespace engine {

namespace {

float Number(const std::string& name, const std::string& value) {
    if (auto v = ParseFloat(value)) return *v;
    throw std::invalid_argument("NavMeshAgent's '" + name + "' is not a number: '" + value + "'");
}

}  // namespace

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshAgent>("NavMeshAgent", [](NavMeshAgent& agent, const Attributes& attributes) {
        // Settings are applied one by one; a field that no attribute names keeps its member
        // default, such as 3.5 for speed.
        for (auto& [name, value] : attributes) {
            if (name == "speed") agent.speed = Number(name, value);
            else if (name == "radius") agent.radius = Number(name, value);
            else if (name == "stoppingDistance") agent.stoppingDistance = Number(name, value);
            else if (name == "isStopped") {
                auto v = ParseBool(value);
                if (!v) throw std::invalid_argument("NavMeshAgent's 'isStopped' is not true or false: '" + value + "'");
                agent.isStopped = *v;
            } else throw std::invalid_argument("NavMeshAgent has no setting '" + name + "'");
        }
    });
}

}  // namespace engine
