#pragma once
// The Christmas pass screen: 31 levels in two rows of reward cells (free above,
// premium below the level slider), the level flags along the slider, a label that
// counts up the fragments gained since the screen was last shown, the two ticket
// buttons and each cell's Claim. The cells and flags are built once per screen
// from the pass rows; the premium rows drive the levels and the slider.
#include "data/content_enums.h"
#include "data/event_items.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"
#include "screens/christmas/pass_track.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
class ScrollRect;
class Slider;
}  // namespace engine

// One reward cell of the track.
class GUI_ItemXmas : public engine::Component {
public:
    std::string ID;
    int totalFragment = 0, bonusCoin = 0, bonusDiamond = 0, useBuffCount = 0, level = 0;
    UnlockType unlockType = UnlockType::None;
    ItemType itemType = ItemType::None;
    bool isDoubleFragment = false, isDoubleCoin = false;
    XmasEventRequire mItemData;

    engine::Ref<engine::Image> FullImage, coinImage;
    engine::Ref<engine::Label> TxtItemName;
    engine::Ref<engine::Object> content, bgLock, btnLock, btnClaim, btnOwned;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, const XmasEventRequire& CurrentValueRequire);
    void ReloadObject();
    // Lock, claim and owned faces from the saved pass (at creation and at the end of
    // every showing).
    void CheckButton();
    // Premium cells open with a ticket, the rest with the super ticket, within a frame.
    void CheckItem();
    void Update() override;
    void OnButtonClaimClicked();

private:
    void SetFaces(bool locked, bool claimable, bool owned);
};

// A level flag on the slider: its fragments, and a green mark once reached.
class GUI_FragmentXmas : public engine::Component {
public:
    float curFragment = 0;
    engine::Ref<engine::Label> fragmentText;
    engine::Ref<engine::Object> circleGreen;

    void Bind(engine::Binder& bind);
    void Update() override;
};

class XmasEvent : public GFramework::GUI::GUIBase {
public:
    struct Data {};
    static constexpr float kSliderEnd = 30.5f;
    static constexpr int kDoneLabel = 250;

    // Editor-set: the cell and flag templates, and where they go.
    std::string freeItem = "XmasFreeCell", premiumItem = "XmasPremiumCell", flagItem = "XmasLevelFlag";
    engine::Ref<engine::Object> freeItemParent, premiumItemParent, flaglevelParent, mask, btnBuyTicket, btnBuyTicketVIP;
    engine::Ref<engine::Slider> curSlider;
    engine::Ref<engine::Label> fragmentTrackProgression, levelText;
    engine::Ref<engine::ScrollRect> trackScroll;

    // Working state.
    std::vector<XmasEventItemData> listItem;
    std::vector<engine::Ref<GUI_ItemXmas>> listGuiItem;
    std::vector<engine::Ref<GUI_FragmentXmas>> listFragmentTrack;
    std::vector<pass_track::LevelRow> listCheckLevel;
    std::optional<pass_track::LevelRow> itemNeedCheck, itemCheckProgression;
    float fragmentTotal = 0, trackProgression = 0, track = 0, fragmentTrackOwned = 0;
    int oldLevel = 0, level = 0, levelDistance = 0, currentNumber = 0;
    float startValue = 0, targetValue = 0, newValue = 0, curTime = 0, timeRun = 1.2f;
    bool isLastOneRound = false, isOfferTicket = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBeginHidding() override;
    void Update() override;
    // The back key closes the screen, as its close button does.
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickClose();
    void OnClickBuyTicket();
    void OnClickBuySuperTicket();
    void SetUpProgression();
    // The premium row of the saved level, when there is one.
    std::optional<pass_track::LevelRow> FindItemNeedCheck() const;
    // The label's fragments, shown as a plain number.
    void ShowTrackNumber(int number);
    // The saved level in the header.
    void ShowLevel();

    // The premium rows as level rows, in list order.
    static std::vector<pass_track::LevelRow> PremiumRows(const std::vector<XmasEventItemData>& rows);
    // The pass rows of the content.
    static const std::vector<XmasEventItemData>& ContentRows();

private:
    void Build();
    void RunSlider();
    void ScrollToLevel();
    engine::Routine RunProgressionTrack(pass_track::CountUp plan);
    engine::Routine RunTrack(float from, float to, float speed);
    bool built_ = false;
    bool maskOff_ = false;
};
