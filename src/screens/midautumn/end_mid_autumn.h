#pragma once
// The Mid-Autumn end gift for the buyers of the discount lantern ticket: every
// fish, blade and trail of the pass and 4400 coins, granted as it opens and shown
// in a grid that springs out of a gift box.
#include "engine/routine/routine.h"
#include "framework/gui/gui_base.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class GridLayout;
class Object;
}  // namespace engine
class ActionAnimGiftBox;

class EndMidAutumn : public GFramework::GUI::GUIBase {
public:
    static constexpr int kCoins = 4400;

    std::vector<std::string> fishList, bladeList, trailList;
    int coinAdd = kCoins;
    engine::Ref<engine::GridLayout> content;
    engine::Ref<ActionAnimGiftBox> callBackAnimUnlock;
    int cells = 0;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnClickClose();
    void TurnOnItemParent();

private:
    void UnlockItem();
    engine::Object* AddCell(const std::string& templateName);
    engine::Routine ChangeSpacingOverTime(float startSpacing, float endSpacing, float duration);
    bool granted_ = false;
};
