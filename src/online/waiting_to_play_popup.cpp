/*
 * Fills a list with a row for each room member and filler name while a match loads, and animates
 * the dots after the title. Show subscribes to member updates, then feeds in the current members
 * and the fillers itself; both paths reach their rows through Row, which keeps them in
 * ListPlayerLoading. Hide ends the subscription and destroys the rows, so the next Show builds a
 * fresh list.
 */
#include "online/waiting_to_play_popup.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "online/multiplayer_manager.h"
#include "screens/random_player_child.h"
#include "services/ads/ads_manager.h"

#include <random>

void WaitingToPlayPopup::Bind(engine::Binder& bind) {
    bind.Field("TitleText", TitleText).Field("PlayerParent", PlayerParent);
}

// Finds or builds the row for a key, so repeated updates for one member refresh the same row. An
// entry whose reference is empty is built anew. Null comes back when there is no parent or the
// template yields no RandomPlayerChild, so callers must check.
RandomPlayerChild* WaitingToPlayPopup::Row(const std::string& key) {
    if (auto it = ListPlayerLoading.find(key); it != ListPlayerLoading.end() && it->second) return it->second.Get();
    if (!PlayerParent) return nullptr;
    engine::Object* made = engine::UiSystem::Get(GetEngine()).Library().InstantiateTemplate(RowTemplate, PlayerParent.Get());
    auto* row = made ? made->GetComponent<RandomPlayerChild>() : nullptr;
    if (!row) return nullptr;
    made->SetActive(true);
    ListPlayerLoading[key] = row;
    return row;
}

bool WaitingToPlayPopup::Show(const GFramework::GUI::GUIParams& parameters) {
    // Without a Data parameter, the value from an earlier Show stays in use.
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    auto manager = MultiplayerManager::Instance();
    // Zero means not subscribed; the test keeps a second Show, with no Hide between, from
    // registering twice.
    if (!listener_)
        listener_ = manager->SetPlayerListener(this, [this](const std::vector<platform::RoomMember>& m) { OnListPlayerInRoomUpdate(m); });
    if (auto* c = MultiplayerManager::Client()) OnListPlayerInRoomUpdate(c->Members());
    if (data) AddBotAsFillter(data->ListBot);
    currentTime = 0;
    return GUIBase::Show(parameters);
}

void WaitingToPlayPopup::OnListPlayerInRoomUpdate(const std::vector<platform::RoomMember>& members) {
    for (const platform::RoomMember& m : members) {
        RandomPlayerChild* row = Row(m.userId);
        if (!row) continue;
        const bool* loaded = platform::RoomGet<bool>(m.props, ServerCallback::HashtableFinishLoading);
        const std::string* country = platform::RoomGet<std::string>(m.props, ServerCallback::HashtableCountryCode);
        bool finished = loaded && *loaded;
        engine::Log::Info("OnListPlayerInRoomUpdate Update {0} : isFinishLoading = {1}", m.userId, finished);
        row->Init(country ? *country : std::string(), m.nickName, finished ? 0.1f : 100.0f, {});
        // A peer's name is shown as typed.
        if (row->PlayerNameText) row->PlayerNameText->style.richText = false;
    }
}

void WaitingToPlayPopup::AddBotAsFillter(const std::vector<NameInfo>& names) {
    auto& random = GetEngine().Random("cosmetic");
    for (const NameInfo& n : names) {
        // The prefix keeps a bot from taking the row of a member whose id equals its name. Two
        // bots with the same name share one row.
        RandomPlayerChild* row = Row("bot-" + n.Name);
        if (row) row->Init(n.Country, n.Name, random.Range(0.25f, 1.5f), {});
    }
}

void WaitingToPlayPopup::OnEndShowing() {
    if (auto ads = AdsManager::instance()) ads->ShowBannerAds();
}

void WaitingToPlayPopup::Update() {
    GUIBase::Update();
    // Counts at double speed, so a cycle lasts about 1.5 seconds: 0.5 gives one dot, 1.2 gives two
    // and 2.7 gives three.
    currentTime += 2 * static_cast<float>(GetEngine().Time().deltaTime);
    if (TitleText) {
        int dots = static_cast<int>(currentTime) + 1;
        TitleText->SetText(engine::Localization::Instance().Get("ID_GUI_COMMON_MATCHING") + std::string(dots, '.'));
    }
    if (currentTime > 3) currentTime = 0;
}

void WaitingToPlayPopup::Hide(const GFramework::GUI::GUIParams& parameters) {
    GUIBase::Hide(parameters);
    if (auto manager = MultiplayerManager::instance()) manager->RemovePlayerListener(listener_);
    listener_ = 0;
    for (auto& [key, row] : ListPlayerLoading)
        if (row) GetEngine().Destroy(&row->GetObject());
    ListPlayerLoading.clear();
}
