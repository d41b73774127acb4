/*
 * Lists the arena's template names and registers a factory for each in the catalog. A factory
 * reads nothing until it is called; it then takes the engine from the given parent and
 * instantiates the template under it.
 */
#include "match/arena/arena_templates.h"

#include "data/template_catalog.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/scene/object_templates.h"

namespace ArenaTemplates {

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {
        // pickups
        "energy", "coincollect", "chestcollect",
        // remains
        "fishMeat1", "fishMeat2", "fishMeat3", "sharkBone", "redBossBone",
        // effects
        "killBurst", "collectEnergy", "collectCoin",
        // the snowball map's ball and its burst
        "snowBall", "explosionSnow",
        // the result screen's effects
        "resultHeadBurst", "offerSparkle",
    };
    return names;
}

void Register(TemplateCatalog& catalog) {
    // Each factory captures its own copy of the name, so it can outlive this loop.
    for (const std::string& name : Names())
        catalog.Register(name, [name](engine::Object& parent) {
            engine::Engine& e = parent.GetEngine();
            return engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, name, &parent);
        });
}

}  // namespace ArenaTemplates
