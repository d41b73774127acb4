// The road bar's step picture in its three forms (the step being filled, the next
// step sliding in, the step just unlocked), its rarity backing and title, the live
// models of legend rewards, and the slide from one step to the next.
#include "screens/gui_content_progression.h"
#include "screens/legend_model.h"

#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/core/shown.h"
#include "fish/fish_body.h"
#include "fish/fish_templates.h"
#include "progression/progression_map_manager.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const GameConfigManager* Tables() {
    auto config = GameConfigManager::instance();
    return config ? config.Get() : nullptr;
}

// Which of a step's three titles TitleKey picks: while it is being filled, once it has slid in, or
// after it is unlocked.
enum class Form { Current, Next, Unlocked };

// The title of a step by its type, for each form.
std::string TitleKey(const std::string& type, Form form) {
    struct Keys {
        const char* current;
        const char* next;
        const char* unlocked;
    };
    static const std::map<std::string, Keys> table = {
        {"fish", {"ID_GUI_ENDGAME_UNLOCK_FISH", "ID_GUI_ENDGAME_UNLOCK_FISH", "ID_GUI_ENDGAME_UNLOCKED_FISH"}},
        {"blade", {"ID_GUI_ENDGAME_UNLOCK_HORN", "ID_GUI_ENDGAME_UNLOCK_HORN", "ID_GUI_ENDGAME_UNLOCKED_HORN"}},
        {"trail", {"ID_GUI_ENDGAME_UNLOCK_TRAIL", "ID_GUI_ENDGAME_UNLOCK_TRAIL", "ID_GUI_ENDGAME_UNLOCK_TRAIL"}},
        {"minigame",
         {"ID_GUI_ENDGAME_UNLOCK_MINIGAME", "ID_GUI_ENDGAME_UNLOCK_MINIGAME", "ID_GUI_ENDGAME_UNLOCK_MINIGAME"}},
        {"map", {"ID_GUI_ENDGAME_UNLOCK_MAP", "ID_GUI_ENDGAME_UNLOCK_MAP", "ID_GUI_ENDGAME_UNLOCKED_MAP"}},
        // The coin titles read the other way round: "won" while filling, "win" as the next step.
        {"coin", {"ID_GUI_ENDGAME_UNLOCKED_COIN", "ID_GUI_ENDGAME_UNLOCK_COIN", "ID_GUI_ENDGAME_UNLOCKED_COIN"}},
    };
    auto it = table.find(type);
    // An unknown type is logged and gives an empty key, which SetTitle shows as a blank title.
    if (it == table.end()) {
        if (form == Form::Unlocked)
            engine::Log::Error("UnknowType:{}", type);
        else
            engine::Log::Error("Undefine type:{}", type);
        return {};
    }
    return form == Form::Current ? it->second.current : form == Form::Next ? it->second.next : it->second.unlocked;
}

// Whether the step's reward has its record: a shop record for items, a map record for maps.
bool HasRecord(const ProgressionUserInfo& info) {
    // Without the data table no step counts as having a record, not even a coin step.
    const GameConfigManager* t = Tables();
    if (!t || !t->FishDataConfig) return false;
    const FishDataConfig& c = *t->FishDataConfig;
    const std::string& id = info.CurrentIDProgression;
    const std::string& type = info.CurrentTypeProgression;
    if (type == "fish") return c.GetFishShopById(id) != nullptr;
    if (type == "blade") return c.GetBladeShopById(id) != nullptr;
    if (type == "trail") return c.GetTrailShopById(id) != nullptr;
    if (type == "minigame") return c.GetMiniGameById(id) != nullptr;
    if (type == "map") return c.GetMapById(id) != nullptr;
    // Coins have no record to look up, so the type alone is enough; an unknown type fails here.
    return type == "coin";
}

}  // namespace

// The plain look: no rarity backing or tag. This and the two methods below also hide the coin
// amount, so a coin step has to show its label after calling them.
void GUI_ContentProgression::ActiveBgDefault() {
    for (auto* o : {&bgLegend, &bgRare, &tagLegend, &tagRare}) SetShown(*o, false);
    if (coinProgressionText) coinProgressionText->GetObject().SetActive(false);
}

