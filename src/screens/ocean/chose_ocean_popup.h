#pragma once
// The choice popup of the ocean map: a map's title, its description and its boss
// swimming in a window, with Play (an offline match on that map), Play online and,
// on the relic map without a legend blade, a button to the shop's blade tab. It is
// a plain part of the ocean map, not a view of its own.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class ChoseOceanPopup : public engine::Component {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Object> BossParent;
    engine::Ref<engine::Object> playButton;
    engine::Ref<engine::Object> btnPlay;
    engine::Ref<engine::Object> btnEquipWeapon;
    // Play online: shown only where online rooms are part of the build.
    engine::Ref<engine::Object> btnPlayOnline;

    std::string mapId;
    engine::Ref<engine::Object> bossGo;
    // Cleared whenever the popup hides.
    engine::Callback<std::string> OnChoseOceanCallback;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }

    // The flag has no effect.
    void Show(const std::string& mapId, bool isTutorial);
    void Hide();
    bool IsShown() const;

    void OnPlayClicked();
    void OnPlayOnlineClicked();
    void OnCloseClicked();
    void OnClickShopBlade();

private:
    void ShowBoss(const std::string& bossId);
    void CheckWeaponLegend();
};
