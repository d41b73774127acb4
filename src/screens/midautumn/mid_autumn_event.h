#pragma once
// The Mid-Autumn pass: a lantern-lit track of levels with a free row and a ticket
// row of rewards, a level slider, a fragment label that counts up what was gained
// since the last showing, the lantern ticket's buy button and each cell's claim.
// The first close of the screen opens the Mid-Autumn sea on the ocean map.
#include "data/event_items.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
class Slider;
}  // namespace engine
class GUI_ItemMidAutumnEvent;
class GUI_FragmentMidAutumn;

class MidAutumnEvent : public GFramework::GUI::GUIBase {
public:
    static constexpr float kSliderMax = 14.5f;

    std::string freeItem = "MidAutumnFreeItem", premiumItem = "MidAutumnPremiumItem", flagItem = "MidAutumnFlag";
    engine::Ref<engine::Object> freeItemParent, premiumItemParent, flaglevelParent, mask, btnBuyTicket;
    engine::Ref<engine::Slider> curSlider;
    engine::Ref<engine::Label> fragmentTrackProgression;

    std::vector<MidAutumnEventItemData> listItem;
    std::vector<engine::Ref<GUI_ItemMidAutumnEvent>> listGuiItem;
    std::vector<engine::Ref<GUI_FragmentMidAutumn>> listFragmentTrack;
    std::vector<MidAutumnEventItemData> listCheckLevel;
    std::optional<MidAutumnEventItemData> itemNeedCheck, itemCheckProgression;

    float fragmentTotal = 0, trackProgression = 0, track = 0, fragmentTrackOwned = 0;
    int oldLevel = 0, level = 0, levelDistance = 0, currentNumber = 0;
    float startValue = 0, targetValue = 0, newValue = 0, curTime = 0, timeRun = 1.2f;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void Update() override;

    void OnClickClose();
    void OnClickBuyTicket();
    void CheckDiscountTicket();
    void SetUpProgression();

    // The slider's target for a record: the current level's ticket row, or when
    // there is none (level 0 without its row, a level out of range) the track's
    // start or end.
    static float TargetValue(const std::vector<MidAutumnEventItemData>& rows, int level, float fragmentTotal);

private:
    void CreateCells();
    void RunSlider();
    engine::Routine RunProgressionTrack();
    engine::Routine RunTrack(float from, float to, float speed);
    void ShowNumber(float value);
    bool created_ = false;
};