void GUI_ContentProgression::ActiveBgRare() {
    SetShown(bgRare, true);
    SetShown(tagRare, true);
    SetShown(bgLegend, false);
    SetShown(tagLegend, false);
    if (coinProgressionText) coinProgressionText->GetObject().SetActive(false);
}

void GUI_ContentProgression::ActiveBgLegend() {
    SetShown(bgLegend, true);
    SetShown(tagLegend, true);
    SetShown(bgRare, false);
    SetShown(tagRare, false);
    if (coinProgressionText) coinProgressionText->GetObject().SetActive(false);
}

// Undoes what an earlier step left on the pictures. A finished slide leaves the current picture at
// scale zero and a blade leaves a tilt, so a picture drawn without this could be invisible or
// slanted. The next picture's scale is left alone because AnimNextProgression sets it.
void GUI_ContentProgression::ResetFullImg() {
    if (imgCurrentProgress) {
        imgCurrentProgress->GetObject().transform.localScale = {1, 1, 1};
        imgCurrentProgress->GetObject().transform.localEulerAngles = {0, 0, 0};
    }
    if (imgNextProgress) imgNextProgress->GetObject().transform.localEulerAngles = {0, 0, 0};
}

// Switches the image component, not its object, so a legend model hanging under the object stays
// visible while the flat picture is off.
void GUI_ContentProgression::ActiveFullImg(bool active) {
    if (imgCurrentProgress) imgCurrentProgress->SetEnabled(active);
}

void GUI_ContentProgression::ActiveNextFullImg(bool active) {
    if (imgNextProgress) imgNextProgress->SetEnabled(active);
}

void GUI_ContentProgression::ActiveLockIcon(bool active) { SetShown(lockIcon, active); }

// Runs the "+" label from one amount to the other in half a second of real time. From 100 to 40 it
// shows 70 halfway.
engine::Routine GUI_ContentProgression::DownCoinAnim(int from, int to) {
    engine::Ref<engine::Label> label = totalcoinPlusText;
    if (!label) co_return;
    constexpr double kSeconds = 0.5;
    const double start = GetEngine().Time().realtimeSinceStartup;
    for (;;) {
        // Capping t at 1 makes the final frame show exactly the target amount, however late that
        // frame comes.
        const double t = std::min(1.0, (GetEngine().Time().realtimeSinceStartup - start) / kSeconds);
        const int shown = from + static_cast<int>(std::lround((to - from) * t));
        // The label may be destroyed between frames, so it is checked on each pass.
        if (!label) co_return;
        label->SetText("+" + std::to_string(shown));
        if (t >= 1) co_return;
        co_await engine::Wait::Frames(1);
    }
}

// Removes whichever legend model is live. CreateFish and CreateBlade both call it first, so at
// most one model exists between them, even when the step goes from a fish to a blade.
void GUI_ContentProgression::DestroyModels() {
    for (auto* model : {&fishGo, &bladeGo})
        if (engine::Object* o = model->Get()) GetEngine().Destroy(o);
    fishGo.Reset();
    bladeGo.Reset();
}

void GUI_ContentProgression::CreateFish(engine::Object& parent, const std::string& id) {
    DestroyModels();
    fishGo = LegendModels::BuildFish(parent, id, LegendModels::Get().result);
}

void GUI_ContentProgression::CreateBlade(engine::Object& parent, const std::string& id) {
    DestroyModels();
    bladeGo = LegendModels::BuildBlade(parent, id, LegendModels::Get().result);
}

