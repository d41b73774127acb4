#pragma once
// The gate before a relic match once the relic map's tutorial is over: up to ten
// legend blades in cells (ItemBladeRelic) over two rows, and the buttons that start
// the match with an owned legend blade, the running trial's blade, a random trial
// earned with a rewarded video, or another map instead. The message owns the
// legend lists the cells read and write.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine
class StateSwitcher;
class ItemBladeRelic;

class MapRelicMessage : public GFramework::GUI::GUIBase {
public:
    struct Data {};
    // The looks of `vs`.
    enum State { NoWeapon = 0, Trial = 1, Owned = 2 };
    static constexpr std::size_t kMaxCells = 10;
    static constexpr std::size_t kCellsPerRow = 5;

    std::vector<std::string> listBladeLegend, listBladeLegendOwned, listBladeLegendNotOwned, listBladeArray;
    bool isOwnedLegendWeapon = false;
    bool isTryItem = false;
    std::string IDTryItem, IDTryingItem;

    engine::Ref<StateSwitcher> vs;
    engine::Ref<engine::Label> localizedText;
    engine::Ref<engine::Object> board, boardNext;
    // The cell template's name.
    std::string itemBlade = "ItemBladeRelic";
    std::vector<engine::Ref<ItemBladeRelic>> cells;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnFirstFrame() override;
    void OnBackKeyAndroid() override;

    void CheckOwnedLegendWeapon();
    // Switches `vs`; the trial look shows the matches left.
    void SwitchState(State state);
    int ShownState() const;

    void OnClickClose();
    void OnClickWatchVideo();
    void OnClickTry();
    void OnClickPlay();
    void OnClickPlayAnotherMap();
    // The random trial, once the video has been watched.
    void GrantRandomTrial();

private:
    void CreateCells();
    engine::Routine SetState();
    void OnVideoDone(bool success);
};
