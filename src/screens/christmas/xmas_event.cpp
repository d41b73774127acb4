/*
 * Shows the Christmas pass screen: free and premium cells, level flags, a fragment label and a
 * slider. Build makes the cells and flags once from the config rows; each Show then reads the
 * save, may open a ticket offer, and has pass_track plan the label's runs, which a routine plays
 * while Update moves the slider. Cells look after themselves: each checks the save every frame to
 * open when it may, and a claim goes through the user data service before anything on screen
 * changes. Saved levels are read through PassLevel, so one out of range cannot leave the pass.
 */
#include "screens/christmas/xmas_event.h"

#include "app/game_service.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/debug_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/shown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/christmas/xmas_ticket.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/find_service.h"

#include <algorithm>
#include <cctype>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Matches GUI_ProgressXmas::kLastLevel. The two have to stay equal, or the panel and this screen
// would end the pass at different levels.
constexpr int kLastLevel = 31;

UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

// Points at the live save data, not a copy, so what is read through it follows later changes. It
// is null when the data is not there.
const XmasEventInfo* Pass() {
    UserDataService* users = Users();
    return users ? &users->userData->xmas : nullptr;
}

bool Listed(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values, which a plain char can hold, so each byte goes
    // through unsigned char first. The result builds text keys: an id "Shark" gives
    // "ID_FISH_NAME_shark".
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void PressSound() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
}

void SetScale(const engine::Ref<engine::Image>& image, float scale) {
    if (image) image->GetObject().transform.localScale = {scale, scale, 1};
}

// A saved level read inside the pass's range.
int PassLevel(int saved) { return std::clamp(saved, 0, kLastLevel); }

}  // namespace

// ---- Cells ----

void GUI_ItemXmas::Bind(engine::Binder& bind) {
    bind.Field("FullImage", FullImage).Field("coinImage", coinImage).Field("TxtItemName", TxtItemName);
    bind.Field("content", content).Field("bgLock", bgLock).Field("btnLock", btnLock);
    bind.Field("btnClaim", btnClaim).Field("btnOwned", btnOwned);
    bind.Action("OnButtonClaimClicked", &GUI_ItemXmas::OnButtonClaimClicked);
}

// Copies the row's requirements into the cell's own fields, so the cell does not depend on the row
// afterwards. The lock and claim faces are not set here; Build does that through CheckButton.
void GUI_ItemXmas::Init(const std::string& id, const XmasEventRequire& CurrentValueRequire) {
    ID = id;
    mItemData = CurrentValueRequire;
    totalFragment = CurrentValueRequire.fragmentTotal;
    unlockType = CurrentValueRequire.UnlockBy;
    itemType = CurrentValueRequire.ItemType;
    bonusCoin = CurrentValueRequire.BonusCoin;
    bonusDiamond = CurrentValueRequire.BonusDiamond;
    useBuffCount = CurrentValueRequire.UseBuffCount;
    level = CurrentValueRequire.level;
    // The claim button answers to the cell's id, so each cell's Claim is its own.
    if (btnClaim) btnClaim->name = "claim_" + ID;
    // Comes last because it draws from the fields set above.
    ReloadObject();
}

