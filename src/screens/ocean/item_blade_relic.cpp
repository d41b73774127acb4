/*
 * Decides which blade a cell of the relic map shows and which button it offers, then handles Try,
 * Use and Buy. The cells share one MapRelicMessage: each takes a blade in SetState and adds it to
 * listBladeArray, so later cells pass over it. SetState therefore depends on the order of the
 * cells, starting with index 0, the chosen one. After a click, CheckChoosed turns the formerly
 * chosen cell back into an ordinary one, and the message's state switches between Owned and Trial.
 */
#include "screens/ocean/item_blade_relic.h"

#include "app/game_service.h"
#include "services/find_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "save/user_data_service.h"
#include "screens/ocean/map_relic_message.h"
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <array>
#include <utility>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

constexpr const char* kVideoPlacement = "LegendWeapon_Trial";

// Links a blade id to its store product. For a blade without a row ProductOf gives an empty
// string, and SetProductId then leaves productId as it was.
const std::array<std::pair<const char*, const char*>, 10> kProducts{{
    {"frostbite", IAPManager::FrostbiteBlade},
    {"enginesword", IAPManager::EngineSword},
    {"riven", IAPManager::RivenBladeMinigame},
    {"plasma", IAPManager::PlasmaBladeMinigame},
    {"dragonblade", IAPManager::DragonBladeDiscount},
    {"enchanted", IAPManager::EnchantedBlade},
    {"cinder", IAPManager::CinderBlade},
    {"demon", IAPManager::DemonBladeMinigame},
    {"mjolnir", IAPManager::MjolnirBladeMinigame},
    {"moonsickle", IAPManager::MoonsickleBlade},
}};

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void SetShown(engine::Ref<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void ButtonSound() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
}

}  // namespace

// The element's name serves as the blade id that ShowPicture and SetProductId compare.
void BladeRelicID::Bind(engine::Binder&) { id = GetObject().name; }

void ItemBladeRelic::Bind(engine::Binder& bind) {
    bind.Field("btnBuy", btnBuy).Field("btnTry", btnTry).Field("btnUse", btnUse).Field("btnChoosed", btnChoosed);
    engine::Ref<engine::Object> blades;
    bind.Field("blades", blades);
    // The children's order matters: Default picks a picture by its position in this list.
    if (blades)
        for (const auto& child : blades->Children()) bladeRenderList.emplace_back(child.get());
    bind.Action("OnclickBuy", &ItemBladeRelic::OnclickBuy);
    bind.Action("OnClickTry", &ItemBladeRelic::OnClickTry);
    bind.Action("OnClickUse", &ItemBladeRelic::OnClickUse);
}

std::string ItemBladeRelic::ProductOf(const std::string& bladeId) {
    for (const auto& [blade, product] : kProducts)
        if (bladeId == blade) return product;
    return {};
}

void ItemBladeRelic::ShowButtons(bool buy, bool tryIt, bool use, bool chosen) {
    SetShown(btnBuy, buy);
    SetShown(btnTry, tryIt);
    SetShown(btnUse, use);
    SetShown(btnChoosed, chosen);
}

// The first active button in this order wins, so a cell with both Try and Buy on answers "try".
std::string ItemBladeRelic::ShownButton() const {
    if (btnChoosed && btnChoosed->ActiveSelf()) return "chosen";
    if (btnUse && btnUse->ActiveSelf()) return "use";
    if (btnTry && btnTry->ActiveSelf()) return "try";
    if (btnBuy && btnBuy->ActiveSelf()) return "buy";
    return {};
}

// Pictures without a BladeRelicID are hidden too, and an id that matches none leaves the cell
// without a picture.
void ItemBladeRelic::ShowPicture(const std::string& bladeId) {
    for (auto& picture : bladeRenderList) {
        if (!picture) continue;
        auto* tag = picture->GetComponent<BladeRelicID>();
        picture->SetActive(tag && tag->id == bladeId);
    }
}

// Adds to the shared list without looking for duplicates; TakeGeneral makes that test before it
// calls.
void ItemBladeRelic::Take(const std::string& bladeId, bool owned) {
    id = bladeId;
    isOwned = owned;
    if (message) message->listBladeArray.push_back(bladeId);
}

