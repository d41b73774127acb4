#pragma once
// One map on the ocean map: its card (cover picture and name), the mark of the
// selected map, the lock and the road level that unlocks it, and the tappable
// button shown only while the map is open. The card's object is named by the
// map's id. A card whose file gives it no lock mark is never shown locked.
#include "engine/core/event.h"
#include "engine/core/component.h"

#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class OceanChild : public engine::Component {
public:
    std::string mapId;
    engine::Ref<engine::Object> selectedGo;
    engine::Ref<engine::Object> LockGo;
    engine::Ref<engine::Object> OceanButton;
    engine::Ref<engine::Label> OceanNameText;
    engine::Ref<engine::Image> OceanIconImage;
    // "Level {0}": the road level that unlocks the map.
    engine::Ref<engine::Label> LevelUnlock;
    bool IsCheckUnlock = true;
    engine::Callback<OceanChild*> OnChildCallback;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }

    void SetStatus(bool isSelected);
    void SetUnlock(bool isUnlocked);
    void OnChildClicked();
};
