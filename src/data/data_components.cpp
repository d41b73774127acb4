/*
 * Registers the data layer's components under the names scene files use. Two of them also get a
 * function that copies scene attributes into the new component's fields.
 */
#include "data/data_components.h"

#include "data/effect_pool.h"
#include "data/firebase_manager.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"

#include <string>

namespace {

// A missing attribute reads as empty text, the same as one left blank.
std::string Attribute(const engine::Attributes& a, const char* name) {
    auto it = a.find(name);
    return it == a.end() ? std::string() : it->second;
}

}  // namespace

void RegisterDataComponents(engine::ComponentRegistry& registry) {
    registry.Register<GameConfigManager>("GameConfigManager", [](GameConfigManager& c, const engine::Attributes& a) {
        c.tablesFolder = Attribute(a, "tables");
    });
    registry.Register<GamePoolManager>("GamePoolManager");
    registry.Register<FirebaseManager>("FirebaseManager");
    registry.Register<EffectPool>("EffectPool", [](EffectPool& c, const engine::Attributes& a) {
        c.poolName = Attribute(a, "name");
        c.templateId = Attribute(a, "template");
        std::string size = Attribute(a, "size");
        // stoi throws on text that is not a number or is out of range; the error is logged and
        // size keeps its default, as it does when the attribute is absent.
        try {
            if (!size.empty()) c.size = std::stoi(size);
        } catch (const std::exception&) {
            engine::Log::Error("EffectPool {}: size '{}' is not a number", c.poolName, size);
        }
    });
}
