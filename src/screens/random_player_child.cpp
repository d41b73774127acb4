/*
 * Runs one row from spinning loader to shown flag and name. Init fills the row while its flag and
 * name are hidden and lifts isStop; Update then turns the loader and counts currentTime down until
 * the reveal. The reveal and ForceStop both end in Complete, which empties the stored callback, so
 * whichever comes second reports nothing.
 */
#include "screens/random_player_child.h"

#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

void RandomPlayerChild::Bind(engine::Binder& bind) {
    bind.Field("LoadingGo", LoadingGo).Field("WaitingGo", WaitingGo);
    bind.Field("FlagImage", FlagImage).Field("PlayerNameText", PlayerNameText);
}

void RandomPlayerChild::Init(const std::string& countryCode, const std::string& playerName, float timeAppear,
                             engine::Callback<> onCompleteCallback) {
    if (LoadingGo) LoadingGo->SetActive(true);
    if (WaitingGo) WaitingGo->SetActive(true);
    if (FlagImage) {
        FlagImage->GetObject().SetActive(false);
        auto config = GameConfigManager::Instance();
        std::string code = config && config->FlagAssetsConfig
                               ? config->FlagAssetsConfig->GetSpriteByCountryCode(countryCode, "US")
                               : std::string("US");
        // The lookup may also hand back an empty code, which would leave the sprite path as a bare
        // "flags/".
        if (code.empty()) code = "US";
        FlagImage->SetSprite("flags/" + code);
    }
    if (PlayerNameText) {
        PlayerNameText->GetObject().SetActive(false);
        PlayerNameText->SetText(playerName);
    }
    onComplete = std::move(onCompleteCallback);
    if (LoadingGo) angle = LoadingGo->transform.localEulerAngles;
    currentTime = timeAppear;
    isStop = false;
}

// Stops the countdown where it stands: the loader stays on view and the flag and name stay hidden,
// yet the opener still hears of the row.
void RandomPlayerChild::ForceStop() {
    isStop = true;
    Complete();
}

void RandomPlayerChild::Complete() {
    // Copied out and cleared before the call, so a callback that calls Init again keeps the new
    // callback it sets.
    engine::Callback<> done = onComplete;
    onComplete.Reset();
    if (done) done();
}

void RandomPlayerChild::Update() {
    if (isStop) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // At 100 degrees a second a full turn takes 3.6 seconds.
    angle.z -= 100 * dt;
    if (LoadingGo) LoadingGo->transform.localEulerAngles = angle;
    if (currentTime <= 0) return;
    currentTime -= dt;
    if (currentTime > 0) return;
    if (LoadingGo) LoadingGo->SetActive(false);
    if (WaitingGo) WaitingGo->SetActive(false);
    if (FlagImage) FlagImage->GetObject().SetActive(true);
    if (PlayerNameText) PlayerNameText->GetObject().SetActive(true);
    // Set before Complete, so a callback that restarts the row through Init is not stopped again
    // afterwards.
    isStop = true;
    Complete();
}