// Draws a step into the given picture and sets the matching rarity backing. It returns false when
// a table or the item's record is missing or the type is unknown. A missing asset is milder: the
// sprite name is empty and the result is still true.
bool GUI_ContentProgression::DrawPicture(engine::Image& img, const ProgressionUserInfo& info, bool resize) {
    const GameConfigManager* t = Tables();
    if (!t || !t->FishDataConfig || !t->FishAssetsConfig) return false;
    const FishDataConfig& c = *t->FishDataConfig;
    const FishAssetsConfig& a = *t->FishAssetsConfig;
    const std::string& id = info.CurrentIDProgression;
    const std::string& type = info.CurrentTypeProgression;
    engine::Object& o = img.GetObject();
    auto* rect = o.GetComponent<engine::RectTransform>();
    // ShowUnlockedForm passes resize as false, which keeps the size the picture already has; the
    // other two forms set the size for the type.
    auto size = [&](ImageSize wanted) {
        if (resize && rect) rect->sizeDelta = {wanted.w, wanted.h};
    };
    auto bgByRate = [&](ItemRate rate) {
        if (rate == ItemRate::Legend)
            ActiveBgLegend();
        else if (rate == ItemRate::Rare)
            ActiveBgRare();
        else
            ActiveBgDefault();
    };
    // A plain picture: the model of an earlier legend step goes, or it would stay on top.
    auto plain = [&](const std::string& sprite) {
        ResetFullImg();
        DestroyModels();
        img.SetEnabled(true);
        // A legend step switches both flat pictures off, so a plain step has to switch both on
        // again, whichever of them it draws into.
        ActiveFullImg(true);
        ActiveNextFullImg(true);
        img.SetSprite(sprite);
    };
    // Both flat pictures go dark for a legend step; the model created right after this takes their
    // place.
    auto model = [&] {
        ResetFullImg();
        ActiveFullImg(false);
        ActiveNextFullImg(false);
    };
    if (type == "fish") {
        const FishData* rec = c.GetFishShopById(id);
        const FishAsset* asset = a.FindFishAssetById(id);
        // The record is checked before the size or backing changes, so a failed draw leaves the
        // screen as it was. The other types with records keep the same order.
        if (!rec) return false;
        size(fishImagesize);
        bgByRate(rec->ShopData.Rate);
        if (rec->ShopData.Rate == ItemRate::Legend) {
            model();
            CreateFish(o, id);
        } else {
            plain(asset ? asset->Img : "");
        }
        return true;
    }
    if (type == "blade") {
        const BladeData* rec = c.GetBladeShopById(id);
        const BladeAsset* asset = a.FindBladeAssetById(id);
        if (!rec) return false;
        size(bladeImagesize);
        bgByRate(rec->ShopData.Rate);
        if (rec->ShopData.Rate == ItemRate::Legend) {
            model();
            CreateBlade(o, id);
        } else {
            plain(asset ? asset->Img : "");
            // Set after plain(), whose reset would turn the picture back to zero.
            o.transform.localEulerAngles = {0, 0, bladeAngle};
        }
        return true;
    }
    if (type == "trail") {
        const TrailData* rec = c.GetTrailShopById(id);
        const TrailAsset* asset = a.FindTrailAssetById(id);
        if (!rec) return false;
        size(trailImagesize);
        bgByRate(rec->ShopData.Rate);
        plain(asset ? asset->Img : "");
        return true;
    }
    if (type == "minigame") {
        if (!c.GetMiniGameById(id)) return false;
        const MinigameAsset* asset = a.FindMiniGameAssetById(id);
        size(miniGameImagesize);
        ActiveBgDefault();
        plain(asset ? asset->Img : "");
        return true;
    }
    if (type == "map") {
        if (!c.GetMapById(id)) return false;
        const MapAsset* asset = a.FindMapAssetById(id);
        size(mapImagesize);
        ActiveBgDefault();
        plain(asset ? asset->Img : "");
        return true;
    }
    if (type == "coin") {
        const CoinAsset* asset = a.FindCoinAssetById(id);
        size(coinImagesize);
        ActiveBgDefault();
        plain(asset ? asset->Img : "");
        // This must follow ActiveBgDefault, which hides the label.
        if (coinProgressionText) {
            coinProgressionText->GetObject().SetActive(true);
            coinProgressionText->SetText("+" + std::to_string(info.CurrentCoinProgression));
        }
        return true;
    }
    return false;
}

