#pragma once
// The popup that confirms a claim on the older Christmas track, or the Christmas
// discount pack just bought: the reward's picture and name, or the pack's look.
#include "data/content_enums.h"
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class BuyIAPSuccessPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        bool isClaimItem = false;
        bool isClaimIAPPackage = false;
        std::string productIAP_ID;
        std::string itemID;
        ItemType itemType = ItemType::None;
        engine::Callback<> onClose;
        int luckydrawMultiple = 0;
    };
    std::optional<Data> data;

    engine::Ref<engine::Label> title, itemName;
    engine::Ref<engine::Image> ItemShow;
    engine::Ref<engine::Object> TicketItem, HappyDiscountItem;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnClickClose();

private:
    void PackageLook();
    void ItemLook();
};
