#pragma once
// A pointer that would lead the player from the home screen's pack-shop icon
// to the daily-coin cell of the shop's pack list: on the home screen it rides
// on the icon; its button opens the pack tab and swaps the pointer for the
// mermaid and a highlight of the packs; in the shop it scrolls the pack list to
// the daily-coin cell once and keeps a highlight on it. No view id names it, so
// nothing opens it yet.
#include "framework/gui/gui_base.h"
#include "framework/gui/gui_handler_base.h"

namespace engine {
class Binder;
class Object;
}  // namespace engine

class TutorialDailyCoin : public GFramework::GUI::GUIBase {
public:
    struct Data {};

    // Where the daily-coin cell lands in the pack list once scrolled to it.
    static constexpr float kCellLanding = 1800;

    // The pointer on the shop icon, the mermaid and the two highlights, and the
    // overlay's content, kept aligned with the pack list's.
    engine::Ref<engine::Object> shopIconPointer, mermaid, packHighlight, dailyCoinHighlight, content;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Update() override;
    void OnClickShop();

private:
    void FollowShopIcon();
    void FollowDailyCoin();
};

// Opens and closes TutorialDailyCoin, adding nothing.
class TutorialDailyCoinHandler final : public GFramework::GUI::GUIHandlerBase {};
