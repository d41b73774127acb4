#pragma once
// The one facade through which the game reports what players do: an event name,
// an optional ordered parameter map and a routing value, described on the
// development log and sent to the outlets the value selects (the engine's own
// analytics, the analytics service through the cloud-services client, the
// attribution service). It also turns paid ad impressions into revenue records
// and events, and holds the named event methods of the game's whole vocabulary.
#include "data/firebase_manager.h"
#include "framework/singleton/singleton_mono.h"
#include "services/analytics/analytic_module.h"
#include "services/analytics/impression_data.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

class AnalyticService : public SingletonMono<AnalyticService> {
public:
    GFRAMEWORK_TYPE_NAME(AnalyticService)

    // Name to value, in order; a value may be absent. None differs from empty.
    using EventData = FirebaseManager::Parameters;
    using Value = FirebaseManager::ParameterValue;

    struct AnalycticEventData {
        std::string eventName;
        std::optional<EventData> eventData;
        ANALYTIC_MODULE type = ANALYTIC_MODULE::APPSFLYER;
    };

    // The rewarded-video placement last requested, sent as "reward_source".
    std::string CurrentPlacement;
    // The attribution outlet is ready. Start-up sets it once; events held before
    // go out, in order, at the next attribution send (or at once through the setter).
    bool isInitAppFlyerSuccess = false;
    bool IsInitAppFlyerSuccess() const { return isInitAppFlyerSuccess; }
    void IsInitAppFlyerSuccess(bool ready);

    std::map<std::string, std::string> paraConvert;
    std::deque<AnalycticEventData> appFlyerEventQueue, firebaseEventQueue, facebookEventQueue;

    bool WantsUpdate() const override { return false; }

    // Routing
    void LogEvent(const std::string& customEventName, const std::optional<EventData>& eventData, ANALYTIC_MODULE type);
    void LogEvent(const std::string& customEventName, ANALYTIC_MODULE type) { LogEvent(customEventName, std::nullopt, type); }
    void FirebaseLogEvent(const std::string& name, const std::optional<EventData>& eventData);
    void AppsFlyerLogEvent(const std::string& eventName, const std::optional<EventData>& para);
    void StoreFailedEvent(AnalycticEventData data);
    void ReSendEventFailedFirebaseEventQueue();
    void ReSendEventFailedAppflyerEventQueue();
    void LogNormalAnalyticMultipleKeyValue(const std::string& name, const std::vector<std::optional<Value>>& list);
    static std::string ValidateFirebaseName(std::string name);
    // A value's default text: decimal whole numbers, True/False, shortest floats.
    static std::string ValueText(const Value& value);

    // The attribution service's id of this install (kept in the preference store).
    std::string GetAppsFlyerId();

    // Ad revenue: the attribution record, the realtime events and the threshold event.
    void SendEvent(const ImpressionData& data, const std::string& type);
    void SendEventAppsflyerRevenue(const ImpressionData& data);
    void SendEventRealtime(const ImpressionData& data);
    void SendEventThreshold(const ImpressionData& data, const std::string& type);
    static bool CheckConditionDay(const std::string& stamp, int maxDays, engine::SystemTime now);

    // Launch, tutorial and errors
    void DoFirstOpen();
    void D0LoadingCompleted();
    void PassTutorial_Step0();
    void PassTutorial_Step1();
    void PassTutorial_Step2();
    void PassTutorial_Step3();
    void PassTutorial_Finished();
    void PassTutorial_Session1();
    void PassTutorial_Session2();
    void PassTutorial_Session3();
    void Day0Tutorial_Step0() {}
    void FireException(const std::string& errorName, const std::string& message);

    // Matches
    void OnClickPlayGame();
    void WinNormal(const std::string& currentMapID);
    void WinNomalRelic(const std::string& bladeId);
    void WinCombo(int combo);
    void WinTimeOut(const std::string& currentMapID);
    void LoseNormal(const std::string& currentMapID);
    void LoseBefore15s(const std::string& currentMapID);
    void GameRelicWeapon(const std::string& bladeId);
    void GameRelicWeaponTutorial(const std::string& bladeId);
    void ChooseBuffLv1();
    void ChooseBuffLv2();
    void ChooseBuffLv3();
    void PlayWithOutBuff();
    void OnReviveClick();
    void OnClickReviveByDiamond();
    void OnTimeoutClick();
    void OnLuckyDrawClick();
    void LuckyDrawItemValue(int value, const std::string& itemName);
    void EndlessEndEvent(int round, bool isplaying);
    void TrySkin(const std::string& id);

