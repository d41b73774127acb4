#include "match/ui/ui_player_ranking.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

#include <string>

namespace {

// The local player's id in every fish table.
constexpr const char* PlayerId = "0";
constexpr glm::vec4 PlayerColor{1.0f, 0.85f, 0.2f, 1.0f};

}  // namespace

void UIPlayerRanking::Bind(engine::Binder& bind) {
    bind.Field("UI_Name", UI_Name).Field("UI_Point", UI_Point).Optional("Crown", Crown);
}

void UIPlayerRanking::Init(const FishPoint* point) {
    // A crown given by the row's use is built after the row's own binding.
    if (!Crown)
        if (engine::Object* crown = GetObject().FindDeep("Crown")) Crown = crown;
    if (point)
        mFishPoint = *point;
    else
        mFishPoint.reset();
    if (UI_Name && !nameColor_) nameColor_ = UI_Name->color;
    if (UI_Point && !pointColor_) pointColor_ = UI_Point->color;
    bool player = point && point->fID == PlayerId;
    if (UI_Name) {
        UI_Name->SetText(point ? point->FishName : std::string());
        UI_Name->color = player ? PlayerColor : *nameColor_;
    }
    if (UI_Point) {
        UI_Point->SetText(point ? std::to_string(point->fPoint) : std::string());
        UI_Point->color = player ? PlayerColor : *pointColor_;
    }
    if (Crown) Crown->SetActive(point != nullptr);
}
