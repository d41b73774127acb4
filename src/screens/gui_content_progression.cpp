// The road bar: its start, the end of the head payment, the offer of the reached
// reward, the move to the next step and the clean-up on hide.
#include "screens/gui_content_progression.h"
#include "minigames/offer_play_mini_game.h"  // layering: the road bar offers the reached mini game

#include "app/audio/audio_controller.h"
#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/object_templates.h"
#include "engine/animation/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "fish/player_controller.h"
#include "framework/bus/message_bus.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/ui/hud_match.h"  // layering: the match's interface for what it shows after a match
#include "progression/progression_map_event_manager.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_service.h"
#include "screens/end_game_v2.h"
#include "screens/offer_progression_popup.h"
#include "screens/result_ocean_calls.h"
#include "services/ads/ads_manager.h"
#include "services/find_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Null unless both the service and its document exist, so a caller tests one pointer and may then
// use userData directly.
UserDataService* Users() {
    auto users = UserDataService::instance();
    return users && users->userData ? users.Get() : nullptr;
}

ProgressionMapManager* Road() {
    auto road = ProgressionMapManager::instance();
    return road ? road.Get() : nullptr;
}

ProgressionMapEventManager* EventRoads() {
    auto roads = ProgressionMapEventManager::instance();
    return roads ? roads.Get() : nullptr;
}

bool OceanActive() {
    UserDataService* users = Users();
    return users && users->userData->IsActiveMapOcean;
}

// The map button shows once the road has opened the ocean map, and only while the
// map is in the build, so it never leads nowhere.
bool MapButtonShown() { return OceanActive() && ResultOcean::InBuild(); }

// The main road's step as the document holds it, in the form the event roads keep theirs.
ProgressionUserInfo MainRoadInfo(const UserData& doc) {
    // This is a copy: a later change of the document does not reach it, so whoever needs the new
    // state has to build it again.
    ProgressionUserInfo info;
    info.LastFragmentProgression = doc.LastFragmentProgression;
    info.CurrentFragmentProgression = doc.CurrentFragmentProgression;
    info.CurrentIDProgression = doc.CurrentIDProgression;
    info.CurrentIndexProgression = doc.CurrentIndexProgression;
    info.CurrentCoinPlusProgression = doc.CurrentCoinPlusProgression;
    info.CurrentTypeProgression = doc.CurrentTypeProgression;
    info.TargetFragmentProgression = doc.TargetFragmentProgression;
    info.CurrentCoinProgression = doc.CurrentCoinProgression;
    info.IsFillterProgression = doc.IsFillterProgression;
    return info;
}

}  // namespace

void GUI_ContentProgression::Bind(engine::Binder& bind) {
    bind.Field("FishHeadContent", FishHeadContent).Field("rewardGo", rewardGo).Field("retryGo", retryGo);
    bind.Optional("Panel", Panel);
    bind.Field("mapButton", mapButton).Field("sliderProgress", sliderProgress).Field("txtProgress", txtProgress);
    bind.Field("txtNumberHeadDouble", txtNumberHeadDouble).Field("NoProgress", NoProgress);
    bind.Field("TitleProgress", TitleProgress).Field("coinPlusText", coinPlusText);
    bind.Field("coinProgressionText", coinProgressionText).Field("numberKilled", numberKilled);
    bind.Field("numberCurRanking", numberCurRanking).Field("totalcoinPlusText", totalcoinPlusText);
    bind.Field("imgCurrentProgress", imgCurrentProgress).Field("imgNextProgress", imgNextProgress);
    bind.Field("iconFragment", iconFragment).Field("iconFragment2", iconFragment2);
    bind.Field("bgLegend", bgLegend).Field("tagLegend", tagLegend).Field("bgRare", bgRare).Field("tagRare", tagRare);
    bind.Field("PosClone", PosClone).Field("posHeadCollected", posHeadCollected);
    bind.Field("img_Coin", img_Coin).Field("coinPos", coinPos).Optional("lockIcon", lockIcon);
    // The names count up from MiniFish0 and the first one missing ends the list, so a view numbers
    // them without a gap: with 0, 1 and 3 present, only the first two are taken.
    for (int i = 0;; ++i) {
        engine::Ref<engine::Image> mini;
        bind.Optional("MiniFish" + std::to_string(i), mini);
        if (!mini) break;
        ListMiniFish.push_back(mini);
    }
    bind.Action("OnClickDoubleReward", &GUI_ContentProgression::OnClickDoubleReward);
    bind.Action("OnMapOceanClicked", &GUI_ContentProgression::OnClickMapOcean);
    bind.Action("OnClickPlayAgain", &GUI_ContentProgression::OnClickRetry);
    // The bar's Retry starts locked: only the end of a fill unlocks it.
    if (retryGo)
        if (auto* b = retryGo->GetComponent<engine::Button>()) b->interactable = false;
    if (PosClone) PosClone->transform.localScale = {100, 100, 100};
}

