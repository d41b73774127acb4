// Views and templates from files: building, template slots and overrides,
// binding fields and actions, root settings, and every kind of wrong name
// reported with its file and line.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/view_root.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/ui/xml/view_registry.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// Each field name in Bind() must match an element's id, and the Ref's type says which component
// that element needs. Ref<Object> takes the element itself, so Frame can be bound to whatever
// PopupFrame is made of. The counters show which action ran.
class TestPopup : public Component {
public:
    Ref<Label> Title, Message;
    Ref<Button> CloseGo;
    Ref<Object> Frame;
    int oks = 0, closes = 0;
    void Bind(Binder& bind) {
        bind.Field("Title", Title).Field("Message", Message).Field("CloseGo", CloseGo).Field("Frame", Frame);
        bind.Action("OnOkClicked", &TestPopup::OnOkClicked);
        bind.Action("OnCloseClicked", &TestPopup::OnCloseClicked);
    }
    void OnOkClicked() { ++oks; }
    void OnCloseClicked() { ++closes; }
};

// Asks for little, a Label called Title and one action, so a view for it can be wrong in exactly
// one way at a time.
class Probe : public Component {
public:
    Ref<Label> Title;
    void Bind(Binder& bind) {
        bind.Field("Title", Title);
        bind.Action("OnGo", &Probe::OnGo);
    }
    void OnGo() {}
};

// Three ways for a template to meet its use: PopupFrame puts the use's children where <Slot/>
// stands, GreenButton hands the use's text to its inner label, and CloseButton carries its own
// click, so a use needs only an id.
const char* Widgets = R"(<Templates>
  <Template name="PopupFrame">
    <Image sprite="frame" type="sliced" size="860 520">
      <Image id="Header" sprite="header" anchor="stretch-top" size="0 120" at="0 -60"/>
      <Node id="Body" anchor="stretch" size="-80 -160">
        <Slot/>
      </Node>
    </Image>
  </Template>
  <Template name="GreenButton">
    <Button sprite="btn_green" type="sliced" size="320 120">
      <Label id="Text" style="button" anchor="stretch"/>
    </Button>
  </Template>
  <Template name="CloseButton">
    <Button sprite="btn_close" anchor="top-right" at="-20 -20" click="OnCloseClicked"/>
  </Template>
</Templates>
)";

// Styles chain through base, and each step replaces only what it names: button takes heading's
// font and outline but sets its own size, 48 instead of 64. A label that names no style gets body.
const char* Styles = R"(<Styles>
  <Style name="body" font="body" size="36" color="#ffffff"/>
  <Style name="heading" base="body" font="heading" size="64" outline="6"/>
  <Style name="button" base="heading" size="48"/>
</Styles>
)";

// hideAction has to stay on the second line, because a test expects its position as
// views/MessagePopup.xml:2. The size on PopupFrame replaces the template's 860 520.
const char* Popup = R"(<View class="TestPopup" order="300" guiName="MessagePopup" processBackKey="true"
      show="Zoom" hideAction="Disable">
  <Image id="Dim" anchor="stretch" color="#14213dcc"/>
  <PopupFrame id="Frame" size="900 540">
    <Label id="Title" style="heading" anchor="top" at="0 -70"/>
    <Label id="Message" size="720 220"/>
    <GreenButton id="OkButton" anchor="bottom" at="0 90" text="ID_GUI_OK" click="OnOkClicked"/>
    <CloseButton id="CloseGo"/>
  </PopupFrame>
</View>
)";

struct ViewLoaderTest : uitest::UiFixture {
    // A member of the fixture, so the folder outlives TearDown() and the engine never loses its
    // files during a test.
    uitest::TempContent content;
    void SetUp() override {
        // Must come first: it creates the engine and the sprite table used below, and it clears
        // the localization that is then filled.
        UiFixture::SetUp();
        ViewRegistry::Register<TestPopup>("TestPopup");
        ViewRegistry::Register<Probe>("Probe");
        // The pictures named in Widgets. One missing here would make the views using it fail to
        // load, as the "picture" case below shows.
        for (const char* name : {"frame", "header", "btn_green", "btn_close"})
            sprites->sprites[name] = SpriteRef{1, {0, 0, 1, 1}, {64, 64}, {16, 16, 16, 16}};
        auto& loc = Localization::Instance();
        // The error for a missing string lists these four locales by name, so adding one changes
        // the text that case expects.
        loc.SetTable("en", {{"ID_GUI_OK", "OK"}});
        loc.SetTable("ja", {{"ID_GUI_OK", "はい"}});
        loc.SetTable("ko", {{"ID_GUI_OK", "확인"}});
        loc.SetTable("vi", {{"ID_GUI_OK", "Đồng ý"}});
        content.Write("templates/widgets.xml", Widgets);
        content.Write("templates/styles.xml", Styles);
        content.Write("views/MessagePopup.xml", Popup);
        engine->SetContentDir(content.Dir());
    }
    void TearDown() override {
        // Registrations are static and would otherwise carry over into the next test.
        ViewRegistry::Unregister("TestPopup");
        ViewRegistry::Unregister("Probe");
        UiFixture::TearDown();
    }
    UiLibrary& Library() { return Ui().Library(); }
    // Here view is the class name, not the file's, and name may be an action ("OnOkClicked") or an
    // id ("CloseGo"). A failed ASSERT leaves only this helper; the calling test goes on.
    void TapControl(const std::string& view, const std::string& name) {
        auto c = Ui().FindTappable(view, name);
        ASSERT_TRUE(c) << view << "/" << name << " is not tappable";
        Tap(c->center);
    }
};

}  // namespace

