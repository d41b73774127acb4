#include "match/ui/ui_player_ranking.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "match/ui/second_look.h"

#include <string>

namespace {

// The local player's id in every fish table.
constexpr const char* PlayerId = "0";

}  // namespace

void UIPlayerRanking::Bind(engine::Binder& bind) {
    bind.Field("UI_Name", UI_Name).Field("UI_Point", UI_Point).Optional("Crown", Crown);
    bind.Field("UI_Name", nameLook_).Field("UI_Point", pointLook_);
}

void UIPlayerRanking::Init(const FishPoint* point) {
    // A crown given by the row's use is built after the row's own binding.
    if (!Crown)
        if (engine::Object* crown = GetObject().FindDeep("Crown")) Crown = crown;
    if (point)
        mFishPoint = *point;
    else
        mFishPoint.reset();
    bool player = point && point->fID == PlayerId;
    if (UI_Name) {
        UI_Name->SetText(point ? point->FishName : std::string());
        if (nameLook_) nameLook_->Tint(player);
    }
    if (UI_Point) {
        UI_Point->SetText(point ? std::to_string(point->fPoint) : std::string());
        if (pointLook_) pointLook_->Tint(player);
    }
    if (Crown) Crown->SetActive(point != nullptr);
}