// The search starts above the bar's own object and stops at the nearest EndGameV2; under any other
// screen the click does nothing.
void GUI_ContentProgression::OnClickRetry() {
    // The screen decides what Retry does; the bar only holds one of its buttons.
    for (engine::Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* screen = o->GetComponent<EndGameV2>()) {
            screen->OnClickPlayAgain();
            return;
        }
}

void GUI_ContentProgression::EnsureBurst() {
    // The landing burst is a world effect, so it hangs under the landing point.
    if (!posHeadCollected || particleHeadCollected) return;
    // Reached while no burst is held; a later showing finds particleHeadCollected set and returns
    // above instead of adding a second one.
    engine::Engine& e = GetEngine();
    if (engine::Object* burst =
            engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, "resultHeadBurst", posHeadCollected.Get()))
        particleHeadCollected = burst->GetComponentInChildren<engine::ParticleSystem>(true);
}

MapEvent GUI_ContentProgression::RoadEvent() const {
    // A showing that never looked at the road (a tutorial match) counts as the main road.
    return currentMap ? currentMap->ShopData.MapEvent : MapEvent::Default;
}

// Clears what the last showing left, fills in the match's figures, and then either looks at the
// road or hides the bar and calls the screen back at once. The flags have to be cleared before
// CheckProgressData: with finished_ still set, OnCompleteAnimHead would return early and leave the
// buttons locked, and with callbackRan_ still set the screen would not be called back.
void GUI_ContentProgression::Init(engine::Callback<> onFinishCollectHead) {
    EnsureBurst();
    // Each showing looks at the road afresh; one without the bar has none.
    currentMap.reset();
    finished_ = false;
    callbackRan_ = false;
    offerPending_ = false;
    landed_ = 0;
    sliding_ = false;
    SetShown(mapButton, MapButtonShown());
    HudMatch& match = HudMatch::Current();
    player = match.ResultPlayer();
    if (PlayerController* p = player.Get()) {
        int heads = static_cast<int>(p->listHeadInOrder.size());
        if (numberKilled) numberKilled->SetText(std::to_string(heads));
        int place = match.PlayerRanking();
        // A place of zero or less means there is no ranking to show, so the label gets a dash.
        if (numberCurRanking) numberCurRanking->SetText(place > 0 ? std::to_string(place) : "-");
        int coins = p->GetCoinCollect();
        if (totalcoinPlusText) totalcoinPlusText->SetText("+" + std::to_string(coins));
        if (coins > 0) {
            if (auto audio = AudioController::instance()) audio->PlaySFX("IncreaseCoin");
            MovingCoinIMG();
        }
        SetUpResultFish();
        // The size of a later double prize is fixed here, from the heads in listHeadInOrder.
        doubleFragmentCount = heads;
        // True means that no second payment is on offer, which hides its button.
        // RunAnimProgression decides this again with the step's target when the road still has a
        // step to fill.
        isDoubleReward = p->listFishHeadCollected.empty();
    } else {
        if (numberKilled) numberKilled->SetText("0");
        if (numberCurRanking) numberCurRanking->SetText("-");
        if (totalcoinPlusText) totalcoinPlusText->SetText("+0");
        doubleFragmentCount = 0;
        isDoubleReward = true;
    }
    // One continuation, however often the screen opens.
    OnFinishAnimCollectHead = std::move(onFinishCollectHead);
    GameService* game = FindService<GameService>();
    // A running tutorial session (zero or above), an unfinished tutorial or a missing game service
    // all mean that there is no payment to replay.
    bool payment = game && game->IsFinishTutorial() && game->TutorialSession() < 0;
    if (payment) {
        // The continuation must be stored by now, because a finished road runs it before this call
        // returns.
        CheckProgressData();
    } else {
        SetShown(FishHeadContent, false);
        OnCompleteHeadless();
    }
    // Comes last because RunAnimProgression may have changed isDoubleReward on the way.
    RefreshDoubleReward();
}

