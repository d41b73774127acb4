// Shoots the pack popups one by one, for the artists and for a look in each
// language: boots the game headless on the given profile, waits for the home
// screen, then opens each view by its id (with the record it needs) over it and
// saves DIR/<view>.png. Run by hand:
//   bladefin-view-shots PROFILE DIR [VIEW...]   (views by their GUIName, e.g. GUI_MegaPopupHandler)
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/mermaid_message.h"
#include "offers/packs/try_and_offer.h"
#include "offers/wellcome_newbie_popup.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

const std::vector<std::string> kDefaultViews = {
    "GUI_OfferLengendPackHandler", "GUI_MegaPopupHandler", "GUI_RareElementalPopupHandler",
    "GUI_LegendElementalPopupHandler", "GUI_WellcomeNewbiePopupHandler", "GUI_MightyMarinePopupHandler",
    "GUI_YinYangPopupHandler", "GUI_SnowMiraclePopupHandler", "GUI_ArmsOfGodPopupHandler",
    "GUI_DeepBeastPopupHandler", "GUI_ReviveCharmPopupHandler", "GUI_VurozurazOfferHandler",
    "GUI_TheFirstRarePopupHandler", "GUI_MermaidMessageHandler", "GUI_ReviveCharmTrialHandler",
    "GUI_TryAndOfferHandler", "GUI_OfferUpgradeBladeHandler"};

// A view not named here gets empty params. A new view that needs a record to open must get its own
// branch.
GUIParams RecordFor(int view) {
    if (view == GUIName::GUI_WellcomeNewbiePopupHandler) return {WellcomeNewbiePopup::Data{true, {}, {}, {}}};
    if (view == GUIName::GUI_MermaidMessageHandler) return {MermaidMessage::Data{"wellcomnewbie"}};
    if (view == GUIName::GUI_TryAndOfferHandler) {
        TryAndOffer::Data data;
        data.PopupType = TryAndOffer::Type::Offer;
        data.FishId = "vurozuraz";
        return {data};
    }
    return {};
}

void Run(bladefin::Game& game, int frames) {
    for (int i = 0; i < frames; ++i) game.Frame();
}

}  // namespace

// Exits with 2 on missing arguments, and with 1 if the boot or at least one view failed.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROFILE DIR [VIEW...]\n", argv[0]);
        return 2;
    }
    // With just PROFILE and DIR, argc is 3, the range is empty and the default list is used.
    std::vector<std::string> views(argv + 3, argv + argc);
    if (views.empty()) views = kDefaultViews;
    std::filesystem::create_directories(argv[2]);
    engine::Log::SetQuiet(true);
    bladefin::GameOptions o;
    o.profileDir = argv[1];
    o.headless = true;
    o.virtualClock = true;
    o.seed = 7;
    bladefin::Game game(o);
    if (!game.Boot()) return 1;
    // Waits at most 60 * 30 = 1800 frames, so a boot that never shows the home screen can't hang
    // the tool. The manager is fetched again each frame because it may still be null early on.
    for (int i = 0; i < 60 * 30; ++i) {
        game.Frame();
        auto gui = GUIManagerBase::instance();
        if (gui && gui->IsShowed(GUIName::GUI_ChoseFishHandler)) break;
    }
    Run(game, 120);
    int failures = 0;
    for (const std::string& name : views) {
        const int id = GUIName::FromName(name);
        auto gui = GUIManagerBase::instance();
        // A negative id means the name is unknown. The view is counted as failed and the loop goes
        // on, so one bad name doesn't cost the other shots.
        if (id < 0 || !gui) {
            std::fprintf(stderr, "%s: no such view\n", name.c_str());
            ++failures;
            continue;
        }
        // Closing comes before showing, with 30 frames between, so that the last popup doesn't end
        // up in the next shot. The 90 frames after ShowGUI give the new view time to open before
        // it is drawn.
        gui->CloseAll(GUIName::GUI_ChoseFishHandler);
        Run(game, 30);
        gui->ShowGUI(id, RecordFor(id));
        Run(game, 90);
        const std::string file = (std::filesystem::path(argv[2]) / (name + ".png")).string();
        // Missing graphics counts as a failed shot, just like a failed save.
        if (!game.GetGraphics() || !game.GetGraphics()->DrawAndSaveShot(file)) {
            std::fprintf(stderr, "%s: no shot\n", name.c_str());
            ++failures;
            continue;
        }
        // Only the paths of saved shots go to stdout from here; errors go to stderr, so a script
        // can read the list.
        std::printf("%s\n", file.c_str());
    }
    return failures ? 1 : 0;
}