// Puts picture, label, scale and buff flags back to a common start and then applies what the item
// type needs, so nothing from an earlier call shows through. Types without a scale of their own
// keep 1.
void GUI_ItemXmas::ReloadObject() {
    engine::SetShown(FullImage ? engine::Ref<engine::Object>(&FullImage->GetObject()) : engine::Ref<engine::Object>(), true);
    engine::SetShown(TxtItemName ? engine::Ref<engine::Object>(&TxtItemName->GetObject()) : engine::Ref<engine::Object>(),
                     true);
    SetScale(FullImage, 1);
    if (coinImage) coinImage->GetObject().SetActive(false);
    isDoubleFragment = isDoubleCoin = false;
    // Without a label the cell stops here, before the type is looked at: the picture stays as it
    // was and both buff flags stay false.
    if (!TxtItemName) {
        engine::LogDebug("Localize null !!!");
        return;
    }
    // An asset that is not found gives an empty name, and the picture already there is then kept.
    auto picture = [this](const std::string& sprite) {
        if (FullImage && !sprite.empty()) FullImage->SetSprite(sprite);
    };
    const auto tables = GameConfigManager::Instance();
    const FishAssetsConfig* assets = tables ? tables->FishAssetsConfig.get() : nullptr;
    auto item = [&](const char* name) {
        const ItemChrismasAsset* a = assets ? assets->FindItemAssetById(name) : nullptr;
        return a ? a->ItemImage : std::string();
    };
    switch (itemType) {
        case ItemType::None:
            // An empty cell hides its whole content. CheckItem runs every frame and leaves this
            // type out, or it would show the content again.
            if (content) content->SetActive(false);
            if (FullImage) FullImage->GetObject().SetActive(false);
            TxtItemName->GetObject().SetActive(false);
            break;
        case ItemType::Fish: {
            const FishAsset* a = assets ? assets->FindFishAssetById(ID) : nullptr;
            picture(a ? a->Img : std::string());
            SetScale(FullImage, 0.9f);
            TxtItemName->SetKey("ID_FISH_NAME_" + Lower(ID));
            break;
        }
        case ItemType::Blade: {
            const BladeAsset* a = assets ? assets->FindBladeAssetById(ID) : nullptr;
            picture(a ? a->Img : std::string());
            SetScale(FullImage, 0.9f);
            TxtItemName->SetKey("ID_BLADE_NAME_" + Lower(ID));
            break;
        }
        case ItemType::Trail: {
            const TrailAsset* a = assets ? assets->FindTrailAssetById(ID) : nullptr;
            picture(a ? a->Img : std::string());
            TxtItemName->SetKey("ID_TRAIL_NAME_" + Lower(ID));
            break;
        }
        case ItemType::Map: {
            const MapAsset* a = assets ? assets->FindMapAssetById(ID) : nullptr;
            picture(a ? a->Img : std::string());
            TxtItemName->SetKey("ID_GUI_MAP3_NAME");
            break;
        }
        case ItemType::Stocking:
            picture(item("stocking"));
            TxtItemName->SetKey("ID_TRAIL_NAME_giftbox");
            break;
        case ItemType::Coin:
            // Coins use their own image object in place of FullImage, so one is hidden as the
            // other is shown. The label gives the plain amount, such as "+500".
            if (FullImage) FullImage->GetObject().SetActive(false);
            if (coinImage) coinImage->GetObject().SetActive(true);
            TxtItemName->SetText("+" + std::to_string(bonusCoin));
            break;
        case ItemType::Diamond:
            picture(item("diamond"));
            SetScale(FullImage, 0.7f);
            TxtItemName->SetText("+" + std::to_string(bonusDiamond));
            break;
        case ItemType::Buff: {
            // The kind of buff is read from the id, and both flags are kept because the claim
            // reads them again for analytics. If an id held both parts, the fragment buff would
            // win here and there.
            isDoubleFragment = ID.find("x2_fragment") != std::string::npos;
            isDoubleCoin = ID.find("x2_coin") != std::string::npos;
            if (!isDoubleFragment && !isDoubleCoin) break;
            picture(item(isDoubleFragment ? "x2_fragment" : "x2_coin"));
            SetScale(FullImage, 1.2f);
            // Text keys are used for counts 1 to 3 only: a coin buff with 2 uses takes
            // "ID_GUI_DOUBLE_COIN_2". Any other count leaves the label's text as it was.
            if (useBuffCount >= 1 && useBuffCount <= 3)
                TxtItemName->SetKey(std::string(isDoubleFragment ? "ID_GUI_DOUBLE_FRAGMENT_" : "ID_GUI_DOUBLE_COIN_") +
                                    std::to_string(useBuffCount));
            break;
        }
        default: break;
    }
}