void GUI_ContentProgression::OnCompleteHeadless() {
    if (callbackRan_) return;
    // Set before the call, so a continuation that leads back here does not run a second time.
    callbackRan_ = true;
    if (OnFinishAnimCollectHead) OnFinishAnimCollectHead();
}

// Finds the match's map first, since IsMainRoad and RoadEvent read currentMap and everything below
// depends on them. A map that is not in the config leaves currentMap empty, and the match then
// counts for the main road. A finished road hides the bar and goes straight to the continuation;
// otherwise the fill starts.
void GUI_ContentProgression::CheckProgressData() {
    currentMap.reset();
    GameService* game = FindService<GameService>();
    auto config = GameConfigManager::instance();
    if (game && config && config->FishDataConfig)
        if (const MapData* map = config->FishDataConfig->GetMapById(game->CurrentSession.MapId)) currentMap = *map;
    bool finished = false;
    if (IsMainRoad()) {
        ProgressionMapManager* road = Road();
        // A missing manager counts as finished, so the screen goes on without a bar instead of
        // waiting for a fill.
        finished = !road || road->isFinishProgressMap;
    } else {
        ProgressionMapEventManager* roads = EventRoads();
        UserDataService* users = Users();
        MapEvent e = RoadEvent();
        // The order of the tests matters: the null checks guard the lookups after them. An event
        // without a progress entry is treated like a finished one, as there is nothing to fill.
        finished = !roads || !users || !users->userData->ListCurrentProgressionData.ContainsKey(e) ||
                   std::find(roads->ListProgressMapFinished.begin(), roads->ListProgressMapFinished.end(), e) !=
                       roads->ListProgressMapFinished.end();
    }
    UpdateProgressionUserInfo();
    if (finished) {
        SetShown(FishHeadContent, false);
        OnCompleteHeadless();
        return;
    }
    // Shown again explicitly, because an earlier showing may have hidden it.
    SetShown(FishHeadContent, true);
    RunAnimProgression();
}

// Takes a fresh copy of the step from the document, from the main road's fields or the event's
// entry. Without a document or an entry the previous values stay. Call it after a payment, or the
// bar keeps counting from the old numbers.
void GUI_ContentProgression::UpdateProgressionUserInfo() {
    UserDataService* users = Users();
    if (!users) return;
    const UserData& doc = *users->userData;
    if (!IsMainRoad()) {
        if (doc.ListCurrentProgressionData.ContainsKey(RoadEvent()))
            currentProgressInfo = doc.ListCurrentProgressionData.GetData(RoadEvent());
        return;
    }
    currentProgressInfo = MainRoadInfo(doc);
}

// Sets the bar to the count before the payment and starts the head flight towards the count after
// it. Both numbers come from currentProgressInfo, so UpdateProgressionUserInfo has to run first.
void GUI_ContentProgression::RunAnimProgression() {
    isFinishAnimEndgame = false;
    LastFragmentCount = currentProgressInfo.LastFragmentProgression;
    fishHeadRequire = currentProgressInfo.TargetFragmentProgression;
    TotalFragmentCollected = currentProgressInfo.CurrentFragmentProgression;
    ShowCurrentForm(currentProgressInfo);
    bool noHeads = !player || player->listHeadInOrder.empty();
    // A second payment makes sense only if there are heads to pay and the step still has room.
    // With a target of 20, a count of 20 after this match withdraws the offer, while 15 keeps it
    // as long as the match brought heads.
    isDoubleReward = noHeads || TotalFragmentCollected >= fishHeadRequire;
    ShowCount(LastFragmentCount);
    if (txtNumberHeadDouble) txtNumberHeadDouble->SetText("+0");
    // The index starts at zero and the label at one, so index 0 reads as step 1.
    if (NoProgress) NoProgress->SetText(std::to_string(currentProgressInfo.CurrentIndexProgression + 1));
    SetRewardButtonInteractable(false);
    // A flight left from an earlier showing is stopped first, so two never fill the same bar.
    // flying_ is raised before the start and not after it, so an end reached during the start
    // would not be overwritten.
    Stop(headFlight_);
    flying_ = true;
    headFlight_ = Start(&GUI_ContentProgression::ICollectFishHead);
}

