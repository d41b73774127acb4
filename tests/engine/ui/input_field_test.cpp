// The text field from a view file: editing starts on a tap or from code, typed
// text stops at the limit (counted in characters), Backspace takes whole
// characters, Enter and a press elsewhere end the edit, Escape puts the old text
// back and never reaches the back key, and the caret shows only while editing.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/ui_library.h"
#include "engine/ui/xml/view_registry.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// The component behind the test view. The view file names its class, Bind ties ids and action
// names in the file to members here, and the tests read the recorded calls to learn what the field
// told its owner.
class NameForm : public Component {
public:
    Ref<InputField> Name;
    // The told texts in order, one entry for each ended edit, so its size also serves as a count
    // of ended edits.
    std::vector<std::string> ended;
    int others = 0;
    int backs = 0;
    void Bind(Binder& bind) {
        // These strings must match the id, endEdit and click values in the view text below.
        bind.Field("Name", Name);
        bind.Action("OnNameEdited", &NameForm::OnNameEdited);
        bind.Action("OnOther", &NameForm::OnOther);
    }
    void OnNameEdited(const std::string& text) { ended.push_back(text); }
    void OnOther() { ++others; }
    // Whatever a screen's back-key check would see, after the field's own update.
    void LateUpdate() override {
        // Counts frames in which the back press is visible, not key events. The Escape test
        // expects exactly 1 although Key runs frames twice, so a press must show for a single
        // frame.
        if (GetEngine().Input().BackPressed()) ++backs;
    }
};

// The starting text has four characters and the limit is five, so there is room for exactly one
// more, which the tests lean on. Font size 40 makes each glyph 20 units wide for the caret checks.
const char* Form = R"(<View class="NameForm" order="10">
  <InputField id="Name" anchor="top-left" at="300 -100" size="400 80" limit="5" align="left" fontSize="40"
              text="Finn" endEdit="OnNameEdited"/>
  <Button id="Other" anchor="top-left" at="300 -400" size="200 100" click="OnOther"/>
</View>
)";

// Loads the form through the real view library from files in a temporary content folder, then
// drives it with taps, text and keys. Each helper runs frames after its input, so a test can check
// the result on the next line.
struct InputFieldTest : uitest::UiFixture {
    uitest::TempContent content;
    NameForm* form = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        // The class has to be registered and both files written before InstantiateView, which
        // looks them up by name. The base SetUp goes first because it provides the engine used
        // below.
        ViewRegistry::Register<NameForm>("NameForm");
        content.Write("templates/styles.xml", R"(<Styles><Style name="body" font="body" size="36"/></Styles>)");
        content.Write("views/Form.xml", Form);
        engine->SetContentDir(content.Dir());
        Object* root = Ui().Library().InstantiateView("Form", nullptr);
        // On failure the message carries the library's own error list, which tells what was wrong
        // with the view.
        ASSERT_NE(root, nullptr) << ::testing::PrintToString(Ui().Library().LastErrors());
        form = root->GetComponent<NameForm>();
        Frames();
    }
    void TearDown() override {
        // Registration is static and would outlive this test, so it is taken back before the
        // fixture goes down.
        ViewRegistry::Unregister("NameForm");
        UiFixture::TearDown();
    }
    InputField& Field() { return *form->Name; }
    void TapControl(const std::string& name) {
        // Only a control that can be reached at this moment is found, so a covered or disabled one
        // fails here by name. The ASSERT leaves only this helper, not the calling test.
        auto c = Ui().FindTappable("NameForm", name);
        ASSERT_TRUE(c) << name << " is not tappable";
        Tap(c->center);
    }
    void Type(const std::string& text) {
        // The whole string arrives as one text event, so the limit and the filter must work inside
        // a single event.
        engine->Input().TextInput(text);
        Frames();
    }
    // The parameter is written engine::Key because this method hides the enum's name inside the
    // fixture. Key(Key::Enter) still compiles, since a name before :: is looked up only among
    // types and namespaces.
    void Key(engine::Key key) {
        engine->Input().KeyDown(key);
        // Frames run while the key is down so that the field sees the press, and again after the
        // release so that the next call with the same key is a new press.
        Frames();
        engine->Input().KeyUp(key);
        Frames();
    }
    // The text on the label, as opposed to the field's own value from Text(); the two are checked
    // separately.
    std::string Shown() { return Field().textComponent->Text(); }
};

}  // namespace