TEST_F(ViewLoaderTest, BuildsAViewWithTemplatesAndBindsFieldsAndActions) {
    Object* guiRoot = engine->CreateObject("GUIRoot");
    // Returns null if anything in the view is wrong, with the reasons in LastErrors().
    Object* root = Library().InstantiateView("MessagePopup", guiRoot);
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(Library().LastErrors());
    auto* view = root->GetComponent<TestPopup>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(root->Parent(), guiRoot);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 300);

    // Fields, with the use's children in the template's slot.
    ASSERT_TRUE(view->Title && view->Message && view->CloseGo && view->Frame);
    // Title was written directly under PopupFrame, but its parent is Body, the node that held the
    // slot.
    EXPECT_EQ(view->Title->GetObject().Parent()->name, "Body");
    EXPECT_EQ(view->Title->style.size, 64) << "named style";
    EXPECT_EQ(view->Message->style.size, 36) << "the body style by default";
    // The use's attributes override the template root's.
    EXPECT_EQ(view->Frame->GetComponent<RectTransform>()->Size(), glm::vec2(900, 540));
    auto* close = view->CloseGo->GetObject().GetComponent<RectTransform>();
    // (1, 1) is the top-right corner from CloseButton, whose use gives only an id.
    EXPECT_EQ(close->anchorMin, glm::vec2(1, 1)) << "the template's own attributes stay";

    // The button's text goes to its label, bound to the string key.
    Object* ok = root->FindDeep("OkButton");
    ASSERT_NE(ok, nullptr);
    auto* okText = ok->GetComponentInChildren<Label>();
    EXPECT_EQ(okText->Key(), "ID_GUI_OK");
    EXPECT_EQ(okText->Text(), "OK");
    EXPECT_EQ(okText->style.size, 48);
    EXPECT_EQ(ok->GetComponent<Button>()->action, "OnOkClicked");
    Localization::Instance().SetLocale("ja");
    EXPECT_EQ(okText->Text(), "はい") << "refreshes with the locale";
    // Back to "en", because the check of the visible texts below looks for "OK".
    Localization::Instance().SetLocale("en");

    // Actions, through real touches.
    Frames();
    bool okShown = false;
    for (auto& t : Ui().VisibleTexts()) okShown = okShown || (t.view == "TestPopup" && t.text == "OK");
    EXPECT_TRUE(okShown) << "the OK label is listed among the visible texts";
    // The first is found by its action, the second by its id. CloseGo's action comes from the
    // template, which shows that a click inside a template reaches the view's own class.
    TapControl("TestPopup", "OnOkClicked");
    TapControl("TestPopup", "CloseGo");
    EXPECT_EQ(view->oks, 1);
    EXPECT_EQ(view->closes, 1);

    // The root's other settings stay readable for the view framework.
    const ViewAttributes& info = root->GetComponent<ViewRoot>()->info;
    EXPECT_EQ(info.className, "TestPopup");
    EXPECT_EQ(info.Get("guiName"), "MessagePopup");
    EXPECT_EQ(info.Get("show"), "Zoom");
    EXPECT_TRUE(info.GetBool("processBackKey", false));
    // order was already used for the canvas's sortingOrder, so it is absent here, while attributes
    // the UI doesn't use itself are kept as text.
    EXPECT_EQ(info.Find("order"), nullptr) << "the UI's own attributes are not repeated";
    EXPECT_EQ(info.Where("hideAction"), "views/MessagePopup.xml:2");
    // Looked up by class, although the file is called MessagePopup.
    const ViewAttributes* before = Library().ViewInfo("TestPopup");
    ASSERT_NE(before, nullptr) << "found by class, read without building";
    EXPECT_EQ(before->Get("hideAction"), "Disable");
}

