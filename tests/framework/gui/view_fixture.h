/*
 * Sets up a temporary content folder, a running engine and a view manager, so tests can open and
 * close views by id and read back what each view was told. Test views are registered under
 * existing view ids, with a probe class that logs its callbacks in call order. The constructor
 * does all the setup and runs one frame, after which a test uses the manager directly or through
 * the short helpers. The destructor restores the view catalogue, which is shared beyond one
 * fixture, and deletes the folder.
 */
#pragma once
// A running engine with the view manager and a content folder of small test
// views (plus the game's own views), so view behaviour is tested end to end:
// files, handlers, routines, input.
#include "../test_engine.h"

#include "app/registration.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/ui/xml/view_registry.h"
#include "framework/gui/gui_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/gui/gui_registration.h"
#include "framework/gui/view_list.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// Records what the framework does to it.
class ProbeView : public GFramework::GUI::GUIBase {
public:
    std::vector<std::string> calls;
    int lastParam = -1;
    bool hideOnBack = true;
    bool Show(const GFramework::GUI::GUIParams& p) override {
        // Without an int as first parameter the earlier value stays, -1 if there was none.
        if (auto* v = GFramework::GUI::FirstParam<int>(p)) lastParam = *v;
        // Logged before the base call, which raises BeginShowing, so Show comes first in the list.
        calls.push_back("Show");
        return GUIBase::Show(p);
    }
    void Hide(const GFramework::GUI::GUIParams& p) override {
        // The base runs first here, so when it finishes the hide within the call, Hide is logged
        // after BeginHidding and EndHidding.
        GUIBase::Hide(p);
        calls.push_back("Hide");
    }
    void OnBeginShowing() override { calls.push_back("BeginShowing"); }
    void OnEndShowing() override { calls.push_back("EndShowing"); }
    void OnBeginHidding() override { calls.push_back("BeginHidding"); }
    void OnEndHidding() override { calls.push_back("EndHidding"); }
    void OnBackKeyAndroid() override {
        calls.push_back("Back");
        // With hideOnBack off the view stays open and merely logs the key, so a test can count how
        // often one press arrives.
        if (hideOnBack) Hide(GFramework::GUI::GUIParams{});
    }
};

class ProbeHandler final : public GFramework::GUI::GUIHandlerBase {};

struct ViewFixture {
    // Declared first and so destroyed last, after the other members; the destructor's body still
    // runs with the engine alive.
    TestEngine t;
    std::filesystem::path dir;
    GFramework::GUI::GUIManagerBase* gui = nullptr;
    std::vector<GFramework::GUI::ViewEntry> gameViews;

    ViewFixture() {
        bladefin::RegisterGameClasses();
        // Copied before any test view is registered, so it holds the game's own entries, both for
        // restoring them later and for tests that compare against them.
        gameViews = GFramework::GUI::ViewCatalog::All();
        dir = std::filesystem::temp_directory_path() / ("bladefin_views_" + std::to_string(::getpid()));
        // The folder name depends on the process id alone, so fixtures in one process reuse it:
        // leftovers are cleared first, and two fixtures must not be alive together.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "views");
        for (const char* shared : {"templates", "strings", "fonts", "anim"})
            std::filesystem::create_directory_symlink(std::string(BLADEFIN_CONTENT_DIR) + "/" + shared, dir / shared);
        // Views are copied, not linked like the shared folders, because tests write files into
        // this folder and would otherwise write into the game's content.
        for (auto& f : std::filesystem::directory_iterator(std::string(BLADEFIN_CONTENT_DIR) + "/views"))
            std::filesystem::copy(f.path(), dir / "views" / f.path().filename());
        // Test views stand in the ids of views this build doesn't use, and of two
        // it does (Rating, the shop), declared the way a game view is.
        using GFramework::GUI::GUIName;
        Write(GUIName::GUI_HomeHandler, "Lower", R"(order="100")");
        Write(GUIName::GUI_RatingHandler, "Upper", R"(order="200")");
        // Its curves last 0.3 s, 18 frames: a test that runs 30 frames sees the animation
        // finished, and one that runs 3 is still inside it.
        Write(GUIName::GUI_ShopHandler, "Zoomer", R"(order="150" )"
              R"(animType="Scripting" show="Zoom" showCurve="0 0.5, 0.3 1" hide="Zoom" hideCurve="0 1, 0.3 0.5")");
        Write(GUIName::GUI_TryAndOfferHandler, "Dropper", R"(order="120" hideAction="Destroy")");
        Write(GUIName::GUI_WaitingToPlayHandler, "Quiet", R"(order="400" processBackKey="false")");
        t->SetContentDir(dir.string());
        auto& ui = engine::UiSystem::Get(*t.engine);
        ui.SetLibrary(std::make_unique<engine::UiLibrary>(dir.string()));
        // The folder is given templates, strings, fonts, anim and views, and no pictures, so the
        // check for them is switched off.
        ui.Library().SetCheckPictures(false);
        engine::Object* holder = t->CreateObject("GUIManager");
        gui = holder->AddComponent<GFramework::GUI::GUIManager>();
        t.Frames(1);
    }
    ~ViewFixture() {
        // Without this the next fixture would take the test views for the game's own when it
        // copies the catalogue.
        GFramework::GUI::ViewCatalog::Replace(gameViews);
        std::filesystem::remove_all(dir);
    }

    // Registers the probe classes for the id and writes the matching view file; name serves as
    // both the view's name and its file name. The attributes are pasted into the root tag as they
    // are, so they must be valid XML.
    void Write(int id, const std::string& name, const std::string& rootAttributes) {
        GFramework::GUI::RegisterView<ProbeView, ProbeHandler>(id, "ProbeHandler", "ProbeView", name.c_str(),
                                                               name.c_str());
        std::ofstream(dir / "views" / (name + ".xml"))
            << "<View " << rootAttributes << ">\n  <Button id=\"Hit\" size=\"300 200\"/>\n</View>\n";
    }
    ProbeView* Probe(int id) { return gui->GetGUI<ProbeView>(id); }
    // Dereferences the handler, so the id must have one.
    GFramework::GUI::GUIStatus Status(int id) { return gui->Handler(id)->status; }
    void Back() {
        t->Input().KeyDown(engine::Key::Escape);
        // A frame passes with the key down and another with it up, so each call is one separate
        // press.
        t.Frames(1);
        t->Input().KeyUp(engine::Key::Escape);
        t.Frames(1);
    }
};

}  // namespace testing_support
