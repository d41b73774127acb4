/*
 * Turns the saved endless level into digit pictures whenever the component is enabled, so Bind has
 * to have filled ListNumber before ShowLevel can draw anything.
 */
#include "match/ui/ui_endless_begin_controller.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/xml/binder.h"
#include "save/user_data_service.h"

void UIEndlessBeginController::Bind(engine::Binder& bind) {
    bind.Field("Imgx10", Imgx10).Field("Imgx0", Imgx0);
    ListNumber.clear();
    for (int d = 0; d < 10; ++d) ListNumber.push_back("hud/digit_" + std::to_string(d));
}

void UIEndlessBeginController::OnEnabled() {
    auto service = UserDataService::Instance();
    // With no service or no loaded save the level counts as 0, and the notice shows 1.
    ShowLevel((service && service->userData ? service->userData->levelEndless : 0) + 1);
}

void UIEndlessBeginController::ShowLevel(int n) {
    if (n < 0) n = 0;
    if (!Imgx10 || !Imgx0 || ListNumber.size() < 10) return;
    if (n >= 100) {
        engine::Log::Error("not support level > 99");
        Imgx10->SetSprite(ListNumber[9]);
        Imgx0->SetSprite(ListNumber[9]);
        Imgx0->color.a = 1;
    } else if (n >= 10) {
        Imgx10->SetSprite(ListNumber[n / 10]);
        Imgx0->SetSprite(ListNumber[n % 10]);
        Imgx10->color.a = 1;
        Imgx0->color.a = 1;
    } else {
        // A single digit goes in the left image and the right one turns transparent: 7 shows as 7,
        // not 07.
        Imgx10->SetSprite(ListNumber[n % 10]);
        Imgx10->color.a = 1;
        Imgx0->color.a = 0;
    }
}
