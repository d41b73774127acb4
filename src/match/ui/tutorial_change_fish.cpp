/*
 * Lets the player browse a list of untried fish and reports the decision through a callback. Show
 * stores the callback, builds the list on its first call and draws the first entry; the arrows
 * move the index, and Continue or Home hides the panel and answers. Continue also removes its
 * fish, so the list shrinks over repeated showings.
 */
#include "match/ui/tutorial_change_fish.h"

#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "save/user_data_service.h"

#include <algorithm>

void TutorialChangeFish::Bind(engine::Binder& bind) {
    bind.Field("fishRenderer", fishRenderer).Field("messageText", messageText);
    engine::Ref<engine::Object> prev, next;
    bind.Field("btnPrev", prev).Field("btnNext", next);
    btnChoses = {prev, next};
    bind.Action("OnPrevClicked", &TutorialChangeFish::OnPrevClicked);
    bind.Action("OnNextClicked", &TutorialChangeFish::OnNextClicked);
    bind.Action("OnContinueClicked", &TutorialChangeFish::OnContinueClicked);
    bind.Action("OnHomeClicked", &TutorialChangeFish::OnHomeClicked);
}

void TutorialChangeFish::Show(bool isDead, engine::Callback<bool, std::string> callback) {
    onCallbackAction = std::move(callback);
    // Continue erases an entry without moving the index, so an old index could lie past the end.
    fishIndexSelected = 0;
    if (messageText)
        messageText->SetText(isDead ? "Unlucky ! Let try again with new Fish" : "Amazing! Become champion with other Fish");
    // The list is built once per component. Later showings offer what Continue has left, and later
    // changes to the played list are not read. Without user data no fish is filtered out.
    if (!listBuilt_) {
        listBuilt_ = true;
        auto config = GameConfigManager::Instance();
        auto service = UserDataService::Instance();
        const std::vector<std::string>* played =
            service && service->userData ? &service->userData->TutorialFishPlayedList : nullptr;
        if (config && config->FishDataConfig)
            for (const FishData& fish : config->FishDataConfig->FishDatas)
                if (!played || std::find(played->begin(), played->end(), fish.Id) == played->end())
                    fishList.push_back(fish.Id);
    }
    // With nothing left to offer, the panel stays hidden and the caller hears false at once,
    // inside Show.
    if (fishList.empty()) {
        GetObject().SetActive(false);
        Answer(false, "");
        return;
    }
    for (auto& b : btnChoses)
        if (b) b->SetActive(fishList.size() > 1);
    SetRenderFish(0);
    GetObject().SetActive(true);
}

void TutorialChangeFish::OnPrevClicked() {
    if (fishList.size() <= 1) return;
    int n = static_cast<int>(fishList.size());
    // Adding n keeps the remainder from being negative: with 3 fish, index 0 gives (0 - 1 + 3) % 3
    // = 2, the last one.
    fishIndexSelected = (fishIndexSelected - 1 + n) % n;
    SetRenderFish(fishIndexSelected);
}

void TutorialChangeFish::OnNextClicked() {
    if (fishList.size() <= 1) return;
    fishIndexSelected = (fishIndexSelected + 1) % static_cast<int>(fishList.size());
    SetRenderFish(fishIndexSelected);
}

void TutorialChangeFish::OnContinueClicked() {
    if (fishIndexSelected < 0 || fishIndexSelected >= static_cast<int>(fishList.size())) return;
    // The id is copied first because erase destroys the entry it comes from.
    std::string id = fishList[fishIndexSelected];
    fishList.erase(fishList.begin() + fishIndexSelected);
    // Hiding comes before the answer, so a callback that calls Show again leaves the panel
    // visible.
    GetObject().SetActive(false);
    Answer(true, id);
}

void TutorialChangeFish::OnHomeClicked() {
    GetObject().SetActive(false);
    Answer(false, "");
}

void TutorialChangeFish::Answer(bool goOn, const std::string& fishId) {
    // One answer per showing.
    engine::Callback<bool, std::string> answer = onCallbackAction;
    // Cleared before the call, so a callback set by a new Show inside the answer survives.
    onCallbackAction.Reset();
    if (answer) answer(goOn, fishId);
}

void TutorialChangeFish::SetRenderFish(int index) {
    if (index < 0 || index >= static_cast<int>(fishList.size()) || !fishRenderer) return;
    auto config = GameConfigManager::Instance();
    std::optional<FishData> fish = config && config->FishDataConfig ? config->FishDataConfig->GetFishById(fishList[index])
                                                                    : std::nullopt;
    // A fish that is missing from the config, or has no asset id, uses its own id: "abc" gives
    // "fish_abc/img".
    std::string asset = fish && !fish->AssetId.empty() ? fish->AssetId : fishList[index];
    fishRenderer->SetSprite("fish_" + asset + "/img");
}
