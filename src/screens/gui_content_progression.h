#pragma once
// The road bar of the result screens: it shows the road step being filled, replays
// the payment the match already made (heads fly from the result fish's blade into
// the bar, which counts up), pays the step's coin bonus once the target is reached,
// hands the reached reward to its offer (or opens the ocean map for a map step),
// slides the next step in when the offer is done, and then calls the result screen
// back. It also sells a second payment of the match's heads for a rewarded video.
// It pays no head of the match itself: the match driver has done that.
#include "data/map_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "save/progression_user_info.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Button;
class Image;
class Label;
class Object;
class ParticleSystem;
class Slider;
}  // namespace engine
class Blade;
class FishBody;
class PlayerController;

class GUI_ContentProgression : public engine::Component {
public:
    // Picture sizes by type, in canvas units.
    struct ImageSize {
        float w, h;
    };
    static constexpr ImageSize fishImagesize{250, 250}, bladeImagesize{250, 250};
    static constexpr ImageSize trailImagesize{355, 207};
    static constexpr ImageSize mapImagesize{500, 500};
    static constexpr ImageSize miniGameImagesize{455, 307};
    static constexpr ImageSize coinImagesize{412, 296};
    static constexpr float bladeAngle = 30;
    // Where the two step pictures rest and where the slide takes them.
    static constexpr float pictureY = -205, slideX = 600;

    // --- State ---
    ProgressionUserInfo currentProgressInfo;
    // The match's map; none until a payment is looked at (a tutorial showing).
    std::optional<MapData> currentMap;
    engine::Ref<PlayerController> player;
    int LastFragmentCount = 0;
    int fishHeadRequire = 0;
    int TotalFragmentCollected = 0;
    int doubleFragmentCount = 0;
    bool isDoubleReward = true;
    bool isFinishAnimEndgame = false;
    engine::Callback<> OnFinishAnimCollectHead;

    // --- Elements ---
    engine::Ref<engine::Object> FishHeadContent, rewardGo, retryGo, mapButton;
    // The step panel: the result screen's default progress panel.
    engine::Ref<engine::Object> Panel;
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::Label> txtProgress, txtNumberHeadDouble, NoProgress, TitleProgress;
    engine::Ref<engine::Label> coinPlusText, coinProgressionText, numberKilled, numberCurRanking, totalcoinPlusText;
    engine::Ref<engine::Image> imgCurrentProgress, imgNextProgress, iconFragment, iconFragment2;
    engine::Ref<engine::Object> bgLegend, tagLegend, bgRare, tagRare;
    engine::Ref<engine::Object> PosClone, posHeadCollected, img_Coin, coinPos, lockIcon;
    engine::Ref<engine::ParticleSystem> particleHeadCollected;
    std::vector<engine::Ref<engine::Image>> ListMiniFish;
    // The fragment icons: fish and mini game, blade, trail.
    std::vector<std::string> listIconFragment{"result/fragment_fish", "result/fragment_blade", "result/fragment_trail"};

    // --- Models ---
    engine::Ref<engine::Object> fishGo, bladeGo;
    engine::Ref<engine::Object> cloneFishBody;
    engine::Ref<FishBody> cloneFishData;
    engine::Ref<Blade> cloneBladeData;
    std::vector<engine::Ref<engine::Object>> listHeadGo;   // on the result blade, oldest first
    std::vector<engine::Ref<engine::Object>> listHeadAnim; // every head made this showing

    void Bind(engine::Binder& bind);

    // --- Called by the result screens ---
    void Init(engine::Callback<> onFinishCollectHead);
    void FinishAnimEndgame() { isFinishAnimEndgame = true; }
    void OnHide();

    // --- Bound to the bar's controls (through the screen) ---
    void OnClickDoubleReward();
    void OnClickMapOcean();
    void OnClickRetry();

    // --- Handed to the reached-item offer ---
    void CloseOffer();
    void ShowUnlockedItem();

    // The mini-fish bonus: each companion of the match pays one more fragment.
    void SetUpMiniFishCollect();

    // --- Pictures and titles, by the step's type ---
    void ShowCurrentForm(const ProgressionUserInfo& info);
    bool ShowNextForm(const ProgressionUserInfo& info);
    void ShowUnlockedForm(const ProgressionUserInfo& info);
    void RefreshProgressionCoinPlus(const ProgressionUserInfo* info);
    void CreateFish(engine::Object& parent, const std::string& id);
    void CreateBlade(engine::Object& parent, const std::string& id);
    void ActiveBgDefault();
    void ActiveBgRare();
    void ActiveBgLegend();
    void ResetFullImg();
    // Whether the current or the next step picture is drawn.
    void ActiveFullImg(bool active);
    void ActiveNextFullImg(bool active);
    // The padlock over the step picture, when the view has one.
    void ActiveLockIcon(bool active);
    // Counts the total coin label from `from` down to `to` within half a second.
    engine::Routine DownCoinAnim(int from, int to);
    void AnimNextProgression(ProgressionUserInfo next);
    void RefreshNextProgressItem(const ProgressionUserInfo& next);

    // Which road this match fed: the event of the map's shop record (none: the main road).
    MapEvent RoadEvent() const;
    bool IsMainRoad() const { return RoadEvent() == MapEvent::Default; }
    // A flight or slide is running.
    bool Busy() const { return flying_ || sliding_; }

    bool WantsUpdate() const override { return false; }

private:
    friend class ContentProgressionProbe;
    void CheckProgressData();
    void UpdateProgressionUserInfo();
    void RunAnimProgression();
    void OnCompleteAnimHead();
    bool isSkipOffer() const;
    void ShowOfferItem();
    void ShowTutorialMinigame();
    void CheckAndShowOtherPopup(bool isTutorialMap);
    void OnCompletedDoubleReward(bool success);
    void OnFinishAnimCollectMiniFish();
    void RefreshDoubleReward();
    // Runs the screen's continuation, once a showing.
    void OnCompleteHeadless();
    void ReachedMapStep(bool fromHeads);
    void OpenOceanMapTutorial();
    void ShowCount(int count);
    void SetButtonsInteractable(bool on);
    void SetRewardButtonInteractable(bool on);
    void SetTitle(const std::string& key);
    void SetFragmentIcon(const std::string& type);
    bool DrawPicture(engine::Image& img, const ProgressionUserInfo& info, bool resize);
    void DestroyModels();
    void SetUpResultFish();
    void EnsureBurst();
    void MovingCoinIMG();

    engine::Routine ICollectFishHead();
    engine::Routine ICollectMiniFish(int count);
    engine::Routine ICoinFlight();
    void AddHeadToList(const std::vector<std::string>& H, int& C, int count);
    void FlyHead(engine::Object& head, bool last);
    void LandHead(engine::Object* head, bool last);

    bool finished_ = false;    // the end of the head payment ran this showing
    bool callbackRan_ = false; // the screen's continuation ran this showing
    bool sliding_ = false;
    bool offerPending_ = false; // an offer of this showing has not answered yet
    bool flying_ = false;
    int landed_ = 0;
    int P_ = 7;
    engine::RoutineHandle headFlight_;
    engine::RoutineHandle miniFlight_;
    bool miniStarted_ = false;
};