// Needs the message and the save, which CheckBlade has already tested. The order is owned blades,
// the blade on trial, one untried blade, then the rest. Say riven is owned and placed, plasma is
// on trial with 2 matches left, and demon is untried: the next cell takes plasma, the one after it
// demon. A cell that finds everything placed keeps its id unchanged.
void ItemBladeRelic::TakeGeneral() {
    MapRelicMessage& m = *message;
    const MapRelicData& relic = Users()->userData->Relic;
    auto placed = [&](const std::string& b) { return Holds(m.listBladeArray, b); };
    for (const std::string& b : m.listBladeLegendOwned)
        if (!placed(b)) return Take(b, true);
    if (m.listBladeLegendNotOwned.empty()) return;
    if (!relic.bladeTryId.empty() && relic.TryMatchCount > 0 && Holds(m.listBladeLegendNotOwned, relic.bladeTryId) &&
        !placed(relic.bladeTryId)) {
        // Remembered so that SetState can give this cell Use instead of Try or Buy.
        m.IDTryingItem = relic.bladeTryId;
        return Take(relic.bladeTryId, false);
    }
    // Once one cell has set IDTryItem, later cells skip this search and take the remaining blades
    // in list order.
    if (m.IDTryItem.empty())
        for (const std::string& b : m.listBladeLegendNotOwned)
            if (!placed(b) && !Holds(relic.listBladeTried, b)) {
                m.IDTryItem = b;
                return Take(b, false);
            }
    for (const std::string& b : m.listBladeLegendNotOwned)
        if (!placed(b)) return Take(b, false);
}

void ItemBladeRelic::CheckBlade() {
    UserDataService* users = Users();
    if (!message || !users) return;
    const UserData& doc = *users->userData;
    const MapRelicData& relic = doc.Relic;
    MapRelicMessage& m = *message;
    if (index == 0) {
        // The first cell prefers the selected blade if it is an owned legend, then a trial with
        // matches left, then an owned blade last played. If none fits, it falls through to the
        // general order.
        if (Holds(m.listBladeLegendOwned, doc.BladeIdSelected)) return Take(doc.BladeIdSelected, true);
        if (relic.bladeIdPlayInGame == relic.bladeTryId && relic.TryMatchCount > 0) return Take(relic.bladeTryId, false);
        if (Holds(m.listBladeLegendOwned, relic.bladeIdPlayInGame)) return Take(relic.bladeIdPlayInGame, true);
    } else if (index == 9) {
        // The tenth cell prefers the blade already tried, unless an earlier cell shows it; in that
        // case the general order decides.
        if (relic.isHasTriedLegendWeapon && !Holds(m.listBladeArray, relic.bladeTriedId))
            return Take(relic.bladeTriedId, false);
    }
    TakeGeneral();
}

// The look when there is neither an owned legend weapon nor a trial match: the cell at index 3
// shows the fourth picture with Buy. No blade goes into the shared list.
void ItemBladeRelic::Default() {
    for (std::size_t i = 0; i < bladeRenderList.size(); ++i)
        if (bladeRenderList[i]) bladeRenderList[i]->SetActive(static_cast<int>(i) == index);
    ShowButtons(true, false, false, false);
}

void ItemBladeRelic::SetState() {
    UserDataService* users = Users();
    if (!message || !users) return;
    const UserData& doc = *users->userData;
    const MapRelicData& relic = doc.Relic;
    MapRelicMessage& m = *message;
    if (!m.isOwnedLegendWeapon && relic.TryMatchCount == 0) {
        Default();
        isChoosed = false;
    } else if (m.isOwnedLegendWeapon || relic.isTryLegendWeapon) {
        CheckBlade();
        ShowPicture(id);
        if (index == 0) {
            ShowButtons(false, false, false, true);
            isChoosed = true;
            // The first cell's blade decides the state of the whole screen: Owned if it is in the
            // owned list, otherwise Trial.
            m.SwitchState(Holds(m.listBladeLegendOwned, id) ? MapRelicMessage::Owned : MapRelicMessage::Trial);
        } else if (isOwned) {
            ShowButtons(false, false, true, false);
            isChoosed = false;
        } else if (!m.IDTryingItem.empty() && m.IDTryingItem == id && id != relic.bladeTriedId) {
            // The blade on trial can be picked again without another video, unless it is also
            // recorded as bladeTriedId.
            ShowButtons(false, false, true, false);
            isChoosed = false;
        } else if (m.isTryItem) {
            ShowButtons(true, false, false, false);
            isChoosed = false;
        } else {
            ShowButtons(false, true, false, false);
            isChoosed = false;
            // One Try is offered per message. If three cells in a row reach these last two
            // branches, the first gets Try and the other two get Buy.
            m.isTryItem = true;
            isBladeUseTotry = true;
        }
    }
    // Needed after each branch: Default sets no id, so there the id comes from the visible
    // picture.
    SetProductId();
}

void ItemBladeRelic::SetProductId() {
    // ActiveSelf ignores hidden parents, so this works before the screen itself is visible.
    for (auto& picture : bladeRenderList)
        if (picture && picture->ActiveSelf())
            if (auto* tag = picture->GetComponent<BladeRelicID>()) {
                id = tag->id;
                break;
            }
    if (std::string product = ProductOf(id); !product.empty()) productId = product;
}

