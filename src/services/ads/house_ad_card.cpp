/*
 * Draws the state of a full-screen ad that the network itself runs. Refresh is handed the card's
 * state and the current real time, and sets the texts, close button, time bar and moving
 * decorations from them. The resting positions are taken once, on the first Refresh, and every
 * later position is worked out from them and the time, so no motion is added up between calls.
 * Clicks are passed on to the network, and their effect shows here only when a later Refresh
 * brings a changed state.
 */
#include "services/ads/house_ad_card.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "platform/ad_network.h"
#include "platform/services.h"
#include "services/ads/house_ad_texts.h"

#include <algorithm>
#include <cmath>
#include <string>

void HouseAdCard::Bind(engine::Binder& bind) {
    bind.Field("Tip", Tip)
        .Field("Countdown", Countdown)
        .Field("CloseButton", CloseButton)
        .Field("Bubbles", Bubbles)
        .Field("Hero", Hero)
        .Field("Timer", Timer)
        .Field("Progress", Progress);
    bind.Action("OnCloseClicked", &HouseAdCard::OnCloseClicked);
    bind.Action("OnCardClicked", &HouseAdCard::OnCardClicked);
}

// May run only once, before anything is moved: Refresh overwrites the same positions, so a second
// reading would take a drifted place for the resting one.
void HouseAdCard::TakePoses() {
    posesTaken_ = true;
    if (Bubbles) {
        int i = 0;
        for (auto& child : Bubbles->Children()) {
            auto* rect = child->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            // Each bubble rises at its own pace from its own height.
            bubbles_.push_back({rect, rect->anchoredPosition, 90.0f + 23.0f * static_cast<float>(i % 5),
                                static_cast<float>(i) * 173.0f});
            // Counts only children that have a rect. The speed repeats every five bubbles, from 90
            // up to 182 units a second, while the phase keeps growing: the sixth bubble has speed
            // 90 again but starts 865 units up.
            ++i;
        }
    }
    if (Hero)
        if (auto* rect = Hero->GetComponent<engine::RectTransform>()) heroBase_ = rect->anchoredPosition;
}

void HouseAdCard::Refresh(const platform::AdCard& card, double realTime) {
    if (!posesTaken_) TakePoses();
    const bool rewarded = card.format == platform::AdFormat::Rewarded;
    if (Tip) {
        std::string key = HouseAdTexts::TipKey(card.tipIndex);
        // Refresh is called repeatedly with the same tip, so the key is set only when it changes.
        if (Tip->Key() != key) Tip->SetKey(key);
    }
    if (Countdown) {
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when no time is left. A
        // negative rest counts as 0.
        int seconds = static_cast<int>(std::ceil(std::max(0.0, card.remaining)));
        if (card.closing)
            Countdown->SetKey("ID_AD_CLOSING");
        else
            Countdown->SetKey(rewarded ? "ID_AD_REWARD_IN" : "ID_AD_ENDS_IN", {std::to_string(seconds)});
    }
    // The network lets the player close a card as soon as it shows (a rewarded
    // one closed early pays nothing); the button goes once the card is closing.
    if (CloseButton) CloseButton->SetActive(!card.closing);
    // The bar empties as time runs out: 6 of 15 seconds left gives 0.4. A card without a length
    // gets an empty bar instead of a division by zero.
    if (Progress) Progress->fillAmount = card.seconds > 0 ? static_cast<float>(card.remaining / card.seconds) : 0.0f;

    const float t = static_cast<float>(realTime);
    for (auto& b : bubbles_) {
        if (!b.rect) continue;
        // The rise starts over after 1250 units. The first bubble, at 90 a second, is 900 up after
        // 10 seconds and, after 15, at 1350 less 1250, so 100.
        float rise = std::fmod(t * b.speed + b.phase, 1250.0f);
        b.rect->anchoredPosition = {b.base.x + 18.0f * std::sin(t * 1.3f + b.phase), b.base.y + rise};
    }
    // The two sines run at different rates, so the picture wanders around its resting place, at
    // most 10 units sideways and 12 up or down, instead of moving along a line.
    if (Hero)
        if (auto* rect = Hero->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {heroBase_.x + 10.0f * std::sin(t * 1.7f), heroBase_.y + 12.0f * std::sin(t * 2.3f)};
}

void HouseAdCard::OnCloseClicked() {
    if (platform::Services::HasCurrent()) platform::Services::Current().Ads().CloseCard();
}

void HouseAdCard::OnCardClicked() {
    if (platform::Services::HasCurrent()) platform::Services::Current().Ads().ClickCard();
}