TEST_F(InputFieldTest, TypingStopsAtTheLimitAndBackspaceTakesWholeCharacters) {
    EXPECT_EQ(Shown(), "Finn");
    EXPECT_FALSE(Field().IsFocused());
    Type("x");
    EXPECT_EQ(Field().Text(), "Finn") << "text typed before the field is tapped goes nowhere";

    TapControl("Name");
    ASSERT_TRUE(Field().IsFocused());
    EXPECT_TRUE(engine->Input().TextInputActive()) << "the window is asked for text input";
    // Text over the limit is cut, not refused: "Finn" takes the a and drops b and c.
    Type("abc");
    EXPECT_EQ(Field().Text(), "Finna") << "five characters at most";
    Key(Key::Backspace);
    Key(Key::Backspace);
    EXPECT_EQ(Field().Text(), "Fin");
    // Two characters of two and three bytes, a tab that is dropped, and one too many.
    Type("é\t日z");
    // The dropped tab uses up no room: three letters plus é and 日 make five, and z is the one that
    // does not fit.
    EXPECT_EQ(Field().Text(), "Finé日");
    // The same text is 3 + 2 + 3 = 8 bytes long, so a count in bytes would have cut it earlier.
    EXPECT_EQ(InputField::CharacterCount(Field().Text()), 5);
    Key(Key::Backspace);
    EXPECT_EQ(Field().Text(), "Finé") << "a three-byte character goes at once";
    Key(Key::Backspace);
    EXPECT_EQ(Shown(), "Fin");
    EXPECT_TRUE(form->ended.empty()) << "nothing is told while editing";

    Key(Key::Enter);
    EXPECT_FALSE(Field().IsFocused());
    EXPECT_FALSE(engine->Input().TextInputActive());
    EXPECT_EQ(form->ended, std::vector<std::string>{"Fin"});
    Key(Key::Backspace);
    EXPECT_EQ(Field().Text(), "Fin") << "keys do nothing once the edit is over";
    // Neither Enter nor Backspace may pass for the back key.
    EXPECT_EQ(form->backs, 0);
}

TEST_F(InputFieldTest, EscapePutsTheOldTextBackAndIsNoBackKey) {
    Field().ActivateInputField();
    Frames();
    Type("zz");
    // The second z is over the limit; what matters is that the text now differs from the one the
    // edit began with.
    EXPECT_EQ(Field().Text(), "Finnz");
    Key(Key::Escape);
    EXPECT_FALSE(Field().IsFocused());
    EXPECT_EQ(Field().Text(), "Finn");
    // The told text is the restored one, not the abandoned "Finnz".
    EXPECT_EQ(form->ended, std::vector<std::string>{"Finn"}) << "the end of an escaped edit is told too";
    EXPECT_EQ(form->backs, 0) << "the Escape that ended the edit is not the back key";
    // The field no longer has focus, so nothing takes this Escape before the form sees it.
    Key(Key::Escape);
    EXPECT_EQ(form->backs, 1) << "the next Escape is";
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndStillReachesItsControl) {
    TapControl("Name");
    Type("y");
    TapControl("Name");
    EXPECT_TRUE(Field().IsFocused()) << "tapping the field again keeps editing";
    EXPECT_TRUE(form->ended.empty());

    // One press does two things: it ends the edit with its text told, and it still clicks the
    // button it landed on.
    TapControl("Other");
    EXPECT_FALSE(Field().IsFocused());
    EXPECT_EQ(form->ended, std::vector<std::string>{"Finny"});
    EXPECT_EQ(form->others, 1);

    // A press on nothing at all ends an edit as well.
    TapControl("Name");
    Tap({1800, 1000});
    EXPECT_FALSE(Field().IsFocused());
    // Nothing was typed in this second edit, yet its end is told: an unchanged text counts as
    // well.
    EXPECT_EQ(form->ended.size(), 2u);

    // A field that goes away mid-edit tells its text and lets the keyboard go.
    Field().ActivateInputField();
    Frames();
    // No frames run after this, so the end of the edit must be told and the text input released
    // inside the SetActive call itself.
    Field().GetObject().SetActive(false);
    EXPECT_EQ(form->ended.size(), 3u);
    EXPECT_FALSE(engine->Input().TextInputActive());
}

TEST_F(InputFieldTest, TheCaretBlinksAfterTheTextOnlyWhileEditing) {
    Object& caret = *Field().caret;
    EXPECT_FALSE(caret.ActiveSelf());
    Field().ActivateInputField();
    Frames();
    ASSERT_TRUE(caret.ActiveSelf());
    // Four glyphs of half the font size: 80 canvas units, then a small gap.
    EXPECT_FLOAT_EQ(caret.GetComponent<RectTransform>()->anchoredPosition.x, 4 * 20 + 4);
    // Carries the blink into its dark half; the caret was lit when the edit began.
    Frames(30);
    EXPECT_FALSE(caret.ActiveSelf()) << "dark for the second half of each second";
    Type("a");
    EXPECT_TRUE(caret.ActiveSelf()) << "typing lights it again";
    // The caret moves on by one glyph: 5 * 20 + 4 = 104.
    EXPECT_FLOAT_EQ(caret.GetComponent<RectTransform>()->anchoredPosition.x, 5 * 20 + 4);
    Key(Key::Enter);
    EXPECT_FALSE(caret.ActiveSelf());
}

