#pragma once
// The pooled pickups of a match (algae, coins, chests, the meat a dead fish leaves),
// built in code: a picture, a trigger circle and the pickup's component.
class PickupTemplates {
public:
    // Registers the builders with the pool manager's template catalogue.
    static void Register();
};
