// The shop: showing, hiding, the tabs, the preview and the descriptions.
#include "screens/shop/shop_screen.h"

#include "app/game_service.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/toggle.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "fish/fish_render_texture.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/instant_unlock.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>
#include <cctype>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Takes a copy, so the caller's id keeps its case while the string key gets the lower-case form.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void SetLabelShown(const engine::Ref<engine::Label>& l, bool shown) {
    if (l && l->GetObject().ActiveSelf() != shown) l->GetObject().SetActive(shown);
}

// Gives callers a plain pointer to test, null when the service does not exist.
AnalyticService* Analytics() {
    auto a = AnalyticService::instance();
    return a ? a.Get() : nullptr;
}

}  // namespace

// Checks that the shop is showing before fetching it, so a shop that exists but is hidden gives
// null. Item cells rely on this to do nothing outside the shop.
ShopScreen* ShopScreen::Shown() {
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_ShopHandler)) return nullptr;
    return gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
}

void ShopScreen::Bind(engine::Binder& bind) {
    // Position is the tab number for toggles and pages alike: 0 fish, 1 blade, 2 pack, 3 trail.
    // The tab handlers and the ShopIndex of a request use the same numbers, so reordering one
    // array means changing them all.
    static const char* toggles[] = {"toggleFish", "toggleBlade", "togglePack", "toggleTrail"};
    static const char* pages[] = {"pageFish", "pageBlade", "pagePack", "pageTrail"};
    listToggle.assign(4, {});
    listShop.assign(4, {});
    for (int i = 0; i < 4; ++i) bind.Field(toggles[i], listToggle[i]).Field(pages[i], listShop[i]);
    bind.Field("toggleShop", toggleShop).Field("board", board);
    bind.Field("fishShop", fishShop).Field("bladeShop", bladeShop).Field("trailShop", trailShop);
    bind.Field("FishRender", FishRender);
    bind.Field("descriptionItemFish", descriptionItemFish).Field("descriptionItemBlade", descriptionItemBlade);
    bind.Optional("NativeAdGo", NativeAdGo).Optional("InstUnlock", InstUnlock);
    bind.Field("coinBar", coinBar).Field("toggleGroup", toggleGroup).Field("scrollViewFishContent", scrollViewFishContent);
    BindPacks(bind);
    bind.Action("OnClickHome", &ShopScreen::OnClickHome);
    bind.Action("OnClickCoinPlus", &ShopScreen::OnClickCoinPlus);
    bind.Action("OnClickDiamondPlus", &ShopScreen::OnClickDiamondPlus);
    bind.Action("ShowFishShop", &ShopScreen::ShowFishShop);
    bind.Action("ShowBladeShop", &ShopScreen::ShowBladeShop);
    bind.Action("ShowIAPShop", &ShopScreen::ShowIAPShop);
    bind.Action("ShowTrailShop", &ShopScreen::ShowTrailShop);
    bind.Action("ShowChoseShop", &ShopScreen::ShowChoseShop);
    // The keys written in the layout are saved now, because SetDescFish and SetDecsBlade later
    // replace them with the key of an item; DescControl puts the saved ones back.
    if (descriptionItemFish) fishDes = descriptionItemFish->Key();
    if (descriptionItemBlade) bladeDes = descriptionItemBlade->Key();
}

bool ShopScreen::Show(const GUIParams& parameters) {
    auto gui = GUIManagerBase::instance();
    if (gui) {
        if (gui->IsShowed(GUIName::GUI_ChoseFishHandler)) gui->HideGUI(GUIName::GUI_ChoseFishHandler);
        gui->HideGUI(GUIName::GUI_EndGameV2Handler);
    }
    // A show without parameters keeps the earlier request; parameters that hold no Data clear it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    if (auto bus = MessageBus::instance()) {
        // Show can run again without a Hide between; a non-zero id keeps the screen from
        // subscribing twice.
        if (!unlockPackageSub_)
            unlockPackageSub_ = bus->Subscribe(MessageBusType::UnlockPackageID, this, &ShopScreen::OnUnlockPackageID);
        if (!iapLockSub_) iapLockSub_ = bus->Subscribe(MessageBusType::OnClickIAPLock, this, &ShopScreen::OnClickIAPLock);
    }
    if (auto service = UserDataService::instance(); service && service->userData) {
        // Copies of the saved selection: previewing an item changes these and not the save data,
        // so each show starts again from what the player has selected.
        fishIdSelected = service->userData->FishIdSelected;
        bladeIdSelected = service->userData->BladeIdSelected;
        trailIdSelected = service->userData->TrailIdSelected;
    }
    // Both calls depend on the steps above: DescControl reads the request, and Initialise also
    // draws the preview from the three ids.
    DescControl();
    Initialise();
    if (auto* instant = InstUnlock ? InstUnlock->GetComponent<InstantUnlock>() : nullptr) instant->Init();
    auto game = GameService::instance();
    SetShown(NativeAdGo, game && game->IsEnableNativeAd());
    return GUIBase::Show(parameters);
}

