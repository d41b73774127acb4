#pragma once
// The popup that confirms a Christmas claim or the Christmas discount pack.
// Only its request record exists so far: its view comes with the Christmas
// screens, and until then asking for it shows nothing.
#include "data/content_enums.h"
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <string>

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
};
