/*
 * Opens the loading view, starts the start-up routine and moves the loading bar. The view polls
 * progress, Update advances it with time, and RaiseProgressCap sets how far it may go.
 */
#include "app/game_service.h"

#include "app/audio/audio_controller.h"
#include "app/views/loading.h"
#include "engine/core/debug_log.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/bus/message_bus.h"
#include "framework/components/development.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "save/user_data_service.h"

#include <algorithm>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void GameService::OnFirstFrame() {
    engine::Engine& e = GetEngine();
    e.SetTargetFrameRate(60);
    engine::Log::SetEnabled(IsDebug);
    engine::DebugLog::SetEnabled(IsDebug);
    Development::isEnableDebug = IsDebug;
    CurrentSession = SessionData{};
    // The loading view may outlive this component; the reference then tests false and the bar
    // reads 0.
    engine::Ref<GameService> self(this);
    Loading::Data loading;
    loading.GetProgress = [self] { return self ? self->progress : 0.0f; };
    if (auto gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_LoadingHandler, {loading});
    Start(&GameService::IServiceProcessing);
}

void GameService::Update() {
    // Grows by 1 per second up to the cap: 0.30 plus a 0.016 s frame under a cap of 0.31 gives
    // 0.31.
    progress = std::clamp(std::min(progress + static_cast<float>(GetEngine().Time().deltaTime), progressMax), 0.0f, 1.0f);
}

void GameService::RaiseProgressCap(float cap) { progressMax = std::max(progressMax, cap); }

void GameService::PlayBtnPress() { AudioController::Instance()->PlaySFX("BtnPress", 1, false, 0); }

// True only with the remote switch on, no-ads not known to be bought, and services present but the
// network unreachable.
bool GameService::IsOfflineOffer() const {
    if (!FirebaseRemoteConfig.AB_OfflineOffer) return false;
    auto data = UserDataService::instance();
    if (data && data->userData && data->userData->IsNoAds) return false;
    return platform::Services::HasCurrent() && !platform::Services::Current().Reachability().IsReachable();
}