// Sets the description labels for the requested tab. The pack tab takes the default branch and
// leaves them as they were, and without a request nothing changes.
void ShopScreen::DescControl() {
    if (!data) return;
    switch (data->ShopIndex) {
    case 0:
        SetLabelShown(descriptionItemFish, true);
        SetLabelShown(descriptionItemBlade, false);
        if (descriptionItemFish && !fishDes.empty()) descriptionItemFish->SetKey(fishDes);
        break;
    case 1:
        SetLabelShown(descriptionItemFish, false);
        SetLabelShown(descriptionItemBlade, true);
        if (descriptionItemBlade && !bladeDes.empty()) descriptionItemBlade->SetKey(bladeDes);
        break;
    case 3:
        SetLabelShown(descriptionItemFish, false);
        SetLabelShown(descriptionItemBlade, false);
        break;
    default: break;
    }
}

void ShopScreen::Initialise() {
    auto service = UserDataService::instance();
    // Without a request the shop opens on the fish tab.
    int tab = data ? data->ShopIndex : 0;
    if (!isInit) {
        // The lists are filled first, because each grid is started with the size of its list and
        // then asks for cells by index into it.
        GetTotalFishBladeData();
        fishShop->Init(static_cast<int>(listFishData.size()), this,
                       [this](engine::RecyclingGrid& g, int i, int r, int c) { return OnGetFishItemByRowColumn(g, i, r, c); });
        bladeShop->Init(static_cast<int>(listBladeData.size()), this,
                        [this](engine::RecyclingGrid& g, int i, int r, int c) { return OnGetBladeItemByRowColumn(g, i, r, c); });
        trailShop->Init(static_cast<int>(listTrailData.size()), this,
                        [this](engine::RecyclingGrid& g, int i, int r, int c) { return OnGetTrailItemByRowColumn(g, i, r, c); });
        ShowPackList();
        RefreshFishRender();
        InitIAPItem();
        OpenShopFromInit(tab);
        isInit = true;
        return;
    }
    // The flag is never cleared here: every later show rebuilds while it stays set.
    if (service && service->RequestUpdateShop) {
        GetTotalFishBladeData();
        // Passing true also resets the scroll position, since the lists may hold other items than
        // before.
        RebuildGrids(true);
    }
    // Cells in view are drawn again on every later show, as ownership or prices may have changed
    // while the shop was hidden.
    fishShop->RefreshShown();
    bladeShop->RefreshShown();
    trailShop->RefreshShown();
    ShowPackList();
    InitIAPItem();
    RefreshFishRender();
    OpenShopFromInit(tab);
}

// Has to follow each new listing, so that no grid asks for an index its list no longer has.
void ShopScreen::RebuildGrids(bool resetPosition) {
    fishShop->SetCount(static_cast<int>(listFishData.size()), resetPosition);
    bladeShop->SetCount(static_cast<int>(listBladeData.size()), resetPosition);
    trailShop->SetCount(static_cast<int>(listTrailData.size()), resetPosition);
}

void ShopScreen::Update() {
    GUIBase::Update();
    // Before the first Initialise the grids have no lists to rebuild from.
    if (!isInit) return;
    auto game = GameService::instance();
    bool ads = game && game->IsEnableNativeAd();
    // Compares against the ad setting the lists were built with, so the costly rebuild below runs
    // only on a change; it would repeat each frame for as long as the two differ.
    if (ads == builtWithAds_) return;
    // No-ads bought (or ads allowed again): the placeholders go (or come), and
    // no cell stays bound to an empty record.
    GetTotalFishBladeData();
    // Passing false keeps the scroll position, because the player may be looking at the list right
    // now.
    RebuildGrids(false);
    SetShown(NativeAdGo, ads);
    InitIAPItem();
}

void ShopScreen::Hide(const GUIParams& parameters) {
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
    // With isShowFish cleared, the next ShowChoseShop call goes to the fish tab instead of
    // returning early.
    isShowFish = false;
    isShowTraiShop = false;
    if (auto bus = MessageBus::instance()) {
        if (unlockPackageSub_) bus->Unsubscribe(MessageBusType::UnlockPackageID, unlockPackageSub_);
        if (iapLockSub_) bus->Unsubscribe(MessageBusType::OnClickIAPLock, iapLockSub_);
    }
    // Zeroed so that the next Show subscribes again.
    unlockPackageSub_ = iapLockSub_ = 0;
    GUIBase::Hide(parameters);
}