void GUI_ContentProgression::SetTitle(const std::string& key) {
    if (!TitleProgress) return;
    if (key.empty())
        TitleProgress->SetText("");
    else
        TitleProgress->SetKey(key);
}

// Fish and minigames share icon 0, blades use 1 and trails 2. Any other type, such as a map or a
// coin, leaves both icons as they are.
void GUI_ContentProgression::SetFragmentIcon(const std::string& type) {
    int index = type == "blade" ? 1 : type == "trail" ? 2 : type == "fish" || type == "minigame" ? 0 : -1;
    if (index < 0) return;
    for (auto* icon : {&iconFragment, &iconFragment2})
        if (*icon) (*icon)->SetSprite(listIconFragment[static_cast<std::size_t>(index)]);
}

// Puts the pictures in their resting places: the current one centred and opaque, the next one
// waiting at slideX and transparent. AnimNextProgression reads its starting positions from here.
void GUI_ContentProgression::ShowCurrentForm(const ProgressionUserInfo& info) {
    if (imgCurrentProgress) {
        if (auto* r = imgCurrentProgress->GetObject().GetComponent<engine::RectTransform>())
            r->anchoredPosition = {0, pictureY};
        imgCurrentProgress->color = {1, 1, 1, 1};
    }
    if (imgNextProgress) {
        if (auto* r = imgNextProgress->GetObject().GetComponent<engine::RectTransform>())
            r->anchoredPosition = {slideX, pictureY};
        imgNextProgress->color = {1, 1, 1, 0};
    }
    // A step without a record gets a blank title, not a promise of an item that cannot be drawn.
    bool known = HasRecord(info);
    if (imgCurrentProgress) DrawPicture(*imgCurrentProgress, info, true);
    SetFragmentIcon(info.CurrentTypeProgression);
    RefreshProgressionCoinPlus(&info);
    SetTitle(known ? TitleKey(info.CurrentTypeProgression, Form::Current) : std::string());
}

bool GUI_ContentProgression::ShowNextForm(const ProgressionUserInfo& info) {
    // A missing record or an unknown type stops the slide before it starts.
    if (!imgNextProgress || !HasRecord(info)) return false;
    // Besides the picture, this switches the rarity backing, so the backing belongs to the next
    // step from the start of the slide.
    return DrawPicture(*imgNextProgress, info, true);
}

// Redraws the current picture at its present size and changes the title to the unlocked wording.
// Unlike ShowCurrentForm, it sets the title without checking for a record.
void GUI_ContentProgression::ShowUnlockedForm(const ProgressionUserInfo& info) {
    if (imgCurrentProgress) DrawPicture(*imgCurrentProgress, info, false);
    RefreshProgressionCoinPlus(&info);
    SetTitle(TitleKey(info.CurrentTypeProgression, Form::Unlocked));
}

// Null or an amount of zero hides the label.
void GUI_ContentProgression::RefreshProgressionCoinPlus(const ProgressionUserInfo* info) {
    if (!coinPlusText) return;
    bool shown = info && info->CurrentCoinPlusProgression > 0;
    coinPlusText->GetObject().SetActive(shown);
    if (shown) coinPlusText->SetText("+" + std::to_string(info->CurrentCoinPlusProgression));
}

