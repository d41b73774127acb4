#include "screens/shop/gui_receive_mega_pack.h"

#include "app/game_service.h"
#include "engine/core/engine.h"

void GUI_Receive_MegaPack::Init(engine::Callback<> close) {
    // The pack's own grant only switches ads off; everything else comes from here.
    if (auto game = GameService::instance()) game->UnlockAllConten();
    onClose = std::move(close);
    waitTime = CloseAfter;
    isInit = true;
}

void GUI_Receive_MegaPack::Update() {
    if (!isInit) return;
    waitTime -= static_cast<float>(GetEngine().Time().unscaledDeltaTime);
    if (waitTime > 0) return;
    isInit = false;
    engine::Callback<> close = std::move(onClose);
    onClose.Reset();
    if (close) close();
}
