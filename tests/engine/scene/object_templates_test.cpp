// Object templates: each named <Object> of a folder's files built afresh under a
// parent, whole before its callbacks, with mistakes reported by file and line.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Builds objects from XML template files that the tests write into a temporary folder, then checks
// the copies, their callbacks and the reported errors. The fixture registers Counter under its XML
// name and gathers error log lines into a string that the tests search. Counter notes in its
// OnCreated whether its child could already be found, so the order of building can be checked
// afterwards. Both tests write their files first, then construct ObjectTemplates on the folder,
// then instantiate into the fixture's engine.
struct Counter : Component {
    int value = 0;
    int created = 0;
    bool sawChild = false;
    void OnCreated() override {
        ++created;
        sawChild = GetObject().Find("Inner") != nullptr;
    }
};

class ObjectTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An element without the attribute leaves value at its initial 0. std::stoi throws on text
        // that does not begin with a number.
        ComponentRegistry::Get().Register<Counter>("Counter", [](Counter& c, const Attributes& a) {
            if (auto it = a.find("value"); it != a.end()) c.value = std::stoi(it->second);
        });
        // The process id keeps two runs at the same time out of each other's folder. Tests within
        // one run share the name, so TearDown has to empty it between them.
        folder = std::filesystem::temp_directory_path() / ("bladefin-objects-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Log::SetQuiet(true);
        Log::SetListener([this](LogLevel level, std::string_view t) {
            if (level == LogLevel::Error) errors += std::string(t) + "\n";
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it is taken off here; a later log line
        // would otherwise append to a destroyed string.
        Log::SetListener({});
        Log::SetQuiet(false);
        std::filesystem::remove_all(folder);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // reader opens the file.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::filesystem::path folder;
    std::string errors;
    Engine e;
};

}  // namespace

TEST_F(ObjectTemplatesTest, EachUseBuildsAFreshCopyUnderItsParent) {
    Write("a.xml", R"(<Objects>
  <Object name="spark" tag="Effect" position="1 2" scale="2">
    <Counter value="7"/>
    <Object name="Inner" active="false"><Counter value="3"/></Object>
  </Object>
</Objects>)");
    ObjectTemplates templates(folder.string());
    ASSERT_TRUE(templates.Has("spark"));
    EXPECT_FALSE(templates.Has("ember"));
    Object* holder = e.CreateObject("holder");
    // Starts as the opposite of the expected result, so a true below proves that Instantiate wrote
    // it.
    bool ok = false;
    Object* one = templates.Instantiate(e, "spark", holder, &ok);
    Object* two = templates.Instantiate(e, "spark", holder);
    ASSERT_TRUE(ok) << errors;
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->Parent(), holder);
    EXPECT_EQ(one->tag, "Effect");
    EXPECT_FLOAT_EQ(one->transform.localPosition.y, 2);
    EXPECT_FLOAT_EQ(one->transform.localScale.x, 2);
    auto* counter = one->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->value, 7);
    EXPECT_EQ(counter->created, 1);
    EXPECT_TRUE(counter->sawChild);  // the whole copy existed at its first callback
    Object* inner = one->Find("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->ActiveSelf());
    EXPECT_EQ(inner->GetComponent<Counter>()->value, 3);
    // Changing one copy leaves the next untouched.
    counter->value = 1;
    EXPECT_EQ(templates.Instantiate(e, "spark", holder)->GetComponent<Counter>()->value, 7);
    EXPECT_EQ(errors, "");
}

TEST_F(ObjectTemplatesTest, MistakesAreReportedWithTheirFileAndLine) {
    Write("a.xml", R"(<Objects>
  <Object name="good"><Counter/></Object>
  <Object name="odd">
    <Nonesuch/>
  </Object>
</Objects>)");
    Write("b.xml", R"(<Objects>
  <Object name="good"/>
  <Object><Counter/></Object>
</Objects>)");
    Write("c.xml", "<Scene/>");
    Write("d.xml", "<Objects><Object name=\"broken\"></Objects>");
    ObjectTemplates templates(folder.string());
    // "broken" is missing because its file does not parse, while "odd" is listed: its unknown
    // component is met only when it is instantiated.
    EXPECT_EQ(templates.Names(), (std::vector<std::string>{"good", "odd"}));
    const auto& load = templates.LoadErrors();
    // The indexes below rely on files being read in name order, which also makes the "good" of
    // b.xml the duplicate.
    ASSERT_EQ(load.size(), 4u) << errors;
    EXPECT_NE(load[0].find("b.xml:2: a second template named 'good'"), std::string::npos) << load[0];
    EXPECT_NE(load[1].find("b.xml:3: a template needs a name"), std::string::npos) << load[1];
    EXPECT_NE(load[2].find("c.xml: an object templates file's root is <Objects>"), std::string::npos) << load[2];
    EXPECT_NE(load[3].find("d.xml:1:"), std::string::npos) << load[3];

    bool ok = true;
    Object* odd = templates.Instantiate(e, "odd", nullptr, &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(odd, nullptr);  // the rest is still built
    EXPECT_NE(errors.find("a.xml:4: unknown component 'Nonesuch'"), std::string::npos) << errors;
    EXPECT_EQ(templates.Instantiate(e, "ember", nullptr, &ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_NE(errors.find("no object template named 'ember'"), std::string::npos) << errors;
}