// Takes the chosen mark from the other cells and gives them back a fitting button. This cell, and
// any cell with the same id, is passed over, so it may run before or after BecomeChosen.
void ItemBladeRelic::CheckChoosed() {
    if (!message) return;
    UserDataService* users = Users();
    // The trial id is read at this moment. OnTryVideo starts its trial first, so the old cell is
    // judged by the save as it stands after that.
    const std::string tryId = users ? users->userData->Relic.bladeTryId : std::string();
    MapRelicMessage& m = *message;
    for (auto& ref : m.cells) {
        ItemBladeRelic* other = ref.Get();
        if (!other || other == this || other->id == id || !other->isChoosed) continue;
        other->isChoosed = false;
        // An owned blade gets Use back. One not owned gets Use while it is the trial blade and Buy
        // otherwise.
        if (Holds(m.listBladeLegendOwned, other->id)) SetShown(other->btnUse, true);
        else if (Holds(m.listBladeLegendNotOwned, other->id)) {
            const bool trial = other->id == tryId;
            SetShown(other->btnUse, trial);
            SetShown(other->btnBuy, !trial);
        }
        // Try returns if this cell had the offer and has not used it up.
        SetShown(other->btnTry, other->isBladeUseTotry);
        SetShown(other->btnChoosed, false);
    }
}

void ItemBladeRelic::BecomeChosen() {
    ShowButtons(false, false, false, true);
    isChoosed = true;
}

void ItemBladeRelic::OnClickTry() {
    ButtonSound();
    auto ads = AdsManager::instance();
    if (!ads || id.empty()) return;
    ads->ShowRewardVideoAds(kVideoPlacement,
                            AdsManager::RewardedDone(this, [this](bool ok, const std::string&) { OnTryVideo(ok); }));
}

void ItemBladeRelic::OnTryVideo(bool success) {
    UserDataService* users = Users();
    // An unfinished video and a missing save end alike: the warning shows, no trial starts and the
    // cell keeps its buttons.
    if (!success || !users) {
        AdsManager::ShowNoAdWarning();
        return;
    }
    users->StartRelicCellTrial(id);
    CheckChoosed();
    BecomeChosen();
    // The offer is spent; if this stayed set, CheckChoosed would bring Try back as soon as another
    // cell was chosen.
    isBladeUseTotry = false;
    if (message) message->SwitchState(MapRelicMessage::Trial);
}

void ItemBladeRelic::OnClickUse() {
    ButtonSound();
    UserDataService* users = Users();
    if (!users || !message || id.empty()) return;
    CheckChoosed();
    // A blade not owned goes on as a trial while matches are left; anything else becomes the
    // selected blade.
    if (Holds(message->listBladeLegendNotOwned, id) && users->userData->Relic.TryMatchCount > 0) {
        users->ChooseRelicTrialBlade(id);
        message->SwitchState(MapRelicMessage::Trial);
    } else {
        users->SelectBlade(id);
        message->SwitchState(MapRelicMessage::Owned);
    }
    BecomeChosen();
}

void ItemBladeRelic::OnclickBuy() {
    ButtonSound();
    auto iap = IAPManager::instance();
    if (buying_ || !iap) return;
    // A cell shown in the look without legend weapon sets its product at the showing.
    if (productId.empty()) SetProductId();
    // A blade without a product ends here, before the flag and the loading view go up.
    if (productId.empty()) return;
    // The flag and the loading view stay up until the store answers, and both answers have to undo
    // both.
    buying_ = true;
    auto gui = GUIManagerBase::instance();
    if (gui) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    iap->BuyProductID(productId,
                      IAPManager::Success(this,
                                          [this](const std::string&) {
                                              if (auto g = GUIManagerBase::instance()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
                                              buying_ = false;
                                              OnBought();
                                          }),
                      IAPManager::Failure(this, [this](const std::string&, const std::string&) {
                          if (auto g = GUIManagerBase::instance()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
                          buying_ = false;
                      }));
}

void ItemBladeRelic::OnBought() {
    UserDataService* users = Users();
    if (!users) return;
    BecomeChosen();
    users->SelectBlade(id);
    isOwned = true;
    CheckChoosed();
    if (!message) return;
    MapRelicMessage& m = *message;
    m.SwitchState(MapRelicMessage::Owned);
    // Moves the blade to the owned list, so that when another cell is chosen later, CheckChoosed
    // gives this one Use rather than Buy. The test before adding keeps the list free of
    // duplicates.
    m.listBladeLegendNotOwned.erase(std::remove(m.listBladeLegendNotOwned.begin(), m.listBladeLegendNotOwned.end(), id),
                                    m.listBladeLegendNotOwned.end());
    if (!Holds(m.listBladeLegendOwned, id)) m.listBladeLegendOwned.push_back(id);
    // Sent last, when the save and the shared lists already show the purchase.
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));
}