// Sets all faces in one call, so one left from an earlier state cannot stay on. The callers pass
// exactly one true: locked, claimable or owned.
void GUI_ItemXmas::SetFaces(bool locked, bool claimable, bool owned) {
    engine::SetShown(bgLock, locked);
    engine::SetShown(btnLock, locked);
    engine::SetShown(btnClaim, claimable);
    engine::SetShown(btnOwned, owned);
}

// Sets the cell's face from the save. A cell above the player's level is locked whatever the lists
// hold; at level 4, a cell of level 5 stays locked.
void GUI_ItemXmas::CheckButton() {
    UserDataService* users = Users();
    if (!users) return;
    const XmasEventInfo& xmas = users->userData->xmas;
    if (PassLevel(xmas.curLevel) < level) {
        SetFaces(true, false, false);
        return;
    }
    // A BuyAPIEvent cell is not marked here, because reaching its level is not enough; CheckItem
    // marks it once a ticket is held.
    if (unlockType != UnlockType::BuyAPIEvent && itemType != ItemType::None) users->MarkXmasCanUnlock(ID);
    if (Listed(xmas.listCanUnlockItem, ID)) SetFaces(false, true, false);
    // Tested after the claimable list so that it wins: an id found in both lists shows as owned.
    if (Listed(xmas.listUnlockedItem, ID)) SetFaces(false, false, true);
}

// Opens a reached cell when a ticket allows it, so a ticket bought while the screen is open takes
// effect without another Show. BuyAPIEvent cells open with either ticket, cells of type None only
// with the VIP one.
void GUI_ItemXmas::CheckItem() {
    if (itemType != ItemType::None) engine::SetShown(content, true);
    UserDataService* users = Users();
    if (!users) return;
    const XmasEventInfo& xmas = users->userData->xmas;
    if (PassLevel(xmas.curLevel) < level) return;
    bool opens = (unlockType == UnlockType::BuyAPIEvent && (xmas.isBuyTicket || xmas.isBuyTicketVip)) ||
                 (unlockType == UnlockType::None && xmas.isBuyTicketVip);
    // This runs every frame, so the list test keeps a cell already marked from being marked and
    // redrawn again.
    if (opens && !Listed(xmas.listCanUnlockItem, ID)) {
        users->MarkXmasCanUnlock(ID);
        SetFaces(false, !Listed(xmas.listUnlockedItem, ID), Listed(xmas.listUnlockedItem, ID));
    }
}

void GUI_ItemXmas::Update() { CheckItem(); }

