/*
 * Runs the game frame by frame for a script and reads back what a player could see or what the
 * store holds. Step lets the autoplayer, if there is one, act ahead of the game's frame, and
 * gathers timings while a profile is open, from StartProfile to StopProfile. The queries ask the
 * UI system and GUI manager for views, controls and texts, and build JSON from the live match, the
 * preference store or a screen's label. Where there is nothing to report they give nullopt, an
 * empty list or a default control, so callers must tell absence from failure themselves.
 */
#include "game_world.h"

#include "engine/core/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/view_root.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/match_dump.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "screens/chose_fish.h"
#include "screens/gui_content_progression.h"
#include "screens/quit_game_popup.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace bladefin {
namespace {

// Climbs from the object itself to the nearest ViewRoot that has a class name. A root with an
// empty className is passed over, so an object under it is credited to the named view further out.
// A null object skips the loop and gives the empty string.
std::string ViewOf(engine::Object* o) {
    for (; o; o = o->Parent())
        if (auto* root = o->GetComponent<engine::ViewRoot>(); root && !root->info.className.empty())
            return root->info.className;
    return "";
}

}  // namespace

// The list follows the numeric order of the GUI ids, not the order in which views were opened or
// are stacked.
std::vector<std::string> GameWorld::ShownViews() {
    std::vector<std::string> out;
    auto manager = GFramework::GUI::GUIManagerBase::instance();
    if (!manager) return out;
    for (int id = 0; id < GFramework::GUI::GUIName::Count; ++id)
        if (manager->IsShowed(id)) out.emplace_back(GFramework::GUI::GUIName::NameOf(id));
    return out;
}

std::vector<TappableControl> GameWorld::Tappable() {
    std::vector<TappableControl> out;
    for (auto& c : engine::UiSystem::Get(GetEngine()).TappableControls()) {
        // The braces fill TappableControl by position, ending with an empty ancestor list, so a
        // change to the order of its fields has to be matched here.
        TappableControl control{c.view, c.name, c.action, c.center.x, c.center.y, {}};
        // A control whose reference no longer resolves is still listed, just without ancestors.
        if (auto* selectable = c.control.Get()) {
            for (engine::Object* o = selectable->ObjectPtr()->Parent(); o; o = o->Parent()) {
                // The same test as in ViewOf ends the climb, and it comes before the name is
                // added, so the view root's own object is left out of the ancestors.
                if (auto* root = o->GetComponent<engine::ViewRoot>(); root && !root->info.className.empty()) break;
                // Climbing meets the innermost parent first, so inserting at the front leaves the
                // list outermost first: a button in Row, itself in Panel, gets {"Panel", "Row"}.
                // Unnamed objects are skipped.
                if (!o->name.empty()) control.ancestors.insert(control.ancestors.begin(), o->name);
            }
        }
        out.push_back(std::move(control));
    }
    return out;
}

std::vector<std::string> GameWorld::VisibleTexts() {
    std::vector<std::string> out;
    for (auto& t : engine::UiSystem::Get(GetEngine()).VisibleTexts()) out.push_back(t.text);
    return out;
}

// Tells what a tap at this point would meet. A miss gives a default control, and a graphic with no
// selectable gives a name and view but no action. The x and y are the point asked about, whereas
// Tappable reports each control's center.
TappableControl GameWorld::ControlAt(float x, float y) {
    TappableControl c;
    auto hit = engine::UiSystem::Get(GetEngine()).HitTest({x, y});
    if (!hit) return c;
    engine::Object* o = nullptr;
    // A null target, or one that is not a Selectable, fails the cast and falls through to the
    // graphic that was hit.
    if (auto* target = dynamic_cast<engine::Selectable*>(hit->target.Get())) {
        o = target->ObjectPtr();
        c.action = target->action;
    } else if (hit->graphic) {
        o = hit->graphic->ObjectPtr();
    }
    if (!o) return c;
    c.name = o->name;
    c.view = ViewOf(o);
    c.x = x;
    c.y = y;
    return c;
}

// Both the view and the action must match, so the same action raised from another view does not
// count as confirming the quit.
bool GameWorld::IsQuitConfirm(const TappableControl& control) const {
    return control.view == "QuitGamePopup" && control.action == QuitGamePopup::ConfirmAction;
}

