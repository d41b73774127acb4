#pragma once
// The registration list of the ad, analytics and rating services: their scene
// components and their view classes.
namespace engine {
class ComponentRegistry;
}

void RegisterServiceClasses(engine::ComponentRegistry& scene);