// Slides the current step out to the left and the next one into its place, then
// RefreshNextProgressItem takes over the new step's state. The step is passed by value because the
// completion callback needs it after this call has returned.
void GUI_ContentProgression::AnimNextProgression(ProgressionUserInfo next) {
    bool drawn = ShowNextForm(next);
    RefreshProgressionCoinPlus(&next);
    isDoubleReward = true;
    RefreshDoubleReward();
    // The extra-coin label and the double reward are refreshed before this exit, so they change
    // even when the step cannot be drawn. currentProgressInfo then stays on the old step.
    if (!drawn || !imgCurrentProgress || !imgNextProgress) return;
    // A live model hangs under the picture at its own scale; the slide ends there.
    float nextScale = 1;
    // The parent check matters because a model may hang under the current picture instead; then
    // the next picture grows to the plain scale of 1.
    if (fishGo && fishGo->Parent() == &imgNextProgress->GetObject()) nextScale = LegendModels::Get().result.fishScale;
    if (bladeGo && bladeGo->Parent() == &imgNextProgress->GetObject()) nextScale = LegendModels::Get().result.bladeScale;
    engine::Ref<engine::Image> cur = imgCurrentProgress, nxt = imgNextProgress;
    cur->color = {1, 1, 1, 1};
    nxt->color = {1, 1, 1, 0};
    glm::vec3 curScale = cur->GetObject().transform.localScale;
    auto* curRect = cur->GetObject().GetComponent<engine::RectTransform>();
    auto* nxtRect = nxt->GetObject().GetComponent<engine::RectTransform>();
    // The slide starts from where the pictures really are; the resting places are used if a rect
    // is missing.
    glm::vec2 curFrom = curRect ? curRect->anchoredPosition : glm::vec2(0, pictureY);
    glm::vec2 nxtFrom = nxtRect ? nxtRect->anchoredPosition : glm::vec2(slideX, pictureY);
    // Set here so that the next picture does not appear at full size before the first tween step.
    nxt->GetObject().transform.localScale = {0, 0, 0};
    sliding_ = true;
    auto& tweens = GetEngine().Tweens();
    tweens.Progress(&cur->GetObject(), 0.5, [cur, curFrom](float t) {
        if (!cur) return;
        cur->color.a = 1 - t;
        // The way out mirrors the way in: with slideX = 800 the current picture goes from 0 to
        // -800 while the next goes from 800 to 0.
        if (auto* r = cur->GetObject().GetComponent<engine::RectTransform>())
            r->anchoredPosition = {curFrom.x + (-slideX - curFrom.x) * t, curFrom.y};
    }).SetRealTime();
    // The shrink takes 0.3 s of the 0.5 s slide, so the old picture is gone before the new one
    // settles.
    tweens.Progress(cur.Get(), 0.3, [cur, curScale](float t) {
        if (cur) cur->GetObject().transform.localScale = curScale * (1 - t);
    }).SetRealTime();
    tweens.Progress(&nxt->GetObject(), 0.5, [nxt, nxtFrom, nextScale](float t) {
        if (!nxt) return;
        nxt->color.a = t;
        if (auto* r = nxt->GetObject().GetComponent<engine::RectTransform>())
            r->anchoredPosition = {nxtFrom.x * (1 - t), nxtFrom.y};
        float s = nextScale * t;
        nxt->GetObject().transform.localScale = {s, s, s};
    })
        .SetRealTime()
        .OnComplete(this, [this, next] { RefreshNextProgressItem(next); });
}

// Makes the slid-in step the current one. Until this runs, currentProgressInfo and the counters
// still describe the old step, and sliding_ is true.
void GUI_ContentProgression::RefreshNextProgressItem(const ProgressionUserInfo& next) {
    sliding_ = false;
    currentProgressInfo = next;
    // The new bar starts from zero, and later head landings add to this value in LandHead.
    LastFragmentCount = 0;
    fishHeadRequire = next.TargetFragmentProgression;
    TotalFragmentCollected = next.CurrentFragmentProgression;
    ShowCount(0);
    // The index is shown one higher: index 4 reads "5".
    if (NoProgress) NoProgress->SetText(std::to_string(next.CurrentIndexProgression + 1));
    SetFragmentIcon(next.CurrentTypeProgression);
    if (next.CurrentTypeProgression == "coin" && coinProgressionText) {
        coinProgressionText->GetObject().SetActive(true);
        coinProgressionText->SetText("+" + std::to_string(next.CurrentCoinProgression));
    }
    // The title changes here, at the end of the slide, while the backing and icons of the picture
    // changed earlier.
    SetTitle(TitleKey(next.CurrentTypeProgression, Form::Next));
}