TEST_F(InputFieldTest, SetTextCutsToTheLimitWithoutTelling) {
    Field().SetText("Bartholomew");
    // The limit holds for text set from code too: the first five of eleven characters stay.
    EXPECT_EQ(Field().Text(), "Barth");
    EXPECT_EQ(Shown(), "Barth");
    EXPECT_TRUE(form->ended.empty());
}

// A typed name is shown to other players online and on the leaderboard: what is
// typed keeps its plain characters only, whatever the hostile part around them.
TEST_F(InputFieldTest, TypedTextKeepsOnlyPlainCharacters) {
    // Zero lifts the limit. Several cases keep more than five characters and would otherwise be
    // cut by the limit and not by the filter.
    Field().characterLimit = 0;
    struct Case {
        const char* what;
        // A std::string and not a char pointer, because one case holds a NUL byte in the middle
        // and needs its length kept.
        std::string typed;
        std::string kept;
    };
    // Literals are split after hex escapes because an escape swallows every hex digit that
    // follows: "\x01B" would be one escape, while "\x01" "B" is two characters. The last rows
    // guard the other side: accents, Asian scripts and an emoji joiner must come through
    // unchanged.
    const Case cases[] = {
        {"C0 controls", std::string("A\x01" "B\x07\x08\x0a\x0d\x1f" "C\x7f", 11), "ABC"},
        {"a NUL byte", std::string("Ab\0c", 4), "Abc"},
        {"C1 controls", "A\xc2\x80" "B\xc2\x85\xc2\x9f" "C", "ABC"},
        {"a colour escape with its parameters", "\x1b[31mRed\x1b[0m", "Red"},
        {"a title escape to BEL", "\x1b]0;owned\x07" "Kai", "Kai"},
        {"a title escape to ESC backslash", "\x1b]2;x\x1b\\" "Kai", "Kai"},
        {"a two-character escape", "\x1b" "cKai", "Kai"},
        {"the one-character CSI", "\xc2\x9b" "2JKai", "Kai"},
        {"a right-to-left override", "Ann\xe2\x80\xae" "cod.exe", "Anncod.exe"},
        {"every embedding and override", "a\xe2\x80\xaa" "b\xe2\x80\xab" "c\xe2\x80\xac" "d\xe2\x80\xad" "e", "abcde"},
        {"the isolates", "\xe2\x81\xa6" "a\xe2\x81\xa7" "b\xe2\x81\xa8" "c\xe2\x81\xa9", "abc"},
        {"direction marks", "\xe2\x80\x8e" "a\xe2\x80\x8f" "b\xd8\x9c", "ab"},
        {"line and paragraph separators", "a\xe2\x80\xa8" "b\xe2\x80\xa9", "ab"},
        {"broken and overlong UTF-8", "a\xff" "b\xc0\xaf" "c\xed\xa0\x80" "d\xf4\x90\x80\x80", "abcd"},
        {"noncharacters", "a\xef\xbf\xbe" "b\xef\xbf\xbf" "c\xef\xb7\x90", "abc"},
        {"Vietnamese", "Nguyễn Thị Ánh", "Nguyễn Thị Ánh"},
        {"Japanese", "さかなの剣士", "さかなの剣士"},
        {"Korean", "물고기 검객", "물고기 검객"},
        {"an emoji with a joiner", "🐟\xe2\x80\x8d🔥", "🐟\xe2\x80\x8d🔥"},
    };
    for (const Case& c : cases) {
        // Each case is checked three ways: by the filter alone, through typing into the field, and
        // in the text told at the end.
        EXPECT_EQ(InputField::PlainText(c.typed), c.kept) << c.what;
        // The field still holds the previous case's text, so each round focuses it again and
        // empties it with Backspace before typing.
        TapControl("Name");
        ASSERT_TRUE(Field().IsFocused()) << c.what;
        while (!Field().Text().empty()) Key(Key::Backspace);
        Type(c.typed);
        EXPECT_EQ(Field().Text(), c.kept) << c.what << ", typed into the field";
        Key(Key::Enter);
        // Guards the back() below, which must not be called on an empty vector.
        ASSERT_FALSE(form->ended.empty());
        EXPECT_EQ(form->ended.back(), c.kept) << c.what << ", as told at the end of the edit";
    }
}
