/*
 * Ties the skill objects' names to code in two places. The registry maps component names to
 * classes, and the catalog maps each name from Names to a factory. A factory builds the template
 * of that same name under the parent it is given, so one list of names serves both the catalog and
 * the templates.
 */
#include "fish/skill_objects/skill_object_registration.h"

#include "data/template_catalog.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_templates.h"
#include "framework/utils/field_attributes.h"
#include "fish/skill_objects/fish_bone.h"
#include "fish/skill_objects/fish_chilly_wave_floating.h"
#include "fish/skill_objects/fish_dart_floating.h"
#include "fish/skill_objects/fish_dart_forward.h"
#include "fish/skill_objects/fish_front_shield.h"
#include "fish/skill_objects/fish_gift_box_trap_floating.h"
#include "fish/skill_objects/fish_ink_floating.h"
#include "fish/skill_objects/fish_trail_buff_speed.h"
#include "fish/skill_objects/fish_trail_buff_speed_self.h"
#include "fish/skill_objects/fish_vacuum_algae.h"

namespace SkillObjects {

// The list is built on the first call and lives until the program exits, so callers may keep the
// reference.
const std::vector<std::string>& Names() {
    // The factories pass these strings on unchanged, so each must match a template's name exactly.
    // They are separate from the component names: "dartEffectShoot" has no component of its own
    // name registered below.
    static const std::vector<std::string> names = {
        "dartFloating", "dartForward", "dartEffectShoot", "inkFloating", "chillyWaveFloating",
        "trailBuffSpeedFloating", "giftboxTrapFloating", "vacuumAlgae", "frontShield", "trailBuffSpeed",
    };
    return names;
}

void Register(engine::ComponentRegistry& registry, TemplateCatalog& catalog) {
    // Templates refer to a component by this string, so renaming a class must leave the string as
    // it is unless the templates change too.
    registry.Register<FishDartFloating>("FishDartFloating");
    registry.Register<FishDartForward>("FishDartForward");
    registry.Register<FishInkFloating>("FishInkFloating");
    registry.Register<FishChillyWaveFloating>("FishChillyWaveFloating");
    registry.Register<FishTrailBuffSpeed>("FishTrailBuffSpeed");
    registry.Register<FishGiftBoxTrapFloating>("FishGiftBoxTrapFloating");
    registry.Register<FishVacuumAlgae>("FishVacuumAlgae");
    registry.Register<FishFrontShield>("FishFrontShield");
    registry.Register<FishTrailBuffSpeedSelf>("FishTrailBuffSpeedSelf");
    GFramework::RegisterWithFields<FishBone>(registry, "FishBone");
    for (const std::string& name : Names())
        catalog.Register(name, [name](engine::Object& parent) {
            // The engine comes from the parent when an object is built, so the factory keeps
            // nothing but its own copy of the name.
            engine::Engine& e = parent.GetEngine();
            return engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, name, &parent);
        });
}

}  // namespace SkillObjects
