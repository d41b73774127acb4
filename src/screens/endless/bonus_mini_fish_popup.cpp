/*
 * Fills the popup for a newly given companion from three sources: the data passed to Show, the
 * config tables, and the run's saved companion list. Show stores its own copy of that data, and
 * OnClickClose later takes the callback from it, runs it and closes the view. The back key ends in
 * the same close path.
 */
#include "screens/endless/bonus_mini_fish_popup.h"

#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/mini_fish_data.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/endless/endless_view_close.h"
#include "services/ads/ads_manager.h"

#include <fmt/format.h>

#include <algorithm>

using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

// Repeats move to later lines and stop at the last one: with 3 lines, 1 gift gives 0, 2 give 1,
// and 5 give 2. No gifts or no lines would give -1, so the result is raised to 0.
int BonusMiniFishPopup::BonusLineIndex(int occurrences, int lines) {
    return std::max(0, std::min(occurrences, lines) - 1);
}

void BonusMiniFishPopup::Bind(engine::Binder& bind) {
    bind.Field("passiveSkillText", passiveSkillText).Field("TitleText", TitleText);
    bind.Field("ContentText", ContentText).Field("ImgMiniFish", ImgMiniFish);
    bind.Action("OnClickClose", &BonusMiniFishPopup::OnClickClose);
}

bool BonusMiniFishPopup::Show(const GUIParams& parameters) {
    // Without this reset, a second showing of the same object would ignore its close button.
    closing_ = false;
    const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
    if (!given) return GUIBase::Show(parameters);
    data = *given;
    auto config = GameConfigManager::Instance();
    const MiniFishData* record = config->FishDataConfig->GetMiniFishById(data->FishId);
    const MiniFishAsset* asset = config->FishAssetsConfig->FindMiniFishAssetFromId(data->FishId);
    int occurrences = 0;
    if (auto users = UserDataService::instance(); users && users->userData) {
        const auto& list = users->userData->listEndlessMiniFish;
        // The list may hold the same id several times; the number of repeats selects the bonus
        // line.
        occurrences = static_cast<int>(std::count(list.begin(), list.end(), data->FishId));
    }
    if (ImgMiniFish && asset) ImgMiniFish->SetSprite(asset->FishImg);
    if (passiveSkillText && passiveSkillText->Localized() && record) {
        int k = BonusLineIndex(occurrences, static_cast<int>(record->ListBonusDescriptionSkills.size()));
        passiveSkillText->SetKey(fmt::format("ID_MINIFISH_{0}_{1}", record->Id, k));
    }
    if (ContentText) {
        ContentText->GetObject().SetActive(data->IsFirstMiniFish);
        if (data->IsFirstMiniFish) ContentText->SetKey("ID_GUI_ENDLESS_CONTENT");
    }
    if (TitleText) TitleText->SetKey("ID_GUI_ENDLESS_INTRO");
    return GUIBase::Show(parameters);
}

void BonusMiniFishPopup::OnBeginHidding() {
    if (auto ads = AdsManager::instance()) ads->HideBannerAds();
}

void BonusMiniFishPopup::OnBackKeyAndroid() {
    GUIBase::OnBackKeyAndroid();
    OnClickClose();
}

void BonusMiniFishPopup::OnClickClose() {
    if (closing_) return;
    closing_ = true;
    // The callback is copied out and emptied before it runs, so it fires once per Show even if it
    // leads back here. It runs before the view is closed.
    if (data && data->OnClose) {
        engine::Callback<> close = data->OnClose;
        data->OnClose.Reset();
        close();
    }
    EndlessViews::Close(GUIName::GUI_BonusMiniFishHandler);
}