void ShopScreen::OnEndShowing() {
    GUIBase::OnEndShowing();
    // The banner waits for the end of the showing step; Hide takes it down again.
    if (auto ads = AdsManager::instance()) ads->ShowBannerAds();
}

void ShopScreen::OnBackKeyAndroid() {
    // An open package window takes the back key first and only closes itself; otherwise the key
    // acts as the home button.
    if (UnlockPackageScreen && UnlockPackageScreen->ActiveSelf())
        OnClickCloseUnlockPackage();
    else
        OnClickHome();
    GUIBase::OnBackKeyAndroid();
}

void ShopScreen::OnClickHome() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) {
        // The shop and both end screens are hidden before the way home is chosen, so the next
        // screen does not open beneath them. A request with its own OnHome replaces the usual
        // return to the fish chooser.
        gui->HideGUI(GUIName::GUI_ShopHandler);
        gui->HideGUI(GUIName::GUI_EndGameV2Handler);
        gui->HideGUI(GUIName::GUI_EndGameEndlessHandler);
        // The request and its way home are kept for the next plain show.
        if (data && data->OnHome)
            data->OnHome();
        else
            gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
    }
    SetLabelShown(descriptionItemFish, false);
    SetLabelShown(descriptionItemBlade, false);
}

void ShopScreen::OnClickCoinPlus() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_CoinPackOfferHandler);
}

void ShopScreen::OnClickDiamondPlus() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_DiamondPackOfferHandler);
}

void ShopScreen::KeepTabShown(int tab) {
    // A tap on the tab already open turns its toggle off; it stays the open tab.
    if (tab != currentTab_) return;
    // Set silently, since a notifying change would run the tab's handler again and count another
    // analytics click.
    if (tab < static_cast<int>(listToggle.size()) && listToggle[tab]) listToggle[tab]->SetIsOnWithoutNotify(true);
}

// Runs for both directions of the toggle. Off is passed to KeepTabShown, which ignores it when
// another tab has become the open one.
void ShopScreen::ShowFishShop(bool isOn) {
    if (!isOn) return KeepTabShown(0);
    SelectShop(0);
    if (auto* a = Analytics()) a->OnClickedShopSub_Fish();
    SetLabelShown(descriptionItemFish, true);
    SetLabelShown(descriptionItemBlade, false);
    SetDescFish();
    // While this is set, ShowChoseShop does nothing; the pack tab and Hide clear it.
    isShowFish = true;
    isShowTraiShop = false;
    RefreshFishRender();
}

void ShopScreen::ShowBladeShop(bool isOn) {
    if (!isOn) return KeepTabShown(1);
    SelectShop(1);
    if (auto* a = Analytics()) a->OnClickedShopSub_Horn();
    SetLabelShown(descriptionItemFish, false);
    SetLabelShown(descriptionItemBlade, true);
    SetDecsBlade();
    isShowTraiShop = false;
    RefreshFishRender();
}

void ShopScreen::ShowTrailShop(bool isOn) {
    if (!isOn) return KeepTabShown(3);
    SelectShop(3);
    if (auto* a = Analytics()) a->OnClickedShopSub_Trail();
    SetLabelShown(descriptionItemFish, false);
    SetLabelShown(descriptionItemBlade, false);
    // Set before the refresh, which reads it to decide whether the preview shows the trail.
    isShowTraiShop = true;
    RefreshFishRender();
}

void ShopScreen::ShowIAPShop(bool isOn) {
    if (isOn) {
        SelectShop(PackTab);
        isShowFish = false;
        if (toggleShop) toggleShop->SetIsOn(false);
    } else {
        KeepTabShown(PackTab);
    }
    // Whether on or off: a new player who has seen the pack tab is remembered.
    auto service = UserDataService::instance();
    // The index counts from zero, so values 0, 1 and 2 pass and 3, giving 4, does not.
    if (service && service->userData && service->userData->CurrentIndexProgression + 1 <= 3) {
        service->MarkShopIAPShown();
        service->Save(true);
    }
}