// The service decides first whether the claim counts. A refusal ends here, so it changes no face,
// reports nothing to analytics and opens no reward screen.
void GUI_ItemXmas::OnButtonClaimClicked() {
    UserDataService* users = Users();
    if (!users) return;
    PressSound();
    // A second tap, or a tap on a cell not open yet, claims nothing.
    auto claim = users->ClaimXmasCell(ID, itemType, bonusCoin, bonusDiamond, useBuffCount);
    if (claim == UserDataService::XmasClaim::Refused) return;
    auto gui = GUIManagerBase::instance();
    AnalyticService* analytics = AnalyticService::Instance().Get();
    switch (itemType) {
        case ItemType::Fish:
        case ItemType::Blade:
        case ItemType::Trail:
            // The new item is noted as the last selected one before the home screen refreshes, so
            // that a refresh can already find it.
            if (itemType == ItemType::Fish) ChoseFish::LastSelectFishAssetID() = ID;
            if (itemType == ItemType::Blade) ChoseFish::LastSelectBladeAssetID() = ID;
            if (gui)
                if (auto* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
            if (analytics) analytics->ClaimRewardXmas(ID);
            break;
        case ItemType::Stocking:
            // The balance message goes out only for a plain Granted result, as a stocking's claim
            // can end in another way.
            if (claim == UserDataService::XmasClaim::Granted)
                MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
            if (analytics) analytics->ClaimRewardXmas("stocking");
            break;
        case ItemType::Coin:
            MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
            if (analytics) analytics->ClaimRewardXmas("coin");
            break;
        case ItemType::Diamond:
            MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
            if (analytics) analytics->ClaimRewardXmas("diamond");
            break;
        case ItemType::Buff:
            if (analytics && isDoubleFragment) analytics->ClaimRewardXmas("x2Fragment");
            else if (analytics && isDoubleCoin) analytics->ClaimRewardXmas("x2Coin");
            break;
        default: break;
    }
    // Shown as owned at once, since CheckButton is not called again after a claim.
    SetFaces(false, false, true);
    if (!gui) return;
    // The ticket screen is shown first and then looked up to be told what to display. If the
    // lookup finds none, the claim still stands.
    gui->ShowGUI(GUIName::GUI_XmasTicketHandler);
    if (auto* ticket = gui->GetGUI<XmasTicket>(GUIName::GUI_XmasTicketHandler)) ticket->ShowReward(*this);
}

void GUI_FragmentXmas::Bind(engine::Binder& bind) {
    bind.Field("fragmentText", fragmentText).Field("circleGreen", circleGreen);
}

void GUI_FragmentXmas::Update() {
    const XmasEventInfo* xmas = Pass();
    // Only ever turns the circle on. Reaching the total exactly is enough: a flag at 70 lights
    // with 70 fragments.
    if (xmas && xmas->fragmentTotal >= curFragment) engine::SetShown(circleGreen, true);
}

// ---- The screen ----

void XmasEvent::Bind(engine::Binder& bind) {
    bind.Field("freeItemParent", freeItemParent).Field("premiumItemParent", premiumItemParent);
    bind.Field("flaglevelParent", flaglevelParent).Field("curSlider", curSlider);
    bind.Field("fragmentTrackProgression", fragmentTrackProgression).Field("mask", mask);
    bind.Field("btnBuyTicket", btnBuyTicket).Field("btnBuyTicketVIP", btnBuyTicketVIP);
    // These two are bound as optional, and ShowLevel and ScrollToLevel do nothing without them.
    bind.Optional("levelText", levelText).Optional("trackScroll", trackScroll);
    bind.Action("OnClickClose", &XmasEvent::OnClickClose);
    bind.Action("OnClickBuyTicket", &XmasEvent::OnClickBuyTicket);
    bind.Action("OnClickBuySuperTicket", &XmasEvent::OnClickBuySuperTicket);
}

const std::vector<XmasEventItemData>& XmasEvent::ContentRows() {
    // The function returns a reference, so the empty list has to outlive the call; a local one
    // would be gone before the caller read it.
    static const std::vector<XmasEventItemData> none;
    auto tables = GameConfigManager::Instance();
    return tables && tables->FishDataConfig ? tables->FishDataConfig->XmasItemDatas : none;
}

// Keeps the premium rows in their table order, which the first and last row lookups in pass_track
// depend on.
std::vector<pass_track::LevelRow> XmasEvent::PremiumRows(const std::vector<XmasEventItemData>& rows) {
    std::vector<pass_track::LevelRow> out;
    for (const XmasEventItemData& row : rows) {
        if (row.TicketType != XmasItemType::Premium) continue;
        const XmasEventRequire& r = row.requireUnlock;
        // The values are matched to LevelRow's fields by position. Several are plain ints, so a
        // changed order there or here would mix them up without a compile error.
        out.push_back({r.level, r.fragmentUnlock, r.fragmentNextUnlock, r.fragmentTotal, r.valueOwned});
    }
    return out;
}

// Runs once for this screen object, guarded by built_. The rows are copied into listItem, and
// later showings plan from that copy.
void XmasEvent::Build() {
    built_ = true;
    timeRun = 1.2f;
    listItem = ContentRows();
    listGuiItem.clear();
    listFragmentTrack.clear();
    auto& library = engine::UiSystem::Get(GetEngine()).Library();
    for (const XmasEventItemData& row : listItem) {
        bool premium = row.TicketType == XmasItemType::Premium;
        engine::Object* parent = premium ? premiumItemParent.Get() : freeItemParent.Get();
        // A missing parent or a template that cannot be made skips this cell only; the remaining
        // rows are still built.
        engine::Object* made = parent ? library.InstantiateTemplate(premium ? premiumItem : freeItem, parent) : nullptr;
        if (auto* cell = made ? made->GetComponent<GUI_ItemXmas>() : nullptr) {
            made->name = "cell_" + row.Id;
            cell->Init(row.Id, row.requireUnlock);
            listGuiItem.emplace_back(cell);
        }
        // Flags come from the free rows alone, so a level with both a free and a premium row does
        // not get two.
        if (premium || !flaglevelParent) continue;
        engine::Object* flagObject = library.InstantiateTemplate(flagItem, flaglevelParent.Get());
        if (auto* flag = flagObject ? flagObject->GetComponent<GUI_FragmentXmas>() : nullptr) {
            // The flag shows the size of its own level but lights by the running total: with 50 to
            // unlock and a total of 70, it reads 50 and lights at 70.
            if (flag->fragmentText) flag->fragmentText->SetText(std::to_string(row.requireUnlock.fragmentUnlock));
            flag->curFragment = static_cast<float>(row.requireUnlock.fragmentTotal);
            listFragmentTrack.emplace_back(flag);
        }
    }
    if (curSlider) curSlider->SetValueWithoutNotify(0);
    curTime = 0;
    // The faces are set after all the cells exist, so every cell is judged in one pass over the
    // save.
    for (auto& cell : listGuiItem)
        if (cell) cell->CheckButton();
}

// Build has to come first, since the planning reads listItem. Resetting curTime replays the slider
// on each showing, and the mask is turned on again until that movement is over.
bool XmasEvent::Show(const GUIParams& parameters) {
    if (!built_) Build();
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
    curTime = 0;
    maskOff_ = false;
    if (mask)
        if (auto* m = mask->GetComponent<engine::RectMask>()) m->SetEnabled(true);
    UserDataService* users = Users();
    if (users) {
        const XmasEventInfo& xmas = users->userData->xmas;
        // The automatic offers never sell a ticket the player holds.
        if (!xmas.isFirstOfferSuperVip) {
            if (!xmas.isBuyTicketVip) OnClickBuySuperTicket();
        } else if (!isOfferTicket) {
            if (!xmas.isBuyTicket && !xmas.isBuyTicketVip) OnClickBuyTicket();
            // Set whether or not an offer was opened, so the ordinary ticket is considered once
            // for this screen object and not on each showing.
            isOfferTicket = true;
        }
        bool super = users->CheckPackagePurchared("com.velmor.superxmasticket");
        bool ticket = users->CheckPackagePurchared("com.velmor.christmasticket") ||
                      users->CheckPackagePurchared("com.velmor.discountxmasticket");
        // The super ticket hides both buy buttons; the ordinary one hides only its own, so the
        // super ticket can still be bought. Either of two packages counts as the ordinary ticket.
        engine::SetShown(btnBuyTicket, !ticket && !super);
        engine::SetShown(btnBuyTicketVIP, !super);
        if (xmas.isDoneProgression) {
            currentNumber = kDoneLabel;
            ShowTrackNumber(kDoneLabel);
            startValue = targetValue = kSliderEnd;
        }
        SetUpProgression();
        ShowLevel();
    }
    ScrollToLevel();
    return GUIBase::Show(parameters);
}

// Works out where the slider and the label start and end for this showing. The saved state is read
// and the runs are planned before the showing is recorded, because xmas refers to the live data
// and the plan needs the values from the last showing.
void XmasEvent::SetUpProgression() {
    UserDataService* users = Users();
    if (!users) return;
    const XmasEventInfo& xmas = users->userData->xmas;
    fragmentTotal = xmas.fragmentTotal;
    oldLevel = PassLevel(xmas.oldLevel);
    level = PassLevel(xmas.curLevel);
    levelDistance = level - oldLevel;
    trackProgression = xmas.fragmentTrackProgression;
    track = xmas.fragmentTrack;
    fragmentTrackOwned = xmas.fragmentTrackOwned;
    const std::vector<pass_track::LevelRow> rows = PremiumRows(listItem);
    listCheckLevel.clear();
    for (const auto& row : rows)
        if (row.level >= oldLevel && row.level <= level) listCheckLevel.push_back(row);
    itemCheckProgression.reset();
    itemNeedCheck.reset();
    // The row is copied, because the pointer leads into the local rows, which are gone when this
    // method returns.
    if (const auto* c = pass_track::LastOfLevel(rows, level)) itemCheckProgression = *c;
    itemNeedCheck = FindItemNeedCheck();
    // The slider starts from the saved place and moves to the one for the present total.
    startValue = xmas.CurrentValue;
    // A pass without a row for its level (level 0) stands at the slider's start.
    targetValue = pass_track::SliderTarget(rows, level, fragmentTotal);
    // The label counts only when the total differs from the one it last accounted for. Otherwise
    // it shows its saved end value and no routine starts.
    if (xmas.fragmentTrackTotal != fragmentTotal) {
        // Filled by position, four floats first, so the order has to follow the fields of
        // CountUpInput.
        pass_track::CountUpInput in{trackProgression, track, fragmentTotal, fragmentTrackOwned, oldLevel, level,
                                    isLastOneRound};
        pass_track::CountUp plan = pass_track::PlanCountUp(rows, in);
        isLastOneRound = plan.isLastOneRound;
        if (!plan.runs.empty()) {
            // The label is put on the first run's start at once, so it does not show an older
            // number before the routine takes over.
            track = plan.runs.front().trackAtStart;
            ShowTrackNumber(pass_track::RoundHalfEven(plan.runs.front().from));
            // The plan is moved into the routine, so all that is needed from it is read above and
            // it is not used afterwards.
            Start(&XmasEvent::RunProgressionTrack, std::move(plan));
        } else {
            ShowTrackNumber(pass_track::RoundHalfEven(track));
        }
    } else {
        engine::LogDebug("nothing");
        ShowTrackNumber(pass_track::RoundHalfEven(track));
    }
    // Records the label's position from before its runs. RunProgressionTrack stores the later
    // positions as each run ends.
    users->RecordXmasShowing(targetValue, fragmentTotal, PassLevel(xmas.curLevel), trackProgression, track);
}

std::optional<pass_track::LevelRow> XmasEvent::FindItemNeedCheck() const {
    UserDataService* users = Users();
    if (!users) return std::nullopt;
    const std::vector<pass_track::LevelRow> rows = PremiumRows(listItem);
    // Returns a copy of the row, since the vector it was found in ends with this call.
    if (const auto* row = pass_track::LastOfLevel(rows, PassLevel(users->userData->xmas.curLevel))) return *row;
    return std::nullopt;
}

// Takes the plan by value so that it lives inside the routine for as long as the runs last. After
// each run the new position is stored, so a stop midway loses only the run in progress.
engine::Routine XmasEvent::RunProgressionTrack(pass_track::CountUp plan) {
    for (const pass_track::LabelRun& run : plan.runs) {
        track = run.trackAtStart;
        co_await RunTrack(run.from, run.to, run.speed);
        trackProgression = run.trackProgressionAfter;
        UserDataService* users = Users();
        // A run that merely fills a passed level stores the position alone; a run that settles the
        // label also stores its end value.
        if (run.saveTrack) {
            track = run.trackAfter;
            if (users) users->SetXmasTrack(trackProgression, track);
        } else if (users) {
            users->SetXmasTrackProgression(trackProgression);
        }
    }
}

engine::Routine XmasEvent::RunTrack(float from, float to, float speed) {
    engine::LogDebug(" start {}", from);
    engine::LogDebug("end {}", to);
    float t = 0;
    while (t <= timeRun) {
        float value = from + std::clamp(t / timeRun, 0.0f, 1.0f) * (to - from);
        currentNumber = pass_track::RoundHalfEven(value);
        ShowTrackNumber(currentNumber);
        t += static_cast<float>(GetEngine().Time().unscaledDeltaTime) * speed;
        co_await engine::Wait::Frames(1);
    }
    // The last frame drawn in the loop usually falls a little short, so the end value is set once
    // more here.
    currentNumber = pass_track::RoundHalfEven(to);
    ShowTrackNumber(currentNumber);
}

void XmasEvent::ShowLevel() {
    UserDataService* users = Users();
    if (levelText && users) levelText->SetText(std::to_string(PassLevel(users->userData->xmas.curLevel)));
}

void XmasEvent::ShowTrackNumber(int number) {
    if (fragmentTrackProgression) fragmentTrackProgression->SetText(std::to_string(number));
}

// Called every frame. It moves newValue from startValue to targetValue over timeRun: from 2 to 6,
// after 0.3 s of 1.2, it stands at 3. Afterwards it keeps writing the same end value.
void XmasEvent::RunSlider() {
    if (!curSlider) return;
    if (curTime < timeRun) {
        curTime += static_cast<float>(GetEngine().Time().unscaledDeltaTime);
        newValue = startValue + (targetValue - startValue) * std::clamp(curTime / timeRun, 0.0f, 1.0f);
    } else if (!maskOff_ && mask) {
        // The flag makes the mask go off once per showing, without looking up the component on
        // each later frame.
        maskOff_ = true;
        if (auto* m = mask->GetComponent<engine::RectMask>()) m->SetEnabled(false);
    }
    curSlider->SetValueWithoutNotify(std::clamp(newValue / kSliderEnd, 0.0f, 1.0f));
}

void XmasEvent::ScrollToLevel() {
    if (!trackScroll) return;
    // The current level's cells in view, a little in from the left.
    UserDataService* users = Users();
    int shown = users ? PassLevel(users->userData->xmas.curLevel) : 0;
    // Levels up to 2 sit at the left end and levels from 28 at the right end; level 15 gives 13 /
    // 26, the middle. Without user data the level counts as 0.
    trackScroll->SetHorizontalNormalizedPosition(std::clamp((static_cast<float>(shown) - 2.0f) / 26.0f, 0.0f, 1.0f));
}

void XmasEvent::Update() {
    GUIBase::Update();
    RunSlider();
}

// Once the screen is fully shown the faces are read from the save again, and whatever the showing
// recorded or the cells marked is then saved.
void XmasEvent::OnEndShowing() {
    for (auto& cell : listGuiItem)
        if (cell) cell->CheckButton();
    if (UserDataService* users = Users()) users->Save(true);
}

// The counterpart of hiding the banner in Show; without it the banner would stay hidden after the
// screen closes.
void XmasEvent::OnBeginHidding() {
    if (auto ads = AdsManager::instance()) ads->ShowBannerAds();
}

void XmasEvent::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    // Saves what was claimed or counted while the screen was open.
    if (UserDataService* users = Users()) users->Save(true);
}

