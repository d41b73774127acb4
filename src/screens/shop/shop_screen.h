#pragma once
// The shop: three recycled grids of fish, blades and trails with a live preview
// of the chosen loadout and the chosen item's description, and the pack tab with
// its pack cells and the panel that reveals what a pack just obtained holds.
// Four tab toggles choose fish, blade, packs or trail.
#include "data/blade_data.h"
#include "data/fish_data.h"
#include "data/trail_data.h"
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>
#include <vector>

class ActionAnimGiftBox;
class FishRenderTexture;
class GUI_IAPItem;
class Message;
class ShopItemCell;
struct FirebaseConfig;

namespace engine {
class Binder;
class CanvasGroup;
class GridLayout;
class Label;
class Object;
class RecyclingGrid;
class RecyclingGridItem;
class RectTransform;
class ScrollRect;
class Toggle;
}  // namespace engine

class ShopScreen : public GFramework::GUI::GUIBase {
public:
    struct Data {
        int ShopIndex = 0;  // 0 fish, 1 blade, 2 packs, 3 trail
        engine::Callback<> OnHome;
    };
    static constexpr int NativeAdShopIndex = 1;
    static constexpr int NativeAdEvery = 9;
    static constexpr int PackTab = 2;

    // The shop when it is shown, else null.
    static ShopScreen* Shown();

    std::optional<Data> data;
    // Display order; null entries are the native-ad placeholders.
    std::vector<const FishData*> listFishData;
    std::vector<const BladeData*> listBladeData;
    std::vector<const TrailData*> listTrailData;
    std::vector<int> fishNativeAdIndexs, bladeNativeAdIndexs, trailNativeAdIndexs;
    std::string fishIdSelected, bladeIdSelected, trailIdSelected;
    bool isInit = false;
    bool isShowFish = false;
    bool isShowTraiShop = false;

    // Elements.
    std::vector<engine::Ref<engine::Toggle>> listToggle;
    std::vector<engine::Ref<engine::CanvasGroup>> listShop;
    engine::Ref<engine::Toggle> toggleShop;
    engine::Ref<engine::Object> board;
    engine::Ref<engine::RecyclingGrid> fishShop, bladeShop, trailShop;
    engine::Ref<engine::Object> FishRender;
    engine::Ref<FishRenderTexture> FishPreview;
    engine::Ref<engine::Label> descriptionItemFish, descriptionItemBlade;
    std::string fishDes, bladeDes;
    engine::Ref<engine::Object> NativeAdGo, InstUnlock, coinBar, toggleGroup, scrollViewFishContent;

    // The pack tab and the reveal panel.
    std::vector<engine::Ref<GUI_IAPItem>> listIAPItem;
    std::vector<std::string> listIAPActive;
    std::vector<engine::Ref<engine::Object>> listNativeAdItem;
    engine::Ref<engine::Object> OutOfPack;
    engine::Ref<engine::ScrollRect> scrollViewIAP;
    engine::Ref<engine::RectTransform> scrollViewIAPContent;
    engine::Ref<engine::Object> UnlockPackageScreen;
    engine::Ref<engine::GridLayout> ItemParentGrid;
    engine::Ref<engine::Label> UnlockIAPTitleText;
    engine::Ref<ActionAnimGiftBox> callBackAnimUnlock;
    int countItemParentGrid = 0;
    float arangeSpacing = 100;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;
    void Update() override;

    void OnClickHome();
    void OnClickCoinPlus();
    void OnClickDiamondPlus();
    void ShowFishShop(bool isOn);
    void ShowBladeShop(bool isOn);
    void ShowIAPShop(bool isOn);
    void ShowTrailShop(bool isOn);
    void ShowChoseShop(bool isOn);
    void OpenShopFromInit(int tab);
    void SelectShop(int tab);
    void RefreshFishRender();
    void SetDescFish();
    void SetDecsBlade();
    // A cell chose an item (selected, bought or tapped while locked): the preview
    // and the description follow it.
    void OnItemChosen(ShopItemType kind, const std::string& id);

    // The lists (shop_screen_lists.cpp).
    void GetTotalFishBladeData();
    int GetFishOrder(const FishShopItem& shop, const std::string& id) const;
    int GetBladeOrder(const BladeShopItem& shop, const std::string& id) const;
    int GetTrailOrder(const TrailShopItem& shop, const std::string& id) const;
    // Where a list of n items gets its ad cells (positions 1, 10, 19, ... as far as it reaches).
    static std::vector<int> NativeAdPositions(int n);
    engine::RecyclingGridItem* OnGetFishItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int row, int column);
    engine::RecyclingGridItem* OnGetBladeItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int row, int column);
    engine::RecyclingGridItem* OnGetTrailItemByRowColumn(engine::RecyclingGrid& grid, int itemIndex, int row, int column);

    // The pack tab (shop_screen_packs.cpp).
    void InitIAPItem();
    void RefreshIAP() { InitIAPItem(); }
    bool IsPackVisible(const std::string& productId, const FirebaseConfig& remote) const;
    void ShowPackageByProductID(const std::string& productId);
    void OnClickIAPLock(const Message& message);
    void OnUnlockPackageID(const Message& message);
    void TurnOnItemParent();
    engine::Routine ChangeSpacingOverTime(float startSpacing, float endSpacing, float duration);
    void OnClickCloseUnlockPackage();
    void ShowPackList();

private:
    void BindPacks(engine::Binder& bind);
    void Initialise();
    void RebuildGrids(bool resetPosition);
    void DescControl();
    void SetBoardShown(bool shown);
    void KeepTabShown(int tab);
    engine::Object* AddRevealRow(const std::string& templateName);
    void ClearReveal();

    engine::CallbackId unlockPackageSub_ = 0, iapLockSub_ = 0;
    // Whether the lists hold ad placeholders: a change of the ad allowance
    // (no-ads bought) rebuilds them, also while the shop is shown.
    bool builtWithAds_ = false;
    // A pack cell's pack, asked for while the pack tab was closed.
    std::string pendingPack_;
    int currentTab_ = -1;
};
