/*
 * Makes the shop's classes creatable by name. View classes go into the static ViewRegistry, while
 * the components written as elements go into the registry passed in, two of them through
 * RegisterWithFields.
 */
#include "screens/shop/shop_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/utils/field_attributes.h"
#include "screens/shop/action_anim_gift_box.h"
#include "screens/shop/gui_bag_coin_item.h"
#include "screens/shop/gui_blade_item.h"
#include "screens/shop/gui_daily_coin.h"
#include "screens/shop/gui_diamond_item.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/gui_iap_no_ads_item.h"
#include "screens/shop/gui_receive_fish_enegry_item.h"
#include "screens/shop/gui_receive_mega_pack.h"
#include "screens/shop/gui_receive_welcom_newbie_pack.h"
#include "screens/shop/gui_shop_controller.h"
#include "screens/shop/gui_trail_item.h"
#include "screens/shop/gui_unlock_shop_toggle.h"
#include "screens/shop/shop_native_ad_cell.h"

void RegisterShopClasses(engine::ComponentRegistry& registry) {
    // Each string repeats its class name exactly, odd spellings included; views name classes by
    // it, so changing one side alone breaks the views that use it.
    engine::ViewRegistry::Register<GUI_FishItem>("GUI_FishItem");
    engine::ViewRegistry::Register<GUI_BladeItem>("GUI_BladeItem");
    engine::ViewRegistry::Register<GUI_TrailItem>("GUI_TrailItem");
    engine::ViewRegistry::Register<GUI_BagCoinItem>("GUI_BagCoinItem");
    engine::ViewRegistry::Register<GUI_DiamondItem>("GUI_DiamondItem");
    engine::ViewRegistry::Register<GUI_Receive_MegaPack>("GUI_Receive_MegaPack");
    engine::ViewRegistry::Register<ShopNativeAdCell>("ShopNativeAdCell");
    engine::ViewRegistry::Register<GUI_ReceiveFish_EnegryItem>("GUI_ReceiveFish_EnegryItem");
    engine::ViewRegistry::Register<GUI_Receive_WelcomNewbiePack>("GUI_Receive_WelcomNewbiePack");
    engine::ViewRegistry::Register<GUI_ShopController>("GUI_ShopController");
    engine::ViewRegistry::Register<GUI_UnlockShopToggle>("GUI_UnlockShopToggle");
    // GUI_IAPItem has no header of its own in the list above; its definition arrives through
    // another include, so removing an include that looks unrelated can break this line.
    GFramework::RegisterWithFields<GUI_IAPItem>(registry, "GUI_IAPItem");
    GFramework::RegisterWithFields<GUI_IAPNoAdsItem>(registry, "GUI_IAPNoAdsItem");
    registry.Register<GUI_DailyCoin>("GUI_DailyCoin");
    registry.Register<ActionAnimGiftBox>("ActionAnimGiftBox");
}
