#pragma once
// One reward cell of the Mid-Autumn pass: its row's reward drawn, and whether it
// is locked (level not reached), waiting for the lantern ticket, claimable or
// claimed. A claim grants the reward once and shows it on the ticket popup.
#include "data/content_enums.h"
#include "data/event_items.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class GUI_ItemMidAutumnEvent : public engine::Component {
public:
    std::string ID;
    int totalFragment = 0, bonusCoin = 0, level = 0;
    UnlockType unlockType = UnlockType::None;
    ItemType itemType = ItemType::None;
    MidAutumnEventRequire mItemData;

    engine::Ref<engine::Image> FullImage;
    engine::Ref<engine::Label> TxtItemName;
    engine::Ref<engine::Object> coinImage, content, bgLock, btnLock, btnClaim, btnOwned;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, MidAutumnEventRequire CurrentValueRequire);
    void ReloadObject();
    void CheckButton();
    // Every frame: a reached ticket cell turns claimable once the ticket is owned.
    void CheckItem();
    void OnButtonClaimClicked();
    void Update() override { CheckItem(); }

    // The look of a cell, for checks: "locked", "claim", "owned" or "" (the template's).
    std::string State() const;
    // The sprite the cell shows.
    std::string Picture() const { return picture_; }

private:
    void Look(bool locked, bool claim, bool owned);
    std::string picture_;
};

// A level flag under the free row: the fragments of its step, and a green mark
// once the pass's total reaches it.
class GUI_FragmentMidAutumn : public engine::Component {
public:
    float curFragment = 0;
    engine::Ref<engine::Label> fragmentText;
    engine::Ref<engine::Object> circleGreen;

    void Bind(engine::Binder& bind);
    void Update() override;
};