    // Shop, unlocks and the progression road
    void OnClickedShopBtn();
    void OnClickedShopSub_Fish();
    void OnClickedShopSub_Horn();
    void OnClickedShopSub_Trail();
    void UnlockFish(const std::string& fishId);
    void UnlockBlade(const std::string& bladeId);
    void UnlockTrail(const std::string& trailId);
    void UnlockItemByDiamond();
    void UnlockVideoAds(int type, const std::optional<std::string>& typeId, int count, int valueReuireUnlock);
    void ShowPopUpUnlockProgression(const std::string& type, const std::string& nameItem);
    void UnlockMapEvent(const std::string& currentIDProgression);
    void Day0UserGetLevel(int level);
    void PassLevelEvent(int level);
    void UpgradeBlade();
    void UnlockWaitingByAds();
    void UnlockWaitingByDiamond();
    void SlotUnlock();
    void FullSlot();
    void FullSlotWait();
    void DiamondToCoin();

    // Packs, no-ads and instant unlock
    void ImpressionPack(const std::string& packID);
    void ClickPopupPpack(const std::string& packID);
    void BuyPack_(const std::string& packID);
    void BuyPack(const std::string& packID) { BuyPack_(packID); }
    void RestorePack_(const std::string& packID);
    void TrackPaidUser7Days(const std::string& packId, double dayUserPlayed);
    void RemoveAdsDay();
    void RemoveAdsHome();
    void RemoveAdsEndgame();
    void RemoveAdsPack();
    void BuyBoosterPack(int day);
    void ConvertPaidUser();
    void InstantBuyImpression(const std::string& id);
    void InstantBuyClick(const std::string& id);
    void InstantBuySuccessed(const std::string& id);
    void ClickReroll();
    void ClickReviveCharmTrial();
    void DieInMatchTrialReviveCharm();
    // The text after the pack id's last ".".
    static std::string PackName(const std::string& packID);

    // Seasonal passes
    void Day0UserGetLevelXmas(int level);
    void PassLevelXmas(int level);
    void ClaimRewardXmas(const std::string& item);
    void ShowTicketXmas();
    void ShowTicketDiscountXmas();
    void ShowTicketVipXmas();
    void BuyTicketXmas();
    void BuyTicketXmasDiscount();
    void BuyTicketXmasSuper();
    void HomeClickBp();
    void EndGameBp();
    void PopUpChristmasTicket();
    void ClaimBattlePassLv(int lv);
    void WatchAdsEnergy();
    void PassLevelPB(int level);
    void BuyChristmasTicket(int level);
    void D0BattlePassLv(int lv);
    void OutOfEnergy(int lv, int day);
    void Day0UserGetLevelMidAutumn(int level);
    void PassLevelMidAutumn(int level);
    void LevelClaimRewardMidAutumn(int level);
    void ClickBuyAtBattlePassMidAutumn();
    void ClickBuyTicketPopupMidAutumn();
    void BuyTicketMidAutumn();
    void ClickBannerHomeMidAutumn();
    void ClickIconEndgameMidAutumn();

    // Mini games
    void SkipMiniGame(const std::string& minigameName);
    void ReplayMiniGame(const std::string& minigameName);
    void CompleteMiniGame(const std::string& minigameName);
    void UnLockItemMingame(const std::string& minigameName, const std::string& itemName);

    // The ad funnel
    void OnVideoAds_Ready();
    void OnVideoAds_NotReady();
    void OnVideoAds_Timeout();
    void OnVideoAds_Failed();
    void OnVideoAds_Load_Failed();
    void OnVideoAds_Show();
    void OnVideoAds_Finish();
    void OnVideoAds_Click();
    void OnFullAds_Ready();
    void OnFullAds_NotReady();
    void OnFullAds_Timeout();
    void OnFullAds_Failed();
    void OnFullAds_Load_Failed();
    void OnFullAds_Show();
    void OnFullAds_Finish();
    void OnFullAds_Click();
    void VideoAds_Click_At(const std::string& ads_placement, const std::string& song_name);

    // Nothing of substance: kept for the callers that name them.
    void SetShowDebugLog() {}
    void FacebookLogEvent(const std::string&, const std::optional<EventData>&) {}

private:
    void Firebase(const std::string& name) { LogEvent(name, ANALYTIC_MODULE::FIREBASE); }
    void FirebaseAppsflyer(const std::string& name) { LogEvent(name, ANALYTIC_MODULE::FIREBASE_APPSFLYER); }
    // Sends `send` once per install, behind the preference marker `key`.
    template <class F> void OncePerInstall(const char* key, F&& send);
    // A d0 twin on day 0 first, then the event, once per install.
    void OnceWithDay0(const char* key, const char* day0Name, const char* name);
    void SendToEngine(const std::string& name, const std::optional<EventData>& eventData);
    void SendToAttribution(const std::string& name, const std::optional<EventData>& para);
    void FlushHeldAttributionEvents();
    int WholeDaysPlayed();
    bool flushing_ = false;
};