TEST_F(ViewLoaderTest, EachInstantiationIsAFreshSubtree) {
    // A null parent is allowed; the view then stands on its own.
    Object* first = Library().InstantiateView("MessagePopup", nullptr);
    Object* second = Library().InstantiateView("MessagePopup", nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->FindDeep("Title"), second->FindDeep("Title"));
    // Both copies share a class name and lie in the same place, so the first has to be gone for
    // the tap to prove anything about the second.
    engine->Destroy(first);
    Frames();
    auto* view = second->GetComponent<TestPopup>();
    TapControl("TestPopup", "OnOkClicked");
    EXPECT_EQ(view->oks, 1) << "the second copy works after the first is gone";

    // Built inactive: nothing runs until shown, and the rest pose is laid out already.
    Object* hidden = Library().InstantiateView("MessagePopup", nullptr, false);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    auto* frame = hidden->FindDeep("Frame")->GetComponent<RectTransform>();
    // No frame has run since the view was built, so InstantiateView() itself did the layout, even
    // for an inactive view.
    EXPECT_TRUE(frame->LaidOut());
    EXPECT_EQ(frame->Size(), glm::vec2(900, 540));

    // A template can also be built alone under a chosen parent. With no use to override it, the
    // size is the template's 320 x 120.
    Object* button = Library().InstantiateTemplate("GreenButton", hidden->FindDeep("Body"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<RectTransform>()->Size(), glm::vec2(320, 120));
}

TEST_F(ViewLoaderTest, EveryKindOfWrongNameIsReportedWithItsLine) {
    struct Case {
        const char* what;
        const char* file;  // written as views/Broken.xml unless it names a template file
        const char* text;
        const char* where;
        const char* says;
    };
    const Case cases[] = {
        {"element name", "", "<View class=\"Probe\">\n  <Label id=\"Title\"/>\n  <Lable text=\"x\"/>\n</View>",
         "views/Broken.xml:3", "unknown element <Lable>"},
        {"element type", "", "<View class=\"Probe\">\n\n  <Image id=\"Title\"/>\n</View>", "views/Broken.xml:3",
         "'Title' is a Image, but Probe wants a Label"},
        {"missing element", "", "<View class=\"Probe\">\n  <Label id=\"Other\"/>\n</View>", "views/Broken.xml:1",
         "binds 'Title', but no element has that id"},
        {"picture", "", "<View class=\"Probe\">\n  <Label id=\"Title\"/>\n  <Image sprite=\"nope\"/>\n</View>",
         "views/Broken.xml:3", "no picture named 'nope'"},
        {"style", "", "<View class=\"Probe\">\n  <Label id=\"Title\"\n         style=\"headng\"/>\n</View>",
         "views/Broken.xml:3", "no text style named 'headng'"},
        {"string", "", "<View class=\"Probe\">\n  <Label id=\"Title\" text=\"ID_GUI_NOPE\"/>\n</View>",
         "views/Broken.xml:2", "'ID_GUI_NOPE' is missing from the table Localizatiion for en, ja, ko, vi"},
        {"action", "",
         "<View class=\"Probe\">\n  <Label id=\"Title\"/>\n  <Button click=\"OnGo\"/>\n  <Button click=\"OnGone\"/>\n</View>",
         "views/Broken.xml:4", "Probe has no action 'OnGone'"},
        {"attribute", "", "<View class=\"Probe\">\n  <Label id=\"Title\" colour=\"#ffffff\"/>\n</View>",
         "views/Broken.xml:2", "<Label> has no attribute 'colour'"},
        {"value", "", "<View class=\"Probe\">\n  <Label id=\"Title\" anchor=\"middle\"/>\n</View>",
         "views/Broken.xml:2", "unknown anchor 'middle'"},
        {"class", "", "<View class=\"Prob\">\n</View>", "views/Broken.xml:1", "no class named 'Prob' is registered"},
        {"inside a template", "templates/bad.xml",
         "<Template name=\"BadButton\">\n  <Button>\n    <Image sprite=\"missing_icon\"/>\n  </Button>\n</Template>",
         "templates/bad.xml:3", "no picture named 'missing_icon'"},
        {"file", "", "<View class=\"Probe\">\n  <Label id=\"Title\">\n</View>", "views/Broken.xml:3", ""},
    };
    // The cases produce errors on purpose, so logging is silenced for the loop and turned on again
    // after it.
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        // A new folder for each case, so no mistake leaks into the next one.
        uitest::TempContent broken;
        broken.Write("templates/widgets.xml", Widgets);
        broken.Write("templates/styles.xml", Styles);
        std::string viewText = c.text;
        if (*c.file) {
            broken.Write(c.file, c.text);
            // The bad text went into the template file, so the view itself is correct and merely
            // uses BadButton. The error must then name the line in the template, not the line of
            // the use.
            viewText = "<View class=\"Probe\">\n  <Label id=\"Title\"/>\n  <BadButton/>\n</View>";
        }
        broken.Write("views/Broken.xml", viewText);
        // A separate library on the broken folder. Pictures, strings and registered classes still
        // come from the fixture.
        UiLibrary library(broken.Dir());
        std::vector<std::string> errors;
        // The malformed file is tried through CheckAll(), the other cases by building the view.
        if (std::string(c.what) == "file") {
            errors = library.CheckAll(*engine);
        } else {
            EXPECT_EQ(library.InstantiateView("Broken", nullptr), nullptr) << c.what << ": the view stays invalid";
            errors = library.LastErrors();
        }
        ASSERT_FALSE(errors.empty()) << c.what;
        bool found = false;
        // The position must open the message, while the explanation may stand anywhere after it.
        // Further errors beside the expected one are accepted.
        for (auto& e : errors) found = found || (e.find(c.where) == 0 && e.find(c.says) != std::string::npos);
        EXPECT_TRUE(found) << c.what << ": expected '" << c.where << ": ..." << c.says << "' among "
                           << ::testing::PrintToString(errors);
    }
    Log::SetQuiet(false);
}

