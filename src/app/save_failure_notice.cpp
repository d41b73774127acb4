#include "app/save_failure_notice.h"

#include "app/views/message_popup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "services/find_service.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace bladefin {

void SaveFailureNotice::Tick() {
    if (store_.FlushFailures() == 0) {
        nextRetry_ = -1;
        return;
    }
    // Keep trying: whatever flushes next tries too, and this makes sure something does.
    double now = engine_.Clock().Seconds();
    if (nextRetry_ < 0) nextRetry_ = now + RetrySeconds;
    else if (now >= nextRetry_) {
        nextRetry_ = now + RetrySeconds;
        if (store_.Flush()) return;
    }
    if (shown_ || !CanShow()) return;
    shown_ = true;
    engine::Log::Warn("Progress cannot be saved ({} failed writes); telling the player", store_.FlushFailures());
    MessagePopup::Data data;
    data.TitleId = "ID_GUI_SAVE_FAILED_TITLE";
    data.MessageId = "ID_GUI_SAVE_FAILED_MESSAGE";
    FindService<GUIManagerBase>()->ShowGUI(GUIName::GUI_MessagePopupHandler, {data});
}

// Not over the loading screen, another message or a match: the player reads it
// once start-up is over and no fish is swimming meanwhile.
bool SaveFailureNotice::CanShow() const {
    auto* gui = FindService<GUIManagerBase>();
    if (!gui || gui->IsShowed(GUIName::GUI_LoadingHandler) || gui->IsShowed(GUIName::GUI_MessagePopupHandler))
        return false;
    auto* users = FindService<UserDataService>();
    return users && users->IsInited && !users->GamePlayIsPlaying();
}

}  // namespace bladefin
