#pragma once
// The lucky draw after a match: a needle swings over a row of multiplier sectors
// (coins or heads); a video stops it and the match's prize is multiplied by the
// sector under it, or the player declines once the decline shows.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "framework/gui/gui_base.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

// One sector of the dial, placed in the view: its upper edge's angle in degrees
// (counter-clockwise from straight up), its multiple and what it multiplies.
#define LUCKYDRAW_SECTOR_FIELDS(F) \
    F(float, Angle, 0)             \
    F(int, Multiple, 1)            \
    F(int, Type, 0)
class LuckydrawSector : public engine::Component {
public:
    ENGINE_FIELDS(LuckydrawSector, LUCKYDRAW_SECTOR_FIELDS)
    bool WantsUpdate() const override { return false; }
};

class Luckydraw : public GFramework::GUI::GUIBase {
public:
    enum class ItemType : int { Coin = 0, Head = 1 };
    struct ItemInfo {
        float Angle = 0;
        int Multiple = 1;
        ItemType Type = ItemType::Coin;
    };
    struct Data {
        std::function<void(const ItemInfo&)> OnDrawed;
        std::function<void()> OnClosed;
    };

    std::vector<ItemInfo> ItemList;
    engine::Ref<engine::Object> ArrowTran, NoThankGo, sectors;
    engine::Ref<engine::Label> MultipleText;
    float Speed = 300;
    float curAngle = 0;
    int curDirection = -1;
    int IndexSelected = 0;
    bool isInited = false;
    float timeSkip = 0;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Update() override;
    void OnBackKeyAndroid() override;
    void OnDrawClicked();
    void OnCloseClicked();

    // One frame of the needle: moves it, turns it at the bounds, picks the sector.
    void Step(float deltaTime);
    // The last sector in list order whose angle is at least `angle`.
    static int SectorAt(const std::vector<ItemInfo>& list, float angle);

private:
    void ReadSectors();
    bool drawing_ = false;
};
