// The fish picture table reads from its JSON form.
#include "data/fish_texture_config.h"

#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

// Reads one row of JSON text into a default-built fish picture table and checks that it lands in
// the list with its values matched by field name.
TEST(FishTextureConfig, ReadsItsRowsByFieldName) {
    FishTextureConfig table;
    ASSERT_TRUE(engine::serial::ReadOver(
        R"({"ListFishTexture": [{"ID": "nemo", "FishBody": "fish/nemo_body", "FishHead": "fish/nemo_head"}]})", table));
    ASSERT_EQ(table.ListFishTexture.size(), 1u);
    EXPECT_EQ(table.ListFishTexture[0].ID, "nemo");
    EXPECT_EQ(table.ListFishTexture[0].FishHead, "fish/nemo_head");
}