void GUI_ContentProgression::ShowCount(int count) {
    // The count is held between zero and the target: 23 of 20 reads "20/20" with a full slider.
    // Without a positive target there is no upper limit and the slider stays at 0, which avoids
    // both a division by zero and a clamp whose upper bound lies below its lower one.
    int shown = fishHeadRequire > 0 ? std::clamp(count, 0, fishHeadRequire) : std::max(count, 0);
    if (sliderProgress)
        sliderProgress->SetValueWithoutNotify(fishHeadRequire > 0 ? static_cast<float>(shown) / fishHeadRequire : 0.f);
    if (txtProgress) txtProgress->SetText(fmt::format("{0}/{1}", shown, fishHeadRequire));
}

// Ends the fill: settles the count, handles a reached step, unlocks the buttons and calls the
// screen back. finished_ lets this run once a showing, since a second run would pay the coin bonus
// again. The same flag opens the way for OnClickDoubleReward, which does nothing before it is set.
void GUI_ContentProgression::OnCompleteAnimHead() {
    if (finished_) return;
    finished_ = true;
    flying_ = false;
    LastFragmentCount = currentProgressInfo.CurrentFragmentProgression;
    ShowCount(LastFragmentCount);
    int heads = player ? static_cast<int>(player->listHeadInOrder.size()) : 0;
    if (txtNumberHeadDouble) txtNumberHeadDouble->SetText("+" + std::to_string(heads));
    // The step counts as reached when the two numbers are equal: 20 of 20 goes in here, 19 of 20
    // goes straight on to the buttons.
    if (LastFragmentCount == fishHeadRequire) {
        // The step's own coin bonus, paid here once: the double prize never pays it.
        UserDataService* users = Users();
        ProgressionMapManager* road = Road();
        const ProgressUnlockItem* item = road ? road->CurrentProgressItem() : nullptr;
        // The item is read before ReachedMapStep or ShowOfferItem refreshes the road, because the
        // refresh may change which item is current. The message follows the payment, so a listener
        // that reads the balance finds the new one.
        if (users && item && item->coinPlus >= 1) {
            users->PlusCoinBalance(item->coinPlus);
            MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
        }
        if (isSkipOffer()) {
            ReachedMapStep(true);
        } else {
            ShowOfferItem();
            ShowTutorialMinigame();
            CheckAndShowOtherPopup(false);
        }
    }
    SetButtonsInteractable(true);
    RefreshDoubleReward();
    // Comes after the offers and the unlocking, so the screen's continuation finds the bar in its
    // final state.
    OnCompleteHeadless();
}

// True for a map step whose shop record is marked to skip the reward. A map that the config does
// not hold gives false, and the step then takes the ordinary offer.
bool GUI_ContentProgression::isSkipOffer() const {
    if (currentProgressInfo.CurrentTypeProgression != ProgressionMapManager::mapType) return false;
    auto config = GameConfigManager::instance();
    const MapData* map =
        config && config->FishDataConfig ? config->FishDataConfig->GetMapById(currentProgressInfo.CurrentIDProgression)
                                         : nullptr;
    return map && map->ShopData.UnlockType == MapUnlockType::ProgressionSkipReward;
}

// Handles a map step that has no offer. The map button is set again because the ocean map may have
// become active since Init. The tutorial opens as long as it is not finished, and the road is
// refreshed in either case; fromHeads affects the log line alone.
void GUI_ContentProgression::ReachedMapStep(bool fromHeads) {
    if (!fromHeads) engine::Log::Error("Finish anim, call Tutorial Map Here, and Here");
    SetShown(mapButton, MapButtonShown());
    if (OceanActive() && !ResultOcean::IsFinishTutorial()) OpenOceanMapTutorial();
    if (ProgressionMapManager* road = Road()) road->RefreshProgressStatus(true, true);
}

