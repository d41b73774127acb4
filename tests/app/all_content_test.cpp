// Every view, template, scene, string table and sound the game names loads, with
// every picture, string and clip it refers to.
#include "app/registration.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "data/fish_assets_config.h"
#include "fish/bot_tuning.h"
#include "fish/fish_look.h"
#include "match/match_clocks.h"
#include "save/xmas_pass_top.h"
#include "screens/legend_model.h"
#include "engine/render/blade_rig.h"
#include "engine/render/fish_rig.h"
#include "engine/render/sprites.h"
#include "engine/serial/record_json.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/names/sound_name.h"
#include "framework/names/sound_name_custom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Bridges the picture lookups of the engine's UI side to the shared atlas store. It holds no
// pictures itself, so a test loads the art folder and installs this object before anything asks
// for a picture, then installs null when it is done.
class AtlasSprites final : public engine::SpriteSource {
public:
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        const engine::SpriteRef* s = engine::Sprites::Get().Find(name);
        // The store answers with a pointer, null for an unknown name. Copying the entry into an
        // optional turns that null into an empty result, and the caller keeps its own value.
        return s ? std::optional<engine::SpriteRef>(*s) : std::nullopt;
    }
};

// Gathers the error lines logged during its lifetime, so a test can compare them with an empty
// list. The listener captures this object's address, so it has to stay where it was built. Two
// must not overlap, since the destructor empties the listener whichever object set it.
struct Errors {
    std::vector<std::string> lines;
    Errors() {
        engine::Log::SetQuiet(true);
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view text) {
            // Lower levels are dropped. The text arrives as a view, so it is copied into a string
            // that can outlast the call.
            if (level == engine::LogLevel::Error) lines.emplace_back(text);
        });
    }
    ~Errors() {
        // Detached before the members are destroyed, because the listener writes into the list
        // through this object.
        engine::Log::SetListener({});
        engine::Log::SetQuiet(false);
    }
};

// Root of the content tree, set by the build; the tests append subfolders such as "/art" or
// "/strings" to it.
const std::string kContent = BLADEFIN_CONTENT_DIR;

}  // namespace

TEST(AllContent, ViewsAndTemplatesLoadWithTheirPicturesAndStrings) {
    bladefin::RegisterGameClasses();
    engine::Engine e;
    e.SetContentDir(kContent);
    // A fatal check: with no picture loaded, every lookup below would fail and bury the real
    // cause.
    ASSERT_GT(engine::Sprites::Get().LoadFolder(kContent + "/art"), 0);
    engine::SpriteSource::Install(std::make_unique<AtlasSprites>());
    // The string tables are shared by the whole test process, so those left by another test are
    // dropped before this folder is read.
    engine::Localization::Instance().Clear();
    ASSERT_TRUE(engine::Localization::Instance().LoadFolder(kContent + "/strings"));
    engine::UiLibrary library(kContent);
    library.SetCheckPictures(true);
    // Guards the next check, which could find nothing wrong simply because there were no views to
    // look at.
    EXPECT_FALSE(library.ViewNames().empty());
    EXPECT_EQ(library.CheckAll(e), std::vector<std::string>{});
    // The source is global too; taking it out keeps it from reaching tests that run later in this
    // process.
    engine::SpriteSource::Install(nullptr);
}

TEST(AllContent, EveryStringExistsInAllFourLanguages) {
    auto& loc = engine::Localization::Instance();
    loc.Clear();
    ASSERT_TRUE(loc.LoadFolder(kContent + "/strings"));
    for (const char* locale : {"en", "ja", "ko", "vi"}) EXPECT_TRUE(loc.HasLocale(locale)) << locale;
    // Every key of any table must be in every table.
    std::vector<std::string> gaps;
    // Walks the keys of every locale, not just one, so a key that exists in a single table is
    // still found. A key present in "en" and "ja" but not in "ko" and "vi" is met twice and adds
    // two gaps each time: four entries.
    for (const std::string& locale : loc.Locales())
        for (const std::string& key : loc.Keys(locale))
            for (const std::string& missing : loc.LocalesMissing(key)) gaps.push_back(missing + ": " + key);
    // Equal entries must stand side by side for unique to drop them, hence the sort; the four
    // entries of such a key shrink to two, one for each locale that lacks it.
    std::sort(gaps.begin(), gaps.end());
    gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
    EXPECT_EQ(gaps, std::vector<std::string>{});
}

TEST(AllContent, TuningConfigsReadWithoutErrors) {
    engine::Engine e;
    e.SetContentDir(kContent);
    // Set up before the first Get below, so that errors logged while a config is read land in its
    // list.
    Errors errors;
    FishLook::Get();
    BotTuning::Get();
    LegendModels::Get();
    XmasPassTop::Get();
    const MatchClocks& clocks = MatchClocks::Get();
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
    // A table that came out empty without logging an error would pass the check above, so its
    // content is tested as well.
    EXPECT_FALSE(clocks.endlessByLevel.empty());
}