void ShopScreen::ShowChoseShop(bool isOn) {
    if (!isOn) {
        // Outside the pack tab the main toggle has to stay lit, so switching it off is silently
        // undone.
        if (currentTab_ != PackTab && toggleShop) toggleShop->SetIsOnWithoutNotify(true);
        return;
    }
    if (isShowFish) return;
    for (int i = 0; i < static_cast<int>(listToggle.size()); ++i)
        if (listToggle[i]) listToggle[i]->SetIsOn(i == 0);
    // The SetIsOn calls above can run the tab handlers, so the fish tab is selected after them to
    // settle the final state.
    SelectShop(0);
    SetLabelShown(descriptionItemFish, true);
    SetLabelShown(descriptionItemBlade, false);
    SetDescFish();
    isShowTraiShop = false;
    RefreshFishRender();
}

void ShopScreen::SetBoardShown(bool shown) { SetShown(board, shown); }

// Opens a tab as part of showing the shop. The description is set here for fish and blades only,
// as trails and packs have none of their own.
void ShopScreen::OpenShopFromInit(int tab) {
    if (tab == PackTab) {
        SetBoardShown(false);
    } else {
        SetBoardShown(true);
        if (toggleShop) toggleShop->SetIsOn(true);
        if (tab == 1) SetDecsBlade();
        if (tab == 0) SetDescFish();
    }
    for (int i = 0; i < static_cast<int>(listToggle.size()); ++i)
        if (listToggle[i]) listToggle[i]->SetIsOn(i == tab);
    // Comes last because the notifying SetIsOn calls may have selected tabs along the way; this
    // leaves the requested one open.
    SelectShop(tab);
}

void ShopScreen::SelectShop(int tab) {
    // Recorded before the toggles change, so KeepTabShown compares with the new tab. The toggles
    // below are set without notifying, or their handlers would call back into this method.
    currentTab_ = tab;
    // The tabs show as one group: only the chosen one looks pressed.
    for (int i = 0; i < static_cast<int>(listToggle.size()); ++i)
        if (listToggle[i]) listToggle[i]->SetIsOnWithoutNotify(i == tab);
    if (toggleShop) toggleShop->SetIsOnWithoutNotify(tab != PackTab);
    for (int i = 0; i < static_cast<int>(listShop.size()); ++i) {
        if (!listShop[i]) continue;
        bool on = i == tab;
        // Opacity stays at 1 for each page; switching is done by the active flag, so a page left
        // transparent would open blank.
        listShop[i]->alpha = 1;
        listShop[i]->interactable = on;
        listShop[i]->blocksRaycasts = on;
        if (listShop[i]->GetObject().ActiveSelf() != on) listShop[i]->GetObject().SetActive(on);
    }
    SetBoardShown(tab != PackTab);
    // The main toggle can be pressed only from the pack tab, where it leads back to the items; on
    // the other tabs it is already on.
    if (toggleShop) toggleShop->interactable = tab == PackTab;
}

void ShopScreen::SetDescFish() {
    // Builds the key from the previewed fish: an id "Abc" gives "ID_FISH_DESC_abc". An empty id
    // leaves the present text.
    if (descriptionItemFish && !fishIdSelected.empty()) descriptionItemFish->SetKey("ID_FISH_DESC_" + Lower(fishIdSelected));
}

void ShopScreen::SetDecsBlade() {
    if (descriptionItemBlade && !bladeIdSelected.empty())
        descriptionItemBlade->SetKey("ID_BLADE_DESC_1_" + Lower(bladeIdSelected));
}

void ShopScreen::RefreshFishRender() {
    // The preview object is created on first use under FishRender and reused afterwards, so
    // choosing items does not pile up new ones.
    if (!FishPreview && FishRender) {
        engine::Object* holder = GetEngine().CreateObject("ShopPreview", FishRender.Get());
        FishPreview = holder->AddComponent<FishRenderTexture>();
    }
    if (!FishPreview) return;
    // The trail setting goes in before Init, which is then given all three ids, so fish, blade and
    // trail appear together.
    FishPreview->SetTrailShown(isShowTraiShop);
    FishPreview->Init(fishIdSelected, bladeIdSelected, trailIdSelected);
    SetShown(FishRender, true);
}

// Changes what is previewed, not what is saved. In each case the id is stored first, because the
// refresh and the description both read it from the field.
void ShopScreen::OnItemChosen(ShopItemType kind, const std::string& id) {
    switch (kind) {
    case ShopItemType::Fish:
        fishIdSelected = id;
        RefreshFishRender();
        SetDescFish();
        break;
    case ShopItemType::Blade:
        bladeIdSelected = id;
        RefreshFishRender();
        SetDecsBlade();
        break;
    // Trails land here and have no description label to update.
    default:
        trailIdSelected = id;
        RefreshFishRender();
        break;
    }
}
