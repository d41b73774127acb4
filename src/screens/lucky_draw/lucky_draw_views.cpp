/*
 * Registers LuckydrawSector with its fields, which Luckydraw::ReadSectors later collects from the
 * tree, and then the view itself.
 */
#include "screens/lucky_draw/lucky_draw_views.h"

#include "engine/scene/component_registry.h"
#include "framework/utils/field_attributes.h"
#include "screens/lucky_draw/luckydraw.h"

void RegisterLuckyDrawViews() {
    GFramework::RegisterWithFields<LuckydrawSector>(engine::ComponentRegistry::Get(), "LuckydrawSector");
    GFRAMEWORK_REGISTER_VIEWS(LUCKY_DRAW_VIEWS)
}
