#pragma once
// A timed reward slot of the result screens' waiting list: an item waits in its card
// with a countdown by rarity and turns free when the wait is over, or sooner for
// diamonds (paying players) or videos; the free button receives it into the
// collection. The wait's start is kept in the preferences, so it survives restarts.
// In the receive popup the same card equips its item.
#include "data/content_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/clock.h"
#include "save/waiting_item_info.h"

#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine
class StateSwitcher;

class GUI_WaitingUnlockItem : public engine::Component {
public:
    engine::Ref<engine::Label> timeText, coundDiamondText, coundAdsText;
    engine::Ref<engine::Object> btnUnlockDiamond, btnUnlockAds, btnUnlockFree, btnEquip, btnChecked;
    engine::Ref<engine::Image> itemImg;
    engine::Ref<StateSwitcher> itemState;

    StatusItem itemStatus = StatusItem::Empty;
    std::string itemId, itemType;
    ItemRate itemRate = ItemRate::Normal;
    engine::SystemTime dateBeginExpire{};
    double timeExprire = 0, timeLeft = 0;
    bool isActiveTime = false, isUpData = false, isChecked = false;
    int diamondRequire = 0, adsRequire = 0, countAds = 0;
    // The saved slot this card shows (result screens), or -1 (the receive popup).
    int slotIndex = -1;

    void Bind(engine::Binder& bind);
    void Update() override;

    void Init(StatusItem status, const std::string& id, const std::string& type, bool isTransformImg);
    void SetForUnlock();
    // The card of a received item in the receive popup: its picture and the equip button.
    void ShowReceived(const std::string& id, const std::string& type);
    void OnClickUnlockByDiamond();
    void OnClickUnlockByAds();
    void OnClickUnlockItem() {}
    void OnClickUnlockFree();
    void OnClickEquip();

    // The whole wait by rarity, in seconds; a paying player waits less for a plain item.
    static double WaitSeconds(ItemRate rate, bool payUser);
    // "05H:03M:09S".
    static std::string CountdownText(double secondsLeft);

private:
    void RefreshTimeLeft();
    void RefreshButtons();
    void TurnFree();
    void Received();
    bool watching_ = false;
};