void XmasEvent::OnClickClose() {
    PressSound();
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    // Opened through the popup queue, it hands the queue on, so no popup waits
    // behind it for good.
    const auto& shown = gui->popupQueueShowed;
    if (std::find(shown.begin(), shown.end(), GUIName::GUI_XmasEventHandler) != shown.end())
        gui->HideGUIQueue(GUIName::GUI_XmasEventHandler);
    else
        gui->HideGUI(GUIName::GUI_XmasEventHandler);
}

// Besides the button, Show calls this for the automatic offer, so a change here affects both. The
// false passed to ShowOffer asks for the ordinary ticket.
void XmasEvent::OnClickBuyTicket() {
    PressSound();
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->ShowGUI(GUIName::GUI_XmasTicketHandler);
    if (auto* ticket = gui->GetGUI<XmasTicket>(GUIName::GUI_XmasTicketHandler)) ticket->ShowOffer(false);
}

// As with the ordinary ticket, both the button and Show lead here; true asks for the super ticket.
void XmasEvent::OnClickBuySuperTicket() {
    PressSound();
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    gui->ShowGUI(GUIName::GUI_XmasTicketHandler);
    if (auto* ticket = gui->GetGUI<XmasTicket>(GUIName::GUI_XmasTicketHandler)) ticket->ShowOffer(true);
}
