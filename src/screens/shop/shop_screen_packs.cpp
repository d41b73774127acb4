// The shop's pack tab (which pack cells show, scrolling to one) and the panel
// that reveals what a pack just obtained holds.
#include "screens/shop/shop_screen.h"

#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_shop_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/bus/message.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "save/user_data_service.h"
#include "screens/shop/action_anim_gift_box.h"
#include "screens/shop/gui_bag_coin_item.h"
#include "screens/shop/gui_blade_item.h"
#include "screens/shop/gui_diamond_item.h"
#include "screens/shop/gui_fish_item.h"
#include "screens/shop/gui_iap_no_ads_item.h"
#include "screens/shop/gui_receive_mega_pack.h"
#include "screens/shop/gui_trail_item.h"
#include "services/remote_values.h"

#include <algorithm>

namespace {

const std::string kPrefix = "com.velmor.";

// Searching backwards from position 0 can only match at the very start, so this is a prefix test.
// An id without the prefix comes back unchanged, which lets the name comparisons below accept both
// forms.
std::string Short(const std::string& id) { return id.rfind(kPrefix, 0) == 0 ? id.substr(kPrefix.size()) : id; }

// Accepts null, so callers can pass unbound elements. It calls SetActive only on a real change, so
// repeated refreshes don't switch an object to the state it already has.
void SetShown(engine::Object* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}

template <class T> int IndexIn(const std::vector<T>& list, const std::string& id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The fields are bound first because the cells are gathered from the scroll content bound here.
// Both lists are cleared beforehand, so binding again doesn't double the cells.
void ShopScreen::BindPacks(engine::Binder& bind) {
    bind.Field("OutOfPack", OutOfPack).Field("scrollViewIAP", scrollViewIAP).Field("scrollViewIAPContent", scrollViewIAPContent);
    bind.Field("UnlockPackageScreen", UnlockPackageScreen).Field("ItemParentGrid", ItemParentGrid);
    bind.Field("UnlockIAPTitleText", UnlockIAPTitleText).Field("callBackAnimUnlock", callBackAnimUnlock);
    bind.Action("OnClickCloseUnlockPackage", &ShopScreen::OnClickCloseUnlockPackage);
    listIAPItem.clear();
    listNativeAdItem.clear();
    if (!scrollViewIAPContent) return;
    std::vector<GUI_IAPItem*> cells;
    scrollViewIAPContent->GetObject().GetComponentsInChildren(cells, true);
    for (GUI_IAPItem* c : cells) listIAPItem.emplace_back(c);
    for (auto& child : scrollViewIAPContent->GetObject().Children())
        if (child->name == "NativeAd") listNativeAdItem.emplace_back(child.get());
}

// Undoes the swap made by OnUnlockPackageID: the reveal panel and the pack list are never meant to
// show together.
void ShopScreen::ShowPackList() {
    SetShown(UnlockPackageScreen.Get(), false);
    if (scrollViewIAP) SetShown(&scrollViewIAP->GetObject(), true);
}

// Decides by the short name and the player's state only. InitIAPItem applies the remote list, the
// catalogue and past purchases before asking here.
bool ShopScreen::IsPackVisible(const std::string& productId, const FirebaseConfig& remote) const {
    // Answers before the save is consulted, so a review build also shows the packs ruled out by
    // name further down.
    if (remote.IsReviewing) return true;
    auto service = UserDataService::instance();
    const UserData* doc = service ? service->userData.get() : nullptr;
    if (!doc) return false;
    const std::string name = Short(productId);
    if (name == "noads") return !doc->IsNoAds;
    if (name == "offer1000gold") {
        auto iap = IAPManager::instance();
        // The manager is asked with the full product id, not the shortened name. The offer needs
        // both an active state and time left.
        return iap && iap->IsPackActived(productId) && iap->GetTimeLeftPack(productId) > 0;
    }
    // The two tickets exclude each other through isCanGetDiscountTicket: while it is true only the
    // discounted one can show. Buying the VIP ticket removes both.
    if (name == "christmasticket") return doc->xmas.curLevel >= 1 && !doc->xmas.isCanGetDiscountTicket && !doc->xmas.isBuyTicketVip;
    if (name == "discountxmasticket") return doc->xmas.isCanGetDiscountTicket && !doc->xmas.isBuyTicketVip;
    if (name == "superxmasticket") return doc->xmas.curLevel > 0;
    // Depends on the purchase of another product, the one named by the manager's constant, rather
    // than on this pack's own id.
    if (name == "welcomenewbiediscount") return !service->CheckPackagePurchared(IAPManager::wellcomnewbie);
    static const char* never[] = {"enchantedblade", "dragonbladeorigin", "frostbiteblade", "moonsickleblade",
                                  "enginesword", "cinderblade", "vurozurazofferorigin", "vurozurazofferdiscount",
                                  "instantitem", "welcomenewbie", "origin2000gold", "origin5000gold"};
    // A name that matches no rule above and is not in this list is visible by default, so a new
    // pack needs no entry here to appear.
    return std::none_of(std::begin(never), std::end(never), [&](const char* n) { return name == n; });
}

// Can be run again at any time, as RefreshIAP does: each cell is judged afresh and either hidden
// or shown and initialised. A cell must pass every check in turn, and the first failure hides it.
void ShopScreen::InitIAPItem() {
    const FirebaseConfig& remote = RemoteValues::Get();
    listIAPActive = remote.ListIAPActive;
    auto config = GameConfigManager::instance();
    auto service = UserDataService::instance();
    int counted = 0;
    for (auto& ref : listIAPItem) {
        GUI_IAPItem* cell = ref.Get();
        if (!cell) continue;
        const std::string id = cell->PackageIAP();
        engine::Object* o = &cell->GetObject();
        // The remote list holds full product ids and is compared exactly, so an id written without
        // its prefix would not match.
        if (std::find(listIAPActive.begin(), listIAPActive.end(), id) == listIAPActive.end()) {
            engine::Log::Error("Call Disable this item: {}", id);
            SetShown(o, false);
            continue;
        }
        const PackageIAP* pack = config ? config->GameShopConfig->GetPackageIAP(id) : nullptr;
        if (!pack) {
            engine::Log::Error("khong ton tai {}", id);
            SetShown(o, false);
            continue;
        }
        // Consumables can be bought repeatedly, so an earlier purchase hides only the other
        // product types.
        if (pack->Type != ProductType::Consumable && service && service->CheckPackagePurchared(id)) {
            SetShown(o, false);
            continue;
        }
        // The no-ads cell hands over to its popup; without the popup it would lead nowhere.
        bool leadsSomewhere = !dynamic_cast<GUI_IAPNoAdsItem*>(cell) || GUI_IAPNoAdsItem::PopupBuilt();
        // Review mode opens IsPackVisible alone. A pack whose event is Hiden, or a no-ads cell
        // without its popup, stays hidden even then.
        bool visible = IsPackVisible(id, remote) && pack->Event != PackageEvent::Hiden && leadsSomewhere;
        SetShown(o, visible);
        if (!visible) continue;
        cell->Init(this);
        ++counted;
    }
    // Counts only the cells left visible, so the empty notice appears exactly when no pack can be
    // shown.
    SetShown(OutOfPack.Get(), counted == 0);
    // The tab button follows the same save flag that admits locked pack items to the grids. The
    // size check protects the index when fewer toggles are bound.
    if (listToggle.size() > PackTab && listToggle[PackTab])
        SetShown(&listToggle[PackTab]->GetObject(), service && service->userData && service->userData->IsUnlockIAP);
    auto game = GameService::instance();
    bool ads = game && game->IsEnableNativeAd();
    for (auto& ad : listNativeAdItem) SetShown(ad.Get(), ads);
}

// Moves the content so that the cell's x lands on half the viewport width. With a viewport 1000
// wide and a cell at x = 1700, the content goes to 500 - 1700 = -1200. The y position is kept, and
// no limit is applied to x here.
void ShopScreen::ShowPackageByProductID(const std::string& productId) {
    if (!scrollViewIAPContent || !scrollViewIAP) return;
    // Half the viewport, in the same canvas units as the cell's position.
    float half = scrollViewIAP->ViewportSize().x * 0.5f;
    bool found = false;
    for (auto& ref : listIAPItem) {
        GUI_IAPItem* cell = ref.Get();
        // Being active in the hierarchy requires the parents to be active too, so a cell on a
        // closed tab is passed over and its pack becomes pending.
        if (!cell || !cell->GetObject().ActiveInHierarchy() || cell->PackageIAP() != productId) continue;
        auto* rt = cell->GetObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        float cellX = cell->GetObject().transform.localPosition.x;
        glm::vec2 p = scrollViewIAP->ContentPosition();
        scrollViewIAP->SetContentPosition({half - cellX, p.y});
        found = true;
    }
    // The tab is still closed: scroll once the cell's bus message has opened it.
    pendingPack_ = found ? std::string() : productId;
}

// Second half of a request made while the tab was closed. The tab must open first, because
// ShowPackageByProductID accepts only active cells.
void ShopScreen::OnClickIAPLock(const Message&) {
    OpenShopFromInit(PackTab);
    // The pack asked for before the tab was open can be brought into view now.
    if (pendingPack_.empty()) return;
    // The cells may not have been laid out since the tab opened. Without this pass the scroll
    // could be worked out from stale positions.
    if (scrollViewIAPContent) engine::UiSystem::Get(GetEngine()).LayoutSubtree(&scrollViewIAPContent->GetObject());
    // Taken into a local because ShowPackageByProductID writes pendingPack_ itself while still
    // reading its argument. If the cell isn't found this time either, the request goes back to
    // pending.
    std::string pack = std::move(pendingPack_);
    pendingPack_.clear();
    ShowPackageByProductID(pack);
}

// Creates the row under the reveal grid. Null means an unbound grid or an unknown template, so
// callers test the result before using or counting the row.
engine::Object* ShopScreen::AddRevealRow(const std::string& templateName) {
    if (!ItemParentGrid) return nullptr;
    engine::Object* row = engine::UiSystem::Get(GetEngine()).Library().InstantiateTemplate(templateName, &ItemParentGrid->GetObject());
    if (!row) engine::Log::Error("shop reveal: no row template {}", templateName);
    return row;
}

void ShopScreen::ClearReveal() {
    if (!ItemParentGrid) return;
    // The pointers are copied out first so that destroying rows can't disturb the child list
    // during the walk.
    std::vector<engine::Object*> rows;
    for (auto& child : ItemParentGrid->GetObject().Children()) rows.push_back(child.get());
    for (engine::Object* row : rows) GetEngine().Destroy(row);
}

// Builds the whole panel while its grid is out of sight, then plays the gift box animation, whose
// openItem callback brings the grid in through TurnOnItemParent. The message must carry the
// product id as a std::string; any other payload is ignored.
void ShopScreen::OnUnlockPackageID(const Message& message) {
    const std::string* id = std::any_cast<std::string>(&message.data);
    if (!id) return;
    SetShown(UnlockPackageScreen.Get(), true);
    if (scrollViewIAP) SetShown(&scrollViewIAP->GetObject(), false);
    ClearReveal();
    // Only item, coin, no-ads and diamond rows are counted. The special rows for mega pack, revive
    // charm and tickets are not, and the total later picks the spacing and scale.
    countItemParentGrid = 0;
    auto config = GameConfigManager::instance();
    const PackageIAP* pack = config ? config->GameShopConfig->GetPackageIAP(*id) : nullptr;
    const std::string name = Short(*id);

    bool titleShown = true;
    bool newbie = name == "welcomenewbie" || name == "welcomenewbiediscount";
    // These packs get a row of their own chosen by name, whether or not the catalogue knows the
    // id. Contents listed in the catalogue are still added below.
    if (name == "megapack") {
        if (engine::Object* row = AddRevealRow("RevealMegaPack"))
            if (auto* mega = row->GetComponent<GUI_Receive_MegaPack>())
                mega->Init(engine::Callback<>(this, [this] { OnClickCloseUnlockPackage(); }));
        titleShown = false;
    } else if (name == "revivecharm") {
        AddRevealRow("RevealReviveCharm");
        titleShown = false;
    } else if (name == "originmidautumnticket" || name == "discountmidautumnticket") {
        AddRevealRow("RevealMidAutumnTicket");
    } else if (name == "christmasticket" || name == "discountxmasticket") {
        AddRevealRow("RevealXmasTicket");
    } else if (name == "superxmasticket") {
        AddRevealRow("RevealSuperXmasTicket");
    }
    if (UnlockIAPTitleText) SetShown(&UnlockIAPTitleText->GetObject(), titleShown);

    if (pack && config) {
        const ::FishDataConfig& content = *config->FishDataConfig;
        for (const std::string& fishId : pack->ListFishIDItem) {
            int index = IndexIn(content.FishDatas, fishId);
            // An id with no matching entry in the content is skipped, and the rest of the pack is
            // still revealed.
            if (index < 0) continue;
            const FishData& fish = content.FishDatas[index];
            engine::Object* row = AddRevealRow(fish.ShopData.Rate == ItemRate::Legend ? "FishItemLegend" : "FishItem");
            if (auto* cell = row ? row->GetComponent<GUI_FishItem>() : nullptr) {
                // The index passed is the place in the full content list, not in the shop grid,
                // where filtering, sorting and ads shift positions.
                cell->Init(fishId, &fish.ShopData, index, nullptr);
                ++countItemParentGrid;
            }
        }
        for (const std::string& bladeId : pack->ListBladeIDItem) {
            int index = IndexIn(content.BladeDatas, bladeId);
            if (index < 0) continue;
            const BladeData& blade = content.BladeDatas[index];
            engine::Object* row = AddRevealRow(blade.ShopData.Rate == ItemRate::Legend ? "BladeItemLegend" : "BladeItem");
            if (auto* cell = row ? row->GetComponent<GUI_BladeItem>() : nullptr) {
                cell->Init(bladeId, &blade.ShopData, index, nullptr);
                ++countItemParentGrid;
            }
        }
        for (const std::string& trailId : pack->ListTrailIDItem) {
            int index = IndexIn(content.TrailDatas, trailId);
            if (index < 0) continue;
            const TrailData& trail = content.TrailDatas[index];
            engine::Object* row = AddRevealRow("TrailItem");
            if (auto* cell = row ? row->GetComponent<GUI_TrailItem>() : nullptr) {
                cell->Init(trailId, &trail.ShopData, index, nullptr);
                ++countItemParentGrid;
            }
        }
        if (pack->AddCoin > 0)
            if (engine::Object* row = AddRevealRow("RevealCoinBag")) {
                if (auto* bag = row->GetComponent<GUI_BagCoinItem>()) bag->Init("gold", pack->AddCoin, 0, nullptr);
                ++countItemParentGrid;
            }
        // The welcome packs get this row by name even if the catalogue flag is unset. The else
        // branch at the end does the same when the pack isn't in the catalogue.
        if (pack->isNoAdsNewbie || newbie)
            if (AddRevealRow("RevealNoAds")) ++countItemParentGrid;
        if (pack->AddDiamond > 0)
            if (engine::Object* row = AddRevealRow("RevealDiamond")) {
                if (auto* d = row->GetComponent<GUI_DiamondItem>()) d->Init(pack->AddDiamond);
                ++countItemParentGrid;
            }
        // Picks the title: a pack of 500 coins with no fish or blade takes the gold title, while
        // the same coins with one fish take the unlock title.
        bool moneyOnly = (pack->AddCoin > 0 || pack->AddDiamond > 0) && pack->ListFishIDItem.empty() &&
                         pack->ListBladeIDItem.empty();
        if (UnlockIAPTitleText)
            UnlockIAPTitleText->SetKey(moneyOnly ? "ID_GUI_SHOP_GOLD_BUY_TITLE" : "ID_GUI_SHOP_PACK_UNLOCK_TITLE");
    } else if (newbie) {
        if (AddRevealRow("RevealNoAds")) ++countItemParentGrid;
    }
    // Hidden after the rows are built, so they don't show before the box opens.
    if (ItemParentGrid) SetShown(&ItemParentGrid->GetObject(), false);
    if (callBackAnimUnlock) {
        // Set before Replay so that this run of the animation already finds the callback.
        callBackAnimUnlock->openItem = engine::Callback<>(this, [this] { TurnOnItemParent(); });
        callBackAnimUnlock->Replay();
    }
}

// Exactly six rows get tighter spacing and a smaller scale, 60 and 0.83; any other count uses 100
// and full size. The scale is written in both cases, since the grid is reused and could still
// carry the previous reveal's value.
void ShopScreen::TurnOnItemParent() {
    if (!ItemParentGrid) return;
    SetShown(&ItemParentGrid->GetObject(), true);
    engine::Log::Info("shop reveal: {} rows", countItemParentGrid);
    bool six = countItemParentGrid == 6;
    arangeSpacing = six ? 60.0f : 100.0f;
    float scale = six ? 0.83f : 1.0f;
    ItemParentGrid->GetObject().transform.localScale = {scale, scale, 1};
    // Starts from a negative gap, so the rows begin pulled together and spread out to their final
    // spacing.
    Start(&ShopScreen::ChangeSpacingOverTime, -325.0f, arangeSpacing, 0.08f);
}

// Interpolates linearly, one step a frame. From -325 to 100 over 0.08 seconds, the gap at 0.04 is
// -325 + 0.5 * 425 = -112.5. The grid is tested on every pass because it may be gone after a wait.
// A duration of zero skips straight to the end value.
engine::Routine ShopScreen::ChangeSpacingOverTime(float startSpacing, float endSpacing, float duration) {
    float t = 0;
    while (t < duration) {
        if (ItemParentGrid)
            ItemParentGrid->spacing.x = startSpacing + std::clamp(t / duration, 0.0f, 1.0f) * (endSpacing - startSpacing);
        t += static_cast<float>(GetEngine().Time().deltaTime);
        co_await engine::Wait::Frames(1);
    }
    // The loop stops before the ratio reaches 1, so the exact end value has to be set here.
    if (ItemParentGrid) ItemParentGrid->spacing.x = endSpacing;
    countItemParentGrid = 0;
}

// Reached from the panel's close action and from the mega pack row. It goes through OnClickHome
// rather than ShowPackList, then also hides the end-of-game screen if a GUI manager exists.
void ShopScreen::OnClickCloseUnlockPackage() {
    OnClickHome();
    if (auto gui = GFramework::GUI::GUIManagerBase::instance())
        gui->HideGUI(GFramework::GUI::GUIName::GUI_EndGameV2Handler);
}