void GUI_ContentProgression::OpenOceanMapTutorial() {
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
    // Runs before the map opens, so that a pack popup does not stay up with it.
    CheckAndShowOtherPopup(true);
    // By the screen the bar sits on, so the map's tutorial points at that screen's
    // buttons: every way to a map step (heads, double prize, companions) comes here.
    ResultOcean::Open(ResultOcean::ResultScreenPlacement());
}

void GUI_ContentProgression::ShowOfferItem() {
    // currentProgressInfo is a copy and does not follow this refresh, so the offer below still
    // describes the step just reached, even if the document has moved on.
    if (ProgressionMapManager* road = Road()) road->RefreshProgressStatus(true, true);
    if (UserDataService* users = Users())
        engine::LogDebug(" level = {}", users->userData->CurrentIndexProgression + 1);
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    if (gui->IsShowed(GUIName::GUI_EndlessTutorialHandler)) gui->HideGUI(GUIName::GUI_EndlessTutorialHandler);
    if (currentProgressInfo.CurrentTypeProgression == ProgressionMapManager::miniGameType) {
        // The offer to play, at once and without a close action: the bar stays on the
        // reached mini game. A mini game whose scene is not in this build is not offered.
        auto game = GameService::instance();
        if (!game || !game->HasMiniGameScene(currentProgressInfo.CurrentIDProgression)) return;
        OfferPlayMiniGame::Data play;
        play.ProgressionInfo = currentProgressInfo;
        gui->ShowGUI(GUIName::GUI_OfferPlayMiniGameHandler, {play});
        return;
    }
    OfferProgressionPopup::Data offer;
    // Raised before the offer is handed over, because CloseOffer ignores an answer that comes
    // while no offer is pending.
    offerPending_ = true;
    offer.ProgressionInfo = currentProgressInfo;
    offer.ActionClose = engine::Callback<>(this, [this] { CloseOffer(); });
    // Both answers end in CloseOffer; after a watched video the unlocked picture is drawn first.
    offer.ActionFinishWatchVideo = engine::Callback<>(this, [this] { ShowUnlockedItem(); });
    gui->ShowGUIQueue(GUIName::GUI_OfferProgressionHandler, {offer});
}

// Opens the ocean map at a mini game that has just been reached, unless the player has completed
// it already or its scene is not there to play. ShowOfferItem has to run before this, as it makes
// the offer to play.
void GUI_ContentProgression::ShowTutorialMinigame() {
    if (currentProgressInfo.CurrentTypeProgression != ProgressionMapManager::miniGameType) return;
    UserDataService* users = Users();
    if (!users || users->IsMiniGameComplete(currentProgressInfo.CurrentIDProgression)) return;
    auto game = GameService::instance();
    if (!game || !game->HasMiniGameScene(currentProgressInfo.CurrentIDProgression)) return;
    auto gui = GUIManagerBase::instance();
    if (gui && gui->IsShowed(GUIName::GUI_MermaidMessageHandler)) {
        // ShowOfferItem leaves no pending offer for a mini game, so the flag is raised by hand
        // here; without it CloseOffer would return at once and the bar would not move on to the
        // next step.
        offerPending_ = true;
        CloseOffer();
        return;
    }
    ResultOcean::Open(ResultOcean::Minigame);
}

void GUI_ContentProgression::CheckAndShowOtherPopup(bool isTutorialMap) {
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    // Looked up before anything is hidden, since the loop below would otherwise change the answer.
    // With none of the four popups up, the reached reward's offer stays as it is.
    bool packShown = gui->IsShowed(GUIName::GUI_MermaidMessageHandler) ||
                     gui->IsShowed(GUIName::GUI_WellcomeNewbiePopupHandler) ||
                     gui->IsShowed(GUIName::GUI_OfferLengendPackHandler) || gui->IsShowed(GUIName::GUI_MegaPopupHandler);
    if (!packShown) return;
    if (isTutorialMap) {
        for (int id : {GUIName::GUI_MermaidMessageHandler, GUIName::GUI_OfferLengendPackHandler,
                       GUIName::GUI_WellcomeNewbiePopupHandler, GUIName::GUI_MegaPopupHandler})
            gui->HideGUI(id);
    }
    // The offer gives way to the pack popup. It is closed through its own close handler and not
    // merely hidden.
    if (gui->IsShowed(GUIName::GUI_OfferProgressionHandler))
        if (auto* offer = gui->GetGUI<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler)) offer->OnClickClose();
}

