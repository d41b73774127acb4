/*
 * Builds the fresh document's values, lays a JSON text over an existing document and records
 * played fish. The sources behind UserDataDefaults have to be in place before the constructor
 * runs, since it asks them at once and keeps the answers.
 */
#include "save/user_data.h"

#include "save/user_data_defaults.h"

#include <algorithm>

UserData::UserData() { SetDefault(); }

// Assigns only the fields named below. Called on a used document, it leaves the balances, win
// counts and flags not listed as they were, and draws a new UID.
void UserData::SetDefault() {
    Level = 1;
    BladeLevel = 1;
    PlayerName = "Player";
    UName = "Player";
    FishIdSelected = UserDataDefaults::FirstFishId();
    BladeIdSelected = UserDataDefaults::FirstBladeId();
    TrailIdSelected = UserDataDefaults::FirstTrailId();
    MapIdSelected = UserDataDefaults::FirstMapId();
    EnableMusic = true;
    EnableSound = true;
    EnableHaptic = true;
    EnableDynamicController = true;
    // Energy starts full, so this value and the maximum below go together when one is changed.
    CurrentEnergy = 150;
    MaxEnergy = 150;
    UID = UserDataDefaults::NewInstallId();
    LocaleId = UserDataDefaults::DefaultLocaleId();

    TutorialFishPlayedList.clear();
    listPopupShowed.clear();
    listFishUnlocked.clear();
    listFishPassProgression.clear();
    listBladeUnlocked.clear();
    listBladePassProgression.clear();
    listMapUnlocked.clear();
    listMapPassProgression.clear();
    listTrailUnlocked.clear();
    listTrailPassProgression.clear();
    listMiniGameComplete.clear();
    listMinigamePassProgression.clear();
    listItemChristmasUnlocked.clear();
    ListCurrentProgressionData.ListProgressionUser.clear();
    listEndlessMiniFish.clear();
    listIAPPurchared.clear();
    lishItemWaitingInfo.clear();
}

engine::serial::ReadResult UserData::FromJson(std::string_view json) { return engine::serial::ReadOver(json, *this); }

void UserData::AddFishIdPlayed(const std::string& fishAssetId) {
    if (std::find(TutorialFishPlayedList.begin(), TutorialFishPlayedList.end(), fishAssetId) ==
        TutorialFishPlayedList.end())
        TutorialFishPlayedList.push_back(fishAssetId);
}
