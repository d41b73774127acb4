// The user data service: what the pack popups change in the document.
#include "save/user_data_service.h"

// Flips the document's flags for the pack popups and sets up the trials they start; the popup
// flags are marked dirty only on a real change.
void UserDataService::ClearShowPopup() {
    if (!Doc().IsShowPopup) return;
    Doc().IsShowPopup = false;
    SetDirty();
}

void UserDataService::MarkVurozurazOfferShown() {
    if (Doc().isShowPopupVurozurazOffer) return;
    Doc().isShowPopupVurozurazOffer = true;
    SetDirty();
}

void UserDataService::StartVurozurazTrial() {
    UserData& doc = Doc();
    // Copied before the next line overwrites it: `EndVurozurazTrial` puts this fish back.
    doc.cur_FishIdSelected = doc.FishIdSelected;
    doc.FishIdSelected = "vurozuraz";
    doc.isEnableTrialVurozuraz = true;
    Save(true);
}

void UserDataService::GiveReviveCharmTrial() {
    UserData& doc = Doc();
    doc.isShowTrialReviveCharm = true;
    doc.isGetRevideCharm = true;
    doc.isUpLevelInGameTestRevive = true;
    SetDirty();
}
