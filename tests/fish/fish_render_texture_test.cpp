// The menu's live fish: models built from the content and replaced as the loadout
// changes, a blade and trail that go with their fish, and rows that name models
// the build does not have.
#include "fish_world.h"

#include "engine/animation/rig_renderer.h"
#include "engine/physics/collider2d.h"
#include "fish/fish_render_texture.h"

using testing_fish::FishWorld;

namespace {

struct Menu : FishWorld {
    FishRenderTexture* preview = nullptr;
    Menu() {
        preview = E().CreateObject("Preview")->AddComponent<FishRenderTexture>();
    }
};

int BladeLevelOf(engine::Object& blade) { return blade.GetComponent<engine::RigRenderer>()->BladeLevel(); }

}  // namespace

TEST(FishRenderTexture, AFishChangeTakesBladeAndTrailAlongAndTheyComeBackFresh) {
    Menu m;
    m.preview->Init("shark", "steel", "bubbles");
    ASSERT_TRUE(m.preview->fishGo && m.preview->bladeGo && m.preview->trailGo);
    EXPECT_FALSE(m.preview->trailGo->ActiveSelf());
    EXPECT_EQ(m.preview->GetObject().transform.localScale.x, 100);
    engine::Ref<engine::Object> oldBlade = m.preview->bladeGo;

    m.preview->Init("orca", "", "");
    EXPECT_EQ(m.preview->fishGo->name, "orca");
    EXPECT_FALSE(oldBlade);
    EXPECT_FALSE(m.preview->bladeGo);
    EXPECT_FALSE(m.preview->trailGo);
    // The same blade again is built anew on the new fish, not taken as still shown.
    m.preview->Init("", "steel", "bubbles");
    ASSERT_TRUE(m.preview->bladeGo);
    EXPECT_EQ(m.preview->bladeGo->Parent()->Parent(), m.preview->fishGo.Get());
    ASSERT_TRUE(m.preview->trailGo);
    // The same ids again change nothing.
    engine::Object* fish = m.preview->fishGo.Get();
    m.preview->Init("orca", "steel", "bubbles");
    EXPECT_EQ(m.preview->fishGo.Get(), fish);
}

TEST(FishRenderTexture, MissingRecordsAndModelsShowNothing) {
    Menu m;
    testing_support::LogLines log;
    m.preview->Init("nosuchfish", "steel", "bubbles");
    EXPECT_FALSE(m.preview->fishGo);
    EXPECT_FALSE(m.preview->bladeGo);
    // A row that names a model this build lacks is logged and skipped.
    for (FishAsset& row : m.tables.Assets().FishAssets)
        if (row.Id == "nemo") row.Body = "fish_nosuchmodel";
    m.preview->Init("nemo", "steel", "");
    EXPECT_FALSE(m.preview->fishGo);
    EXPECT_FALSE(m.preview->bladeGo);
    EXPECT_FALSE(log.errors.empty());
}

TEST(FishRenderTexture, TheUpgradeOfferShowsTheSecondModelAndTheTrailTabShowsTrails) {
    Menu m;
    m.preview->isBladeLv2 = true;
    m.preview->Init("shark", "katana", "skull");
    ASSERT_TRUE(m.preview->bladeGo);
    EXPECT_EQ(BladeLevelOf(*m.preview->bladeGo), 2);
    m.preview->SetTrailShown(true);
    EXPECT_TRUE(m.preview->trailGo->ActiveSelf());
    // The menu fish touches nothing.
    std::vector<engine::Collider2D*> colliders;
    m.preview->GetObject().GetComponentsInChildren(colliders, true);
    for (auto* c : colliders) EXPECT_FALSE(c->Enabled());
}
