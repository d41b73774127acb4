/*
 * Runs a timed offer as a tween over elapsed seconds; its steps write curCountdown, from which the
 * bar, the label and the skip button are brought up to date. BeginShowing must come before
 * BeginCountdown, because it loads the length the tween runs to. Hurrying replaces the tween with
 * a shorter one that starts further on. Answer lets one outcome through per showing, and a video's
 * reply carries its showing's number so that a late one is dropped.
 */
#include "screens/countdown_offer.h"

#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "services/ads/ads_manager.h"

#include <algorithm>
#include <string>

void CountdownOffer::BindCountdown(engine::Binder& bind) {
    bind.Field("txtCountdown", txtCountdown).Field("btnRevive", btnRevive).Field("btnSkip", btnSkip);
    bind.Field("sliderCountdown", sliderCountdown);
    engine::Ref<engine::HoldButton> hold;
    bind.Field("holdSkip1s", hold);
    if (hold) {
        hold->onDown.Add(this, [this] { OnClickSkip1s(); });
        hold->onUp.Add(this, [this] { OnReleaseSkip1s(); });
    }
}

void CountdownOffer::BeginShowing() {
    // Video requests capture this number, so raising it makes replies to earlier showings fail
    // their comparison.
    ++showing_;
    answered_ = false;
    videoPending_ = false;
    isActiveSkip = false;
    if (btnRevive) btnRevive->SetActive(true);
    if (btnSkip) btnSkip->SetActive(false);
    if (auto config = GameConfigManager::Instance(); config && config->GamePlayConfig) {
        Countdown = config->GamePlayConfig->TimeoutRevive;
        CountdownSkip = config->GamePlayConfig->TimetoSkipRevive;
    }
    // Far above the one-second threshold in Update, so the first hold of a showing acts on the
    // next frame instead of after a second's wait.
    CountdownSkip1s = 100;
}

void CountdownOffer::BeginCountdown() {
    curCountdown = 0;
    if (sliderCountdown) sliderCountdown->SetValueWithoutNotify(1);
    tCountdown.Kill();
    StepUpdate();
    RunCountdownFrom(0);
}

// Linear over the seconds left, in game time.
void CountdownOffer::RunCountdownFrom(float from) {
    // The duration is the distance left, which keeps the pace at one unit a second: with Countdown
    // 5 and from 2, it runs from 2 to 5 in 3 seconds.
    tCountdown = GetEngine()
                     .Tweens()
                     .Float(this, from, Countdown, Countdown - from,
                            [this](float v) {
                                curCountdown = v;
                                StepUpdate();
                            })
                     .SetEase(engine::Ease::Linear)
                     .OnComplete(this, [this] { OnCountdownEnd(); });
}

void CountdownOffer::StepUpdate() {
    // A length of zero would divide by zero, so the bar is left alone then. With Countdown 5 and 2
    // seconds gone it stands at 0.6.
    if (sliderCountdown && Countdown > 0) sliderCountdown->SetValueWithoutNotify(1 - curCountdown / Countdown);
    // The label counts down from 5 whatever the countdown's length.
    if (txtCountdown) txtCountdown->SetText(std::to_string(std::max(0, 5 - static_cast<int>(curCountdown))));
    UpdateSkip();
}

void CountdownOffer::UpdateSkip() {
    if (btnSkip && SkipDue() && !btnSkip->ActiveSelf()) btnSkip->SetActive(true);
}

void CountdownOffer::Update() {
    GUIBase::Update();
    CountdownSkip1s += static_cast<float>(GetEngine().Time().deltaTime);
    if (CountdownSkip1s > 1 && isActiveSkip && !answered_) {
        // Held: one second at once, then one more each second, on top of the run.
        CountdownSkip1s = 0;
        // The old tween has to go before the jump, or its next step would overwrite curCountdown
        // with its own value.
        tCountdown.Kill();
        curCountdown += 1;
        // A jump past the end leaves no tween to report completion, so the end is called directly:
        // from 4.2 of 5 the jump gives 5.2.
        if (curCountdown >= Countdown) {
            StepUpdate();
            OnCountdownEnd();
        } else {
            RunCountdownFrom(curCountdown);
        }
    }
}

void CountdownOffer::SkipOrHurry() {
    if (btnSkip && btnSkip->ActiveSelf())
        OnClickSkip();
    else
        isActiveSkip = true;
}

void CountdownOffer::OnClickSkip1s() { isActiveSkip = true; }
void CountdownOffer::OnReleaseSkip1s() { isActiveSkip = false; }

bool CountdownOffer::Answer() {
    if (answered_) return false;
    answered_ = true;
    tCountdown.Kill();
    return true;
}

void CountdownOffer::AskForVideo(const char* placement) {
    if (btnSkip) btnSkip->SetActive(true);
    tCountdown.Kill();
    videoPending_ = true;
    auto ads = AdsManager::Instance();
    // The stored id keeps repeated requests from adding a second handler; it is added again only
    // when the event no longer contains it.
    if (!adClosedHandler_ || !ads->OnFinishAdsCallback.Contains(adClosedHandler_))
        adClosedHandler_ = ads->OnFinishAdsCallback.Add(this, [this] { videoPending_ = false; });
    std::uint64_t showing = showing_;
    ads->ShowRewardVideoAds(placement, {this, [this, showing](bool success, const std::string&) {
                                            if (showing != showing_ || answered_) return;
                                            // Cleared before the hook runs, so CanAskForVideo is
                                            // already true inside it if the video failed.
                                            videoPending_ = false;
                                            OnVideoAnswered(success);
                                        }});
}