TEST(AllContent, ScenesBuildWithoutErrors) {
    bladefin::RegisterGameClasses();
    // Map scenes draw pictures of the atlases.
    ASSERT_GT(engine::Sprites::Get().LoadFolder(kContent + "/art"), 0);
    engine::SpriteSource::Install(std::make_unique<AtlasSprites>());
    // Each entry of the folder is taken for a scene, so a stray file there would be built too. The
    // checks are non-fatal and print the path, which lets one run report all the broken scenes.
    for (auto& entry : std::filesystem::directory_iterator(kContent + "/scenes")) {
        // A new engine for each scene keeps objects of one out of the next. The error list is
        // declared after it and so goes first: it covers building the scene, not tearing the
        // engine down.
        engine::Engine e;
        e.SetContentDir(kContent);
        Errors errors;
        EXPECT_TRUE(engine::BuildSceneFile(e, entry.path().string())) << entry.path();
        EXPECT_EQ(errors.lines, std::vector<std::string>{}) << entry.path();
    }
    engine::SpriteSource::Install(nullptr);
}

TEST(AllContent, TheClipsTheGameNamesExist) {
    engine::Engine e;
    engine::AudioSystem audio(e.Clock(), kContent + "/sound", engine::AudioOutput::None);
    // The clips the screens built so far play.
    for (const char* clip : {SoundName::BgMusic, SoundName::btnPress, SoundName::increaseCoin})
        EXPECT_NE(audio.Clip(clip), nullptr) << clip;
    // The match's: start and revive, kills and deaths, rush, pickups, blade levels, the
    // boss alarm, the outcome, the combo steps and every legend blade's own sounds.
    for (const char* clip :
         {SoundName::BgStartGame, SoundName::FishSlash, SoundName::FishDie, SoundName::FishRush, SoundName::EatSushi,
          SoundName::collectCoin, SoundName::collectTreasure, SoundName::BaldeUpgrade, SoundName::Siren, SoundName::Win,
          SoundName::GameOver, SoundName::reviveCharm, "Combo2", "Combo3", "Combo4", "Combo5", "Combo6",
          SoundNameCustom::CinderSFX, SoundNameCustom::FrostbiteSFX, SoundNameCustom::DragonbladeSFX,
          SoundNameCustom::EngineswordSFX, SoundNameCustom::MjolnirSFX, SoundNameCustom::MoonsickleSFX,
          SoundNameCustom::EnchantedSFX, SoundNameCustom::DemonSFX, SoundNameCustom::PlasmaSFX, SoundNameCustom::RivenSFX,
          SoundName::CinderSkillSFX, SoundName::DragonSkillSFX, SoundName::EngineSkillSFX, SoundName::DemonSkillSFX,
          SoundName::PlasmaSkillSFX})
        EXPECT_NE(audio.Clip(clip), nullptr) << clip;
}

namespace {
// A file that cannot be opened gives an empty string rather than an error, so the caller has to
// check what it makes of the text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

// The loadout repair resets a selection whose art is missing, so every row of the
// roster must have its art, or the player's choice would be rewritten at launch.
TEST(AllContent, EveryFishBladeAndTrailRowHasItsArt) {
    FishAssetsConfig assets;
    ASSERT_TRUE(engine::serial::ReadOver(ReadFile(kContent + "/tables/fish_assets_config.json"), assets).ok);
    // Pictures left in the shared store by an earlier test could hide a missing one.
    engine::Sprites::Get().Clear();
    ASSERT_GT(engine::Sprites::Get().LoadFolder(kContent + "/art"), 0);
    // Gaps are collected instead of failing at the first, so one run lists them all with the row
    // they belong to.
    std::vector<std::string> missing;
    auto sprite = [&](const std::string& row, const std::string& name) {
        if (!engine::Sprites::Get().Find(name)) missing.push_back(row + ": picture " + name);
    };
    auto rig = [&](const std::string& row, const std::string& name) {
        std::string path = kContent + "/art/" + name + ".rig.json";
        try {
            // Searching from position 0 only makes this a prefix test: "blade_riven" goes to the
            // blade loader, any other name to the fish loader.
            if (name.rfind("blade_", 0) == 0)
                engine::BladeRig::Load(path);
            else
                engine::FishRig::Load(path);
        } catch (const std::exception& e) {
            // The loaders report a bad rig by throwing; it is noted here and the remaining rows
            // are still checked.
            missing.push_back(row + ": " + e.what());
        }
    };
    for (auto* list : {&assets.FishAssets, &assets.BossAssets})
        for (const FishAsset& f : *list) {
            rig(f.Id, f.Body);
            for (const std::string* s : {&f.Head, &f.Img, &f.Icon}) sprite(f.Id, *s);
        }
    for (const MiniFishAsset& f : assets.MiniFishAssets) {
        rig(f.Id, f.FishBody);
        sprite(f.Id, f.FishImg);
    }
    for (const GoldenFishAsset& f : assets.GoldenFishAssets) rig(f.Id, f.FishBody);
    for (const BladeAsset& b : assets.BladeAssets) {
        // A blade row has no rig field, so the name comes from its id: "riven" needs
        // art/blade_riven.rig.json.
        rig(b.Id, "blade_" + b.Id);
        for (const std::string* s : {&b.Lv1, &b.Lv2, &b.Lv3, &b.Img, &b.Img_Level_2}) sprite(b.Id, *s);
    }
    for (const TrailAsset& t : assets.TrailAssets)
        for (const std::string* s : {&t.Trail, &t.Img}) sprite(t.Id, *s);
    for (const MapAsset& m : assets.MapAssets)
        for (const std::string* s : {&m.EvnCover, &m.Img}) sprite(m.Id, *s);
    for (const CoinAsset& c : assets.CoinAssets) sprite(c.Id, c.Img);
    for (const ItemChrismasAsset& i : assets.ItemChrismasAssets) sprite(i.Id, i.ItemImage);
    EXPECT_EQ(missing, std::vector<std::string>{});
}