TEST_F(ViewLoaderTest, CheckAllLoadsEveryViewAndTemplate) {
    EXPECT_EQ(Library().CheckAll(*engine), std::vector<std::string>{});
    // A template that no view uses is still checked.
    content.Write("templates/more.xml", "<Template name=\"Unused\">\n  <Lable/>\n</Template>");
    // The library has already read its files for the first check, so the new one needs a reload.
    Library().Reload();
    Log::SetQuiet(true);
    auto errors = Library().CheckAll(*engine);
    Log::SetQuiet(false);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 tests for a prefix: it returns 0 only if the message starts with this
    // text.
    EXPECT_EQ(errors[0].rfind("templates/more.xml:2: unknown element <Lable>", 0), 0u) << errors[0];
}

TEST_F(ViewLoaderTest, TemplatesBuildOnTemplates) {
    // Written before this test first uses the library, so no Reload() is needed here, unlike for
    // the second Shop.xml below.
    content.Write("templates/big.xml", R"(<Template name="BigGreenButton">
  <GreenButton size="400 150" text="Go">
    <Image id="Badge" anchor="top-right"/>
  </GreenButton>
</Template>
)");
    content.Write("views/Shop.xml", R"(<View class="Probe">
  <Label id="Title"/>
  <BigGreenButton id="Buy" text="ID_GUI_OK" click="OnGo"/>
</View>
)");
    Object* root = Library().InstantiateView("Shop", nullptr);
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(Library().LastErrors());
    Object* buy = root->FindDeep("Buy");
    ASSERT_NE(buy, nullptr) << "the outer use's id names the root";
    // GreenButton says 320 120, BigGreenButton replaces that with 400 150, and the view gives no
    // size, so the middle level stands.
    EXPECT_EQ(buy->GetComponent<RectTransform>()->Size(), glm::vec2(400, 150));
    // The view's ID_GUI_OK replaces the "Go" given by BigGreenButton, and is shown through the
    // string table.
    EXPECT_EQ(buy->GetComponentInChildren<Label>()->Text(), "OK") << "the outermost use wins";
    // GreenButton has no <Slot/>, yet the child given to it is still added below the button.
    EXPECT_NE(buy->FindDeep("Badge"), nullptr) << "children of a template root that is a use";
    EXPECT_EQ(buy->GetComponent<Button>()->action, "OnGo");

    content.Write("views/Shop.xml", R"(<View class="Probe">
  <BigGreenButton id="Title"/>
</View>
)");
    Library().Reload();
    Log::SetQuiet(true);
    EXPECT_EQ(Library().InstantiateView("Shop", nullptr), nullptr);
    Log::SetQuiet(false);
    ASSERT_EQ(Library().LastErrors().size(), 1u);
    // The message names both the element as written and the type it turns out to be, since
    // BigGreenButton alone wouldn't say why it fails to be a Label.
    EXPECT_EQ(Library().LastErrors()[0],
              "views/Shop.xml:2: 'Title' is a BigGreenButton (a Button), but Probe wants a Label");
}
