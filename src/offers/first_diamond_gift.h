#pragma once
// The thank-you popup after a player's first purchase: 150 diamonds, claimed with
// its one button. The gift stays due from the home screen's first sight of a
// purchase until it is claimed, so a popup queue emptied by another screen before
// the popup came up only delays it to the next home showing; it pays once.
#include "framework/gui/gui_base.h"

namespace engine {
class Binder;
}

class FirstDiamondGift : public GFramework::GUI::GUIBase {
public:
    static constexpr int kDiamonds = 150;
    // The preference that keeps the gift due across a dropped queue and a restart.
    static constexpr const char* DueKey = "FirstDiamondGiftDue";

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    // The popup has no other way out than its claim.
    void OnBackKeyAndroid() override {}
    void OnClickClaimDiamond();

    // Whether the gift is owed: a pack was bought and the player was not yet
    // counted a paying player, or the gift was queued and never claimed.
    static bool IsDue();
    // The home screen's pay-user check: when the gift is owed and not already
    // showing or waiting in the queue, queues it, marks the player a paying player
    // (saved with the next write) and keeps the gift due until claimed.
    static void CheckPayUser();
};