void GUI_ContentProgression::ShowUnlockedItem() {
    // Drawn before CloseOffer, which may start the slide to the next step; currentProgressInfo
    // still describes the reached one at this point.
    ShowUnlockedForm(currentProgressInfo);
    CloseOffer();
}

// Refreshes the road and slides the next step in. An event road and the main road go through the
// same stages: refresh, stop if the road is finished, then hand the new state to
// AnimNextProgression.
void GUI_ContentProgression::CloseOffer() {
    // The offer answers once: a claim and a close of the same offer move the bar once.
    if (!offerPending_) return;
    offerPending_ = false;
    UserDataService* users = Users();
    if (!users) return;
    if (!IsMainRoad()) {
        ProgressionMapEventManager* roads = EventRoads();
        MapEvent e = RoadEvent();
        if (!roads) return;
        roads->RefreshProgressStatus(true, e);
        auto& done = roads->ListProgressMapFinished;
        // Tested after the refresh, which may have finished the road. A finished road has no next
        // step, so the bar stays on its last one.
        if (std::find(done.begin(), done.end(), e) != done.end()) return;
        if (!users->userData->ListCurrentProgressionData.ContainsKey(e)) return;
        AnimNextProgression(users->userData->ListCurrentProgressionData.GetData(e));
        return;
    }
    ProgressionMapManager* road = Road();
    if (!road) return;
    road->RefreshProgressStatus(true, true);
    if (road->isFinishProgressMap) return;
    // Built anew from the document, because currentProgressInfo still holds the step that was just
    // reached.
    AnimNextProgression(MainRoadInfo(*users->userData));
}

void GUI_ContentProgression::OnClickMapOcean() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    ResultOcean::Open(ResultOcean::ResultScreenPlacement());
}

void GUI_ContentProgression::SetButtonsInteractable(bool on) {
    SetRewardButtonInteractable(on);
    if (retryGo)
        if (auto* b = retryGo->GetComponent<engine::Button>()) b->interactable = on;
}

// The button is searched for below rewardGo, while Retry's sits on retryGo itself. This sets
// whether it reacts; whether it is seen is up to RefreshDoubleReward.
void GUI_ContentProgression::SetRewardButtonInteractable(bool on) {
    if (!rewardGo) return;
    if (auto* b = rewardGo->GetComponentInChildren<engine::Button>(true)) b->interactable = on;
}

void GUI_ContentProgression::RefreshDoubleReward() { SetShown(rewardGo, !isDoubleReward); }

// Stops the flight before its heads are destroyed, so the routine does not go on working with
// objects that are being removed. The tweens on a head are killed before the head for the same
// reason.
void GUI_ContentProgression::OnHide() {
    Stop(headFlight_);
    flying_ = false;
    engine::Engine& e = GetEngine();
    for (auto* list : {&listHeadGo, &listHeadAnim})
        for (auto& head : *list)
            if (engine::Object* h = head.Get()) {
                e.Tweens().Kill(h);
                e.Destroy(h);
            }
    listHeadGo.clear();
    listHeadAnim.clear();
    // currentMap is left in place until the next Init. A double prize whose video answers after
    // the hide still asks IsMainRoad, and needs it to pay the road that this match fed.
    if (!IsMainRoad()) {
        if (ProgressionMapEventManager* roads = EventRoads()) roads->RefreshProgressStatus(true, RoadEvent());
    } else if (ProgressionMapManager* road = Road()) {
        road->RefreshProgressStatus(true, false);
    }
    if (engine::Object* clone = cloneFishBody.Get()) e.Destroy(clone);
    // The references are dropped together with the model, so the next showing does not start from
    // the old one.
    cloneFishBody.Reset();
    cloneFishData.Reset();
    cloneBladeData.Reset();
    if (miniStarted_) {
        Stop(miniFlight_);
        miniStarted_ = false;
        for (auto& img : ListMiniFish)
            if (img) {
                e.Tweens().Kill(&img->GetObject());
                // The companion pictures belong to the view and were bound once, so they are made
                // transparent here and not destroyed; the next showing uses the same ones.
                img->color.a = 0;
            }
    }
}