void GameWorld::Step() {
    // Without a profile the frame runs with no stopwatch and no summing. Both paths must keep the
    // same order, autoplayer first and then the game, or profiling would change the run.
    if (!profile_) {
        if (autoplay_) autoplay_->BeforeFrame();
        game_.Frame();
        return;
    }
    engine::Stopwatch watch;
    if (autoplay_) autoplay_->BeforeFrame();
    // The lap is taken before the game's frame, so this sum holds the autoplayer's time alone.
    profile_->autoplay += watch.Lap();
    game_.Frame();
    // Read after Frame has run, so that the figures added below belong to the frame just finished.
    const engine::FrameProfile& frame = engine::FrameProfile::Current();
    ++profile_->frames;
    for (int i = 0; i < engine::FrameProfile::PartCount; ++i) {
        auto part = static_cast<engine::FrameProfile::Part>(i);
        profile_->parts[i] += frame.Seconds(part);
        profile_->sectionsIn[i] += frame.SectionSecondsIn(part);
    }
    for (int i = 0; i < engine::FrameProfile::SectionCount; ++i)
        profile_->sections[i] += frame.SectionSeconds(static_cast<engine::FrameProfile::Section>(i));
    profile_->fixedSteps += frame.Counted(engine::FrameProfile::FixedSteps);
}

// Emplacing replaces sums already there, so a second call starts again from zero.
void GameWorld::StartProfile() {
    profile_.emplace();
    engine::FrameProfile::SetTimesSections(true);
}

// Gives nullopt when no profile is open. The times are totals over all profiled frames, so an
// average needs dividing by "frames", which is 0 if no Step came in between.
std::optional<std::string> GameWorld::StopProfile() {
    if (!profile_) return std::nullopt;
    engine::FrameProfile::SetTimesSections(false);
    // The ordered variant keeps keys in the order they are written; the plain json type would sort
    // them by name.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["frames"] = profile_->frames;
    j["fixedSteps"] = profile_->fixedSteps;
    j["components"] = GetEngine().ComponentCount();
    j["objects"] = GetEngine().ObjectCount();
    // Each phase's own time, without the sections timed inside it.
    nlohmann::ordered_json parts = nlohmann::ordered_json::object();
    // With 2.0 s summed for a part and 0.5 s of sections inside it, the part is reported as 1.5 s
    // and the 0.5 s appears under "sections".
    for (int i = 0; i < engine::FrameProfile::PartCount; ++i)
        parts[engine::FrameProfile::PartName(static_cast<engine::FrameProfile::Part>(i))] =
            profile_->parts[i] - profile_->sectionsIn[i];
    j["parts"] = parts;
    nlohmann::ordered_json sections = nlohmann::ordered_json::object();
    for (int i = 0; i < engine::FrameProfile::SectionCount; ++i)
        sections[engine::FrameProfile::SectionName(static_cast<engine::FrameProfile::Section>(i))] = profile_->sections[i];
    j["sections"] = sections;
    j["autoplay"] = profile_->autoplay;
    // Cleared only after the sums are read. From here Step takes the unprofiled path and another
    // StopProfile gives nullopt.
    profile_.reset();
    return j.dump();
}

// Switching on twice keeps the running autoplayer and its counts. Switching off destroys it, so
// its statistics must be fetched first.
bool GameWorld::SetAutoplay(bool on, std::string&) {
    if (on && !autoplay_) {
        autoplay_ = std::make_unique<Autoplayer>(*this);
        // A negative count means none was set, and the autoplayer's own default stays.
        if (autoplayRevives_ >= 0) autoplay_->revivesToTake = autoplayRevives_;
    }
    if (!on) autoplay_.reset();
    return true;
}

// The number is remembered for an autoplayer made later and also handed to one already running, so
// it may be set before or after SetAutoplay.
void GameWorld::SetAutoplayRevives(int revives) {
    autoplayRevives_ = revives;
    if (autoplay_) autoplay_->revivesToTake = revives;
}

std::optional<std::string> GameWorld::AutoplayStatsJson() {
    if (!autoplay_) return std::nullopt;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["deaths"] = autoplay_->Deaths();
    j["revivesAsked"] = autoplay_->RevivesAsked();
    j["revivesSkipped"] = autoplay_->RevivesSkipped();
    j["playSeconds"] = autoplay_->PlaySeconds();
    return j.dump();
}

