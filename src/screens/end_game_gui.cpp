/*
 * Fills a result view from two sources: the Show parameters give the banner and the button
 * callbacks, the current match gives the kills, place, fish and head tally. The fish is a copy
 * that this view owns, and it is destroyed on the next showing or in Hide.
 */
#include "screens/end_game_gui.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "fish/fish_templates.h"
#include "fish/player_controller.h"
#include "match/ui/hud_match.h"  // layering: the match's interface for what it shows after a match
#include "screens/gui_end_game_head_item.h"
#include "services/find_service.h"

#include <string>

using GFramework::GUI::GUIParams;

void EndGameGUI::Bind(engine::Binder& bind) {
    bind.Field("winGo", winGo).Field("gameoverGo", gameoverGo).Field("homeGo", homeGo).Field("retryGo", retryGo);
    bind.Field("PosClone", PosClone).Field("numberKilled", numberKilled).Field("numberCurRanking", numberCurRanking);
    // Rows are looked up by number from 0 and the first gap ends the search: with HeadItem0,
    // HeadItem1 and HeadItem3, two rows are bound.
    for (int i = 0;; ++i) {
        engine::Ref<GUI_EndGameHeadItem> row;
        bind.Optional("HeadItem" + std::to_string(i), row);
        if (!row) break;
        listHeadItem.push_back(row);
    }
    bind.Action("OnClickHome", &EndGameGUI::OnClickHome);
    bind.Action("OnClickRetry", &EndGameGUI::OnClickRetry);
}

bool EndGameGUI::Show(const GUIParams& parameters) {
    // Empty parameters keep the data of the previous showing, while parameters without a Data
    // clear it; the banners are then left as they were.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    if (data) {
        SetShown(winGo, data->IsWin);
        SetShown(gameoverGo, !data->IsWin);
    }
    GameService* game = FindService<GameService>();
    int session = game ? game->TutorialSession() : -1;
    // Session 0 offers Home alone, a session above 0 offers Retry alone, and one below 0, also
    // used when there is no game service, offers both.
    SetShown(homeGo, session <= 0);
    SetShown(retryGo, session != 0);
    ShowPlayer();
    return GUIBase::Show(parameters);
}

// A missing player gives 0 kills, no fish and no filled rows. The copied fish is placed by blade
// level: level 3 puts it at x = -0.5 * 2 - 1 = -2.
void EndGameGUI::ShowPlayer() {
    HudMatch& match = HudMatch::Current();
    PlayerController* p = match.ResultPlayer();
    if (numberKilled) numberKilled->SetText(std::to_string(p ? p->listHeadInOrder.size() : 0));
    int place = match.PlayerRanking();
    if (numberCurRanking) numberCurRanking->SetText(place > 0 ? std::to_string(place) : "-");
    // Show can run again without a Hide in between, so the earlier copy is removed before a new
    // one is made.
    if (engine::Object* old = fishClone.Get()) GetEngine().Destroy(old);
    fishClone.Reset();
    if (p && p->fishRenderer && PosClone)
        if (engine::Object* copy = FishTemplates::CopyBody(*p->fishRenderer, PosClone.Get())) {
            // A longer blade pushes the fish back so the blade stays in its frame.
            copy->transform.localPosition = {-0.5f * static_cast<float>(p->CurBladeLevel - 1) - 1.0f, 0, 0};
            copy->transform.localEulerAngles = {0, 0, 0};
            copy->transform.localScale = {1, 1, 1};
            copy->SetActive(true);
            fishClone = copy;
        }
    // One row per kind of fish beheaded, in the tally's order; the rest hidden.
    std::size_t row = 0;
    if (p)
        for (const auto& [asset, count] : p->listFishHeadCollected) {
            // Kinds beyond the number of bound rows are left out.
            if (row >= listHeadItem.size()) break;
            if (GUI_EndGameHeadItem* item = listHeadItem[row].Get()) item->Init(asset, count);
            ++row;
        }
    // Rows outlive a showing, so the unused ones are reset too, or they would still carry an
    // earlier match's heads.
    for (; row < listHeadItem.size(); ++row)
        if (GUI_EndGameHeadItem* item = listHeadItem[row].Get()) item->Init("", 0);
}

void EndGameGUI::Hide(const GUIParams& parameters) {
    if (engine::Object* copy = fishClone.Get()) GetEngine().Destroy(copy);
    fishClone.Reset();
    GUIBase::Hide(parameters);
}

void EndGameGUI::OnClickHome() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    if (data && data->OnHome) data->OnHome();
}

void EndGameGUI::OnClickRetry() {
    if (GameService* game = FindService<GameService>()) game->PlayBtnPress();
    if (data && data->OnRetry) data->OnRetry();
}
