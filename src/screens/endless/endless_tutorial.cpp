/*
 * Keeps the player's progress through the endless explanations and shows the one that is due. The
 * static functions read and write that progress through two kept values backed by preferences.
 * Show picks the game-play message or the two game-over pages from its state and the count. The
 * finishing buttons record the progress first, then close the view and run the caller's callback.
 */
#include "screens/endless/endless_tutorial.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_name.h"
#include "save/player_prefs_helper.h"
#include "screens/endless/endless_view_close.h"

#include <string>

using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Empty means not read yet, which differs from a stored 0.
std::optional<int>& CachedCount() {
    static std::optional<int> count;
    return count;
}

std::optional<bool>& CachedGameOver() {
    static std::optional<bool> due;
    return due;
}

void SetShownIf(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

int EndlessTutorial::GamePlayCount() {
    if (!CachedCount()) CachedCount() = PlayerPrefsHelper::GetInt(kGamePlayCountKey, 0);
    return *CachedCount();
}

void EndlessTutorial::GamePlayCount(int value) {
    // Both copies change together; otherwise GamePlayCount() would go on answering with the old
    // number until ForgetCache().
    CachedCount() = value;
    PlayerPrefsHelper::SetInt(kGamePlayCountKey, value);
    PlayerPrefsHelper::Save();
}

bool EndlessTutorial::CanShowGameOverTutorial() {
    // A missing preference reads as 1, so a new player is due the explanation.
    if (!CachedGameOver()) CachedGameOver() = PlayerPrefsHelper::GetInt(kCanShowGameOverKey, 1) > 0;
    return *CachedGameOver();
}

void EndlessTutorial::CanShowGameOverTutorial(bool value) {
    CachedGameOver() = value;
    PlayerPrefsHelper::SetInt(kCanShowGameOverKey, value ? 1 : 0);
    PlayerPrefsHelper::Save();
}

bool EndlessTutorial::CanShowGamePlayTutorial() {
    int count = GamePlayCount();
    return count == 0 || count == 2;
}

void EndlessTutorial::SetPlayerDead() {
    // Only 1 moves to 2. A death at 0 leaves the first message due, and a death at 3 must not
    // bring the second one back.
    if (CachedCount() && *CachedCount() == 1) GamePlayCount(2);
}

void EndlessTutorial::ForgetCache() {
    CachedCount().reset();
    CachedGameOver().reset();
}

void EndlessTutorial::Bind(engine::Binder& bind) {
    bind.Field("gamePlayGroup", gamePlayGroup).Field("gameOverGroup", gameOverGroup);
    bind.Field("gameOverStep1", gameOverStep1).Field("gameOverStep2", gameOverStep2);
    bind.Field("gamePlayMessage", gamePlayMessage).Field("gameOverMessage", gameOverMessage);
    bind.Action("OnGamePlayFinished", &EndlessTutorial::OnGamePlayFinished);
    bind.Action("OnGameOverStep1Finished", &EndlessTutorial::OnGameOverStep1Finished);
    bind.Action("OnGameOverStep2Finished", &EndlessTutorial::OnGameOverStep2Finished);
}

bool EndlessTutorial::Show(const GUIParams& parameters) {
    if (!parameters.empty()) {
        if (const State* given = GFramework::GUI::FirstParam<State>(parameters)) state = *given;
        // The pointer form of any_cast gives null for another type instead of throwing. A
        // non-empty list without a Data in second place therefore drops the old data along with
        // its callbacks.
        const Data* record = parameters.size() > 1 ? std::any_cast<Data>(&parameters[1]) : nullptr;
        data = record ? std::optional<Data>(*record) : std::nullopt;
    }
    if (state == State::GameOver) {
        ShowGameOver();
    } else {
        // Counts 1 and 3 have no message and leave the groups untouched; they are the counts for
        // which CanShowGamePlayTutorial() answers false.
        int count = GamePlayCount();
        if (count == 0)
            ShowGamePlayMessage("ID_GUI_TUTORIAL_ENDLESS1_1");
        else if (count == 2)
            ShowGamePlayMessage("ID_GUI_TUTORIAL_ENDLESS3_1");
    }
    return GUIBase::Show(parameters);
}

void EndlessTutorial::ShowGamePlayMessage(const char* key) {
    if (gamePlayMessage) gamePlayMessage->SetKey(key);
    SetShownIf(gamePlayGroup.Get(), true);
    SetShownIf(gameOverGroup.Get(), false);
}

void EndlessTutorial::ShowGameOver() {
    if (data && gameOverMessage) {
        // Round 1 has a fixed sentence; any other round is put into the text, so Round 4 passes
        // "4". The formatted string serves only the log, as the label gets the key and its
        // argument.
        if (data->Round == 1) {
            gameOverMessage->SetKey("ID_GUI_TUTORIAL_ENDLESS2_1");
        } else {
            std::string round = std::to_string(data->Round);
            std::string text = engine::Localization::Instance().Format("ID_GUI_TUTORIAL_ENDLESS2_1A", {round});
            engine::Log::Info("ShowGameOver:: {}", text);
            gameOverMessage->SetKey("ID_GUI_TUTORIAL_ENDLESS2_1A", {round});
        }
    }
    // Always starts on page one, since an earlier showing may have left page two visible.
    SetShownIf(gameOverStep1.Get(), true);
    SetShownIf(gameOverStep2.Get(), false);
    SetShownIf(gameOverGroup.Get(), true);
    SetShownIf(gamePlayGroup.Get(), false);
}

void EndlessTutorial::Hide(const GUIParams& parameters) { GUIBase::Hide(parameters); }

// The back key presses the button that is in view, so the player is never held.
void EndlessTutorial::OnBackKeyAndroid() {
    // On the game-over pages the first press turns to page two and the next one finishes.
    if (gameOverGroup && gameOverGroup->ActiveSelf()) {
        if (gameOverStep2 && gameOverStep2->ActiveSelf())
            OnGameOverStep2Finished();
        else
            OnGameOverStep1Finished();
        return;
    }
    OnGamePlayFinished();
}

void EndlessTutorial::OnGamePlayFinished() {
    // Confirming moves 0 to 1 or 2 to 3. This happens before the callback, so a caller that asks
    // again whether a message is due gets no.
    int count = GamePlayCount();
    if (count == 0)
        GamePlayCount(1);
    else if (count == 2)
        GamePlayCount(3);
    EndlessViews::Close(GUIName::GUI_EndlessTutorialHandler);
    if (data && data->OnGamePlayFinished) {
        // Copied and emptied before the call, so the callback cannot run twice for one showing.
        engine::Callback<> finished = data->OnGamePlayFinished;
        data->OnGamePlayFinished.Reset();
        finished();
    }
}

// Saves nothing: if the player leaves after page one, the explanation is still due after the next
// death.
void EndlessTutorial::OnGameOverStep1Finished() {
    SetShownIf(gameOverStep1.Get(), false);
    SetShownIf(gameOverStep2.Get(), true);
}

void EndlessTutorial::OnGameOverStep2Finished() {
    // Recorded before the callback runs, so that the result screen no longer opens this
    // explanation.
    CanShowGameOverTutorial(false);
    EndlessViews::Close(GUIName::GUI_EndlessTutorialHandler);
    if (data && data->OnGameOverFinished) {
        engine::Callback<> finished = data->OnGameOverFinished;
        data->OnGameOverFinished.Reset();
        finished();
    }
}