// On failure the reason goes into error; on success error is left untouched.
bool GameWorld::SaveShot(const std::string& path, std::string& error) {
    engine::Graphics* graphics = game_.GetGraphics();
    if (!graphics) {
        error = "no renderer";
        return false;
    }
    if (!graphics->DrawAndSaveShot(path)) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

std::optional<std::string> GameWorld::MatchDumpJson() { return MatchDump::Json(GetEngine()); }

std::optional<std::string> GameWorld::MatchState() { return MatchDump::StateName(GetEngine()); }

std::optional<std::string> GameWorld::SaveDumpJson() {
    // What the store holds, not the document in memory: a change that was never
    // saved does not show here.
    std::string stored = PlayerPrefsHelper::GetString(UserDataService::USER_DATA_PREF);
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so an unreadable store gives nullopt instead of throwing.
    nlohmann::json doc = nlohmann::json::parse(stored, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    nlohmann::json j = nlohmann::json::object();
    // A key the document lacks is left out rather than written as null, so a reader can tell "not
    // stored" from a stored null. A new field must be named here to show in the dump.
    for (const char* key :
         {"PlayerName", "CoinBalance", "DiamondBalance", "FishIdSelected", "BladeIdSelected", "TrailIdSelected", "listFishUnlocked",
          "listBladeUnlocked", "listTrailUnlocked", "listMapUnlocked", "listFishPassProgression",
          "listBladePassProgression", "listTrailPassProgression", "listMapPassProgression", "CurrentIndexProgression",
          "CurrentIDProgression", "CurrentTypeProgression", "CurrentFragmentProgression", "TargetFragmentProgression",
           // What the offers, the packs, the passes and the events change.
           "listIAPPurchared", "IsNoAds", "isPayUser", "xmas", "isGetRevideCharm", "isEnableTrialVurozuraz",
           "isFinishTrialVurozuraz", "cur_FishIdSelected", "isShowPopupVurozurazOffer", "listPopupShowed", "midAutumn",
           "CurrentLvChrismasEventProgression", "CurrentEnergy", "MaxEnergy", "listItemChristmasUnlocked",
           "lishItemWaitingInfo"})
        if (doc.contains(key)) j[key] = doc[key];
    // The idle coins' clock is kept beside the document.
    if (std::string since = PlayerPrefsHelper::GetString("TimeSleeping", ""); !since.empty()) j["TimeSleeping"] = since;
    return j.dump();
}

// Gives nullopt unless the end screen is shown and its bar is active and has a label.
std::optional<std::string> GameWorld::ResultBarJson() {
    auto manager = GFramework::GUI::GUIManagerBase::instance();
    if (!manager || !manager->IsShowed(GFramework::GUI::GUIName::GUI_EndGameV2Handler)) return std::nullopt;
    auto* bar = GetEngine().FindComponent<GUI_ContentProgression>();
    if (!bar || !bar->IsActiveAndEnabled() || !bar->txtProgress) return std::nullopt;
    // The count as the bar's label shows it ("3/5"), as a player reads it.
    const std::string& shown = bar->txtProgress->Text();
    nlohmann::json j = nlohmann::json::object();
    // For "3/5" the slash is at 1, giving count 3 and target 5. Text with no slash, or one at the
    // very start, leaves both keys out while "moving" is still reported.
    if (auto slash = shown.find('/'); slash != std::string::npos && slash > 0) {
        j["count"] = std::atoi(shown.substr(0, slash).c_str());
        j["target"] = std::atoi(shown.substr(slash + 1).c_str());
    }
    j["moving"] = bar->Busy();  // heads flying or the next step sliding in
    return j.dump();
}

std::optional<std::string> GameWorld::HomeCarouselFish() {
    auto manager = GFramework::GUI::GUIManagerBase::instance();
    // The view must be shown as well as exist, so a carousel that is hidden reports nothing.
    if (!manager || !manager->IsShowed(GFramework::GUI::GUIName::GUI_ChoseFishHandler)) return std::nullopt;
    auto* home = manager->GetGUI<ChoseFish>(GFramework::GUI::GUIName::GUI_ChoseFishHandler);
    if (!home) return std::nullopt;
    return home->CurrentCarouselFish();
}

}  // namespace bladefin
