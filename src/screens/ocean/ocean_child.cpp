/*
 * Drives one map card: Bind takes the card's id from its object's name, SetStatus and SetUnlock
 * change its look, and a tap is passed to whoever set OnChildCallback.
 */
#include "screens/ocean/ocean_child.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "progression/progression_map_manager.h"

#include <string>

void OceanChild::Bind(engine::Binder& bind) {
    mapId = GetObject().name;
    bind.Field("selectedGo", selectedGo).Field("OceanButton", OceanButton);
    bind.Field("OceanNameText", OceanNameText).Field("OceanIconImage", OceanIconImage);
    bind.Optional("LockGo", LockGo).Optional("LevelUnlock", LevelUnlock);
    // Decides for good whether SetUnlock may change the lock, button and colours; without a lock
    // mark it stops after the level label.
    IsCheckUnlock = static_cast<bool>(LockGo);
    bind.Action("OnChildClicked", &OceanChild::OnChildClicked);
}

void OceanChild::SetStatus(bool isSelected) {
    if (selectedGo) selectedGo->SetActive(isSelected);
}

void OceanChild::SetUnlock(bool isUnlocked) {
    if (engine::Label* label = LevelUnlock.Get()) {
        auto road = ProgressionMapManager::instance();
        // The level falls back to -1 with no road manager, and a level of 0 or below hides the
        // label.
        int level = road ? road->GetLevelUnlockItem(mapId, ProgressionMapManager::mapType) : -1;
        label->SetArguments({std::to_string(level)});
        label->GetObject().SetActive(level > 0);
    }
    if (!IsCheckUnlock) return;
    if (LockGo) LockGo->SetActive(!isUnlocked);
    if (OceanButton) OceanButton->SetActive(isUnlocked);
    float x = isUnlocked ? 1.0f : 0.5f;
    if (OceanIconImage) OceanIconImage->color = {x, x, x, 1};
    if (OceanNameText) OceanNameText->color = {x, x, x, 1};
}

void OceanChild::OnChildClicked() { OnChildCallback(this); }
