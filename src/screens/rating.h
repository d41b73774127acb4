#pragma once
// The rating prompt: five stars and a Rate button; five stars open the platform's
// review. A schedule of four steps kept in the preference store decides on which
// arrivals home the prompt may come: at once, then after the level reaches 4, 6 and
// 8, and never again once the player has rated. Asking is what moves the schedule.
#include "framework/gui/gui_base.h"

#include <vector>

namespace engine {
class Binder;
class Button;
class Object;
}  // namespace engine

class Rating : public GFramework::GUI::GUIBase {
public:
    struct Data {};

    // Read once from the store, then from memory; writes flush the store at once.
    static bool IsRated();
    static void IsRated(bool value);
    static int CurRateStep();
    static void CurRateStep(int value);
    // Whether the prompt may come now; a yes moves the schedule on.
    static bool IsShowRate();
    // Forgets the memory copies (a new profile, a test).
    static void ForgetCache();

    std::vector<engine::Ref<engine::Object>> StarGroup;
    engine::Ref<engine::Button> rateButton;
    int curStar = 0;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnStarClicked(int index);
    void OnRateClicked();
    void OnCloseClicked();

private:
    void Close();
};
