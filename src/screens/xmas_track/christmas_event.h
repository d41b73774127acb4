#pragma once
// The older Christmas track: a vertical list of levels, each with one Christmas
// reward (coins or energy, a fish, a blade, a trail or a map) claimed once the
// track's level reaches it, a ticket for the gold rows, and the track's energy
// with a video refill. Its day count (since the player first met the event) also
// goes with the booster pack's purchase report.
#include "data/event_items.h"
#include "engine/ui/recycling_grid_item.h"
#include "framework/gui/gui_base.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
class RecyclingGrid;
class Slider;
}  // namespace engine
class StateSwitcher;

class ChristmasEvent : public GFramework::GUI::GUIBase {
public:
    // Fractional days since the date stored under "DAY_USER_PLAYED_CHRISTMAS_EVENT";
    // the first reading stores today and counts from this moment.
    static double DayUserPlayedChristmasEvent();
    static constexpr const char* kCellTemplate = "ItemChrismaxEvent";

    engine::Ref<engine::RecyclingGrid> christmasView;
    engine::Ref<engine::Object> btnTicket, btnTicketFake, btnBuyEnergy;
    engine::Ref<engine::Label> txtEnergy, txtCountDown, txtExpire;
    std::vector<ChrismasEventItemData> listChristmasEventItemData;
    bool isInit = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void OnEndHidding() override;
    void OnBackKeyAndroid() override { OnCloseClicked(); }
    void Init();
    void OnCloseClicked();
    void OnTicketClicked();
    void OnBuyEnergyClicked();
    void CountDownRecovery() {}
    // The grid row the track opens on for a level.
    static int OpeningRow(int level) { return std::max(0, std::min(level - 3, 21)); }

private:
    engine::RecyclingGridItem* MakeCell(engine::RecyclingGrid& grid, int index);
    void ShowEnergy();
    bool watching_ = false;
};

// One level of the track: its reward, the heads its level needs and, at level 0,
// the bar toward level 1; one of four looks: locked, locked by the ticket, claim,
// claimed.
class GUI_ItemChrismaxEvent : public engine::RecyclingGridItem {
public:
    std::string ID;
    ChrismasEventItemRequire mItemData;
    engine::Ref<engine::Image> FullImage, BgImage, TicketImage, LvImage, fishDieImage, btnLockImage, btnLockIAPImage;
    engine::Ref<engine::Label> TxtItemName, TxtLvRequire, TxTHeadRequire, TxtCurrentHead, TxtHeadLv0;
    engine::Ref<engine::Object> Lv0Location, CurrentLocation;
    engine::Ref<engine::Slider> ProgressionLv0, Progression;
    engine::Ref<StateSwitcher> states;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, const ChrismasEventItemRequire& require);
    void Reload();
    void OnButtonClaimClicked();
    void ShowTicketPopup();
    void ShowDiscountPopup();
    int State() const;
    bool WantsUpdate() const override { return false; }

private:
    std::string picture_;
};
