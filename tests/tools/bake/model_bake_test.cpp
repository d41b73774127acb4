// The model bake, run by the build on a tiny rigged fish and blade: trimmed parts
// keep their place on the canvas, the composed pictures equal the stacked parts,
// and a folder that disagrees with its rig stops the bake naming the file.
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprites.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The bake has already run when the tests start: the build passes the folders in as macros, and
// the tests compare the baked models with the raw rasters they came from.
const std::string kModels = std::string(BLADEFIN_TEST_ART_DIR) + "/art-models";
const std::string kRaster = std::string(BLADEFIN_TEST_ART_DIR) + "/atlas-raster";

// A file that can't be opened gives an empty stream, and parse throws on that, so a missing bake
// output fails the test instead of reading as an empty document.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// One baked atlas, its JSON and its page picture together, so that a test can ask for pixels in
// canvas coordinates without knowing where a sprite was packed.
struct Baked {
    nlohmann::json doc;
    Bitmap page;
    explicit Baked(const std::string& atlas)
        : doc(ReadJson(kModels + "/" + atlas + ".json")), page(*LoadPng(kModels + "/" + atlas + ".png")) {}

    // The sprite's pixel at (x, y) of the canvas it was drawn on; transparent outside its rect.
    glm::u8vec4 AtCanvas(const std::string& sprite, int x, int y) const {
        // doc is const in here, so the lookup can't add a missing key; the name must be one the
        // atlas holds.
        const auto& s = doc["sprites"][sprite];
        int rx = s["rect"][0], ry = s["rect"][1], w = s["rect"][2], h = s["rect"][3];
        // trim is where the kept rect's corner lay on the canvas. With trim [10, 5], canvas pixel
        // (12, 9) is pixel (2, 4) of the rect, read from the page at (rx + 2, ry + 4).
        int lx = x - s["trim"][0].get<int>(), ly = y - s["trim"][1].get<int>();
        if (lx < 0 || ly < 0 || lx >= w || ly >= h) return {0, 0, 0, 0};
        return page.At(rx + lx, ry + ly);
    }
};

// Straight-alpha "over", in floating point.
glm::vec4 Over(glm::vec4 dst, glm::u8vec4 src) {
    // dst is in 0..1 and src in 0..255, so only src is scaled. A half-clear src over an opaque dst
    // gives alpha 0.5 + 1 * 0.5 = 1 and the average of the two colours; over a clear dst it gives
    // src's own colour.
    glm::vec4 s = glm::vec4(src) / 255.0f;
    float a = s.a + dst.a * (1 - s.a);
    // Both pixels are clear, and the division below would be by zero.
    if (a <= 0) return dst;
    return {(glm::vec3(s) * s.a + glm::vec3(dst) * dst.a * (1 - s.a)) / a, a};
}

// Gives 1 or 0 rather than a bool so that callers can add up wrong pixels. The tolerance is in
// 8-bit steps: a wanted alpha of 0.5 is 127.5, so with tolerance 1 both 127 and 128 pass and 129
// fails.
int Differs(glm::u8vec4 got, glm::vec4 want, int tolerance) {
    glm::vec4 w = want * 255.0f;
    if (std::abs(got.a - w.a) > tolerance) return 1;
    // Alpha was compared first, so a pixel that should be clear but is clearly visible has already
    // been counted.
    if (want.a == 0) return 0;  // an invisible pixel's colour doesn't matter
    for (int c = 0; c < 3; ++c)
        if (std::abs(got[c] - w[c]) > tolerance) return 1;
    return 0;
}

}  // namespace

TEST(ModelBake, TrimmedPartsLandWhereTheyWereDrawn) {
    Baked fish("fish_probe");
    Sprites sprites;
    ASSERT_TRUE(sprites.LoadAtlas(kModels + "/fish_probe.json"));
    for (std::string part : {"tail", "body", "eye"}) {
        auto raster = LoadPng(kRaster + "/fish_probe/" + part + ".png");
        ASSERT_TRUE(raster) << part;
        const auto& s = fish.doc["sprites"][part];
        EXPECT_EQ(s["source"], (nlohmann::json{64, 48})) << part;
        // Half the canvas is 1536 pixels; a part packed whole would take 3072 and fail here.
        EXPECT_LT(s["rect"][2].get<int>() * s["rect"][3].get<int>(), 64 * 48 / 2) << part << " wasn't trimmed";
        int wrong = 0;
        for (int y = 0; y < raster->height; ++y)
            for (int x = 0; x < raster->width; ++x) {
                glm::u8vec4 want = raster->At(x, y), got = fish.AtCanvas(part, x, y);
                // A clear pixel is compared by alpha alone, since its colour can't be seen. A
                // visible one must match exactly, with no tolerance, because trimming only moves
                // pixels.
                wrong += want.a == 0 ? got.a != 0 : got != want;
            }
        EXPECT_EQ(wrong, 0) << part;
        // The engine's own loader must read the same trim and canvas size as the JSON holds; it
        // names a sprite by atlas and part, joined with a slash.
        const SpriteRef* ref = sprites.Find("fish_probe/" + part);
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->trimOffset, glm::vec2(s["trim"][0].get<float>(), s["trim"][1].get<float>()));
        EXPECT_EQ(ref->sourceSize, glm::vec2(64, 48));
        EXPECT_EQ(ref->Canvas(), glm::vec2(64, 48));
    }
    // Pictures outside a rig keep their whole canvas.
    EXPECT_EQ(fish.doc["sprites"]["head"]["trim"], (nlohmann::json{0, 0}));
    EXPECT_EQ(sprites.Find("fish_probe/head")->sourceSize, glm::vec2(40, 40));
}

TEST(ModelBake, FishImgIsThePartsStackedInRigOrderAndIconFitsItInASquare) {
    Baked fish("fish_probe");
    std::vector<Bitmap> parts;
    // Bottom to top, the rig's order. Swapping two names changes the wanted picture wherever those
    // parts overlap.
    for (std::string part : {"tail", "body", "eye"}) parts.push_back(*LoadPng(kRaster + "/fish_probe/" + part + ".png"));
    int wrong = 0, visible = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            glm::vec4 want{0, 0, 0, 0};
            for (const Bitmap& p : parts) want = Over(want, p.At(x, y));
            // The wanted colour is a float and the baked one is 8-bit, so one step is allowed for
            // rounding.
            wrong += Differs(fish.AtCanvas("img", x, y), want, 1);
            // Counted because a blank picture compared with blank parts would also give no wrong
            // pixels.
            visible += want.a > 0;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(visible, 600);  // the half-clear body over the tail is in there

    // The icon: a square, clear at its margin, the fish centred and filling it one way.
    const auto& icon = fish.doc["sprites"]["icon"];
    ASSERT_EQ(icon["rect"][2], 192);
    ASSERT_EQ(icon["rect"][3], 192);
    // The box starts inside out, so the first visible pixel sets all four sides. A blank icon
    // leaves 192 and -1, whose middle is 95.5 and passes the centring checks; the width check then
    // fails it with -192.
    int x0 = 192, y0 = 192, x1 = -1, y1 = -1;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 192; ++x)
            if (fish.AtCanvas("icon", x, y).a > 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    // The limits mirror each other: 10 clear pixels on each side of 0..191 leave 10..181, at most
    // 172 pixels across.
    EXPECT_GE(x0, 10);
    EXPECT_GE(y0, 10);
    EXPECT_LE(x1, 181);
    EXPECT_LE(y1, 181);
    // 95.5 is the middle of the indexes 0..191, between the two centre pixels.
    EXPECT_NEAR((x0 + x1) / 2.0, 95.5, 2);
    EXPECT_NEAR((y0 + y1) / 2.0, 95.5, 2);
    EXPECT_GE(x1 - x0 + 1, 165);  // the fish is wider than tall, so it spans the width
    // Its colours are the fish's: the opaque tail shows at the icon's left.
    glm::u8vec4 tail = fish.AtCanvas("icon", x0 + 12, 96);
    EXPECT_GT(tail.r, 200);
    EXPECT_EQ(tail.a, 255);
}

TEST(ModelBake, BladeImgAndImg2AreModelsOneAndTwo) {
    Baked blade("blade_probe");
    for (auto [model, copy] : {std::pair{"1", "img"}, std::pair{"2", "img2"}}) {
        auto raster = LoadPng(kRaster + "/blade_probe/" + std::string(model) + ".png");
        ASSERT_TRUE(raster);
        // The copy must keep the model's trim as well as its pixels, or it would be drawn in
        // another place.
        EXPECT_EQ(blade.doc["sprites"][copy]["trim"], blade.doc["sprites"][model]["trim"]);
        int wrong = 0;
        for (int y = 0; y < raster->height; ++y)
            for (int x = 0; x < raster->width; ++x) {
                glm::u8vec4 want = raster->At(x, y);
                glm::u8vec4 a = blade.AtCanvas(model, x, y), b = blade.AtCanvas(copy, x, y);
                // Both are held against the raster, not just against each other, so a mistake they
                // share still counts.
                wrong += want.a == 0 ? (a.a != 0 || b.a != 0) : (a != want || b != want);
            }
        EXPECT_EQ(wrong, 0) << model;
        EXPECT_LT(blade.doc["sprites"][model]["rect"][3].get<int>(), 24) << model << " wasn't trimmed";
    }
    // contains is used because operator[] on a document that isn't const would add the key.
    EXPECT_FALSE(blade.doc["sprites"].contains("img3"));
}

TEST(ModelBake, TheRigIsCopiedBesideTheAtlasAndSkippedAsAnAtlas) {
    // Parsed values are compared, so spacing and the order of keys don't matter.
    EXPECT_EQ(ReadJson(kModels + "/fish_probe.rig.json"),
              ReadJson(std::string(BLADEFIN_SOURCE_DIR) + "/tests/tools/bake/art/fish_probe/rig.json"));
    Sprites sprites;
    std::vector<std::string> errors;
    // The listener writes into a local vector by reference, so it must be taken off before the
    // test returns. The check in between is an EXPECT, which doesn't return early, so the reset is
    // reached even when the count is wrong.
    Log::SetListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // Two atlases are counted although the folder also holds a rig file, and that file must not be
    // logged as a broken atlas either.
    EXPECT_EQ(sprites.LoadFolder(kModels), 2);
    Log::SetListener({});
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(sprites.Atlases(), (std::vector<std::string>{"blade_probe", "fish_probe"}));
}

namespace {

// A model folder made on the spot: pictures (a PNG and a bare SVG root for each) and
// a rig, packed by the bake program; gives its exit status and what it printed.
struct Folder {
    // The path is the same for each Folder, so making a new one wipes the files of one still in
    // scope. Finish packing with one before making the next.
    fs::path dir = fs::temp_directory_path() / "bladefin-model-bake";
    // Grows by one --sprite group per Picture call, in call order; Pack puts it at the end of the
    // command.
    std::vector<std::string> args;
    Folder() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Folder() { fs::remove_all(dir); }

    void Picture(const std::string& name, int w, int h) {
        Bitmap b;
        b.width = w, b.height = h;
        b.rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
        std::string png = (dir / (name + ".png")).string(), svg = (dir / (name + ".svg")).string();
        // A failed ASSERT leaves only this method, before the picture joins args; the test itself
        // goes on.
        ASSERT_TRUE(SavePng(b, png));
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the bake program reads it.
        std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\"/>";
        args.insert(args.end(), {"--sprite", name, png, svg});
    }
    void Rig(const std::string& text) { std::ofstream(dir / "rig.json") << text; }

    std::pair<int, std::string> Pack(const std::string& kind) {
        std::string cmd = std::string(BLADEFIN_ATLAS_PACK) + " pack --out " + (dir / "out").string() + " --name m --rig " +
                          kind + " " + (dir / "rig.json").string();
        for (auto& a : args) cmd += " " + a;
        // popen reads standard output only; without this the error messages the tests look for
        // would be lost.
        cmd += " 2>&1";
        std::string output;
        FILE* p = popen(cmd.c_str(), "r");
        char buf[512];
        while (p && fgets(buf, sizeof buf, p)) output += buf;
        // This is a wait status, not the plain exit code: on Linux an exit code of 1 shows as 256.
        // Compare it with zero only. -1 stands for a command that couldn't be started.
        int status = p ? pclose(p) : -1;
        return {status, output};
    }
};

// The canvas agrees with the 32 x 24 pictures made below, so each case differs from a good folder
// in one thing.
const char* kFishRig = R"({"canvas": [32, 24], "parts": [{"name": "tail", "pivot": [8, 12]},
  {"name": "body", "pivot": [16, 12]}, {"name": "eye", "pivot": [20, 10]}],
  "mounts": {"blade": [30, 12], "crown": [16, 2], "trail": [2, 12], "name": [16, 1]}, "radius": 8})";

}  // namespace

TEST(ModelBake, AFolderThatDisagreesWithItsRigStopsTheBakeNamingTheFile) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> pictures;  // name, width (height is 24)
        std::string rig;
        // Text that must appear in the program's output, so failing for some other reason doesn't
        // pass.
        std::string mustName;
    };
    const std::vector<Case> cases = {
        {"a part without a picture", {{"tail", 32}, {"body", 32}}, kFishRig, "rig.json: part \"eye\" has no picture eye.svg"},
        {"a picture no part names", {{"tail", 32}, {"body", 32}, {"eye", 32}, {"fin_top", 32}}, kFishRig, "fin_top.svg: no part"},
        {"a part off the shared canvas", {{"tail", 32}, {"body", 40}, {"eye", 32}}, kFishRig, "body.svg: drawn at 40 x 24"},
        {"a file the bake makes", {{"tail", 32}, {"body", 32}, {"eye", 32}, {"img", 32}}, kFishRig, "img.svg"},
        {"a broken rig", {{"tail", 32}, {"body", 32}, {"eye", 32}}, "{\"canvas\": [32, 24],", "rig.json: isn't valid JSON"},
    };
    for (const Case& c : cases) {
        Folder folder;
        for (auto& [name, w] : c.pictures) folder.Picture(name, w, 24);
        folder.Rig(c.rig);
        auto [status, output] = folder.Pack("fish");
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(output.find(c.mustName), std::string::npos) << c.what << ": " << output;
        // A stopped bake must not leave an atlas behind that a later step could take for a
        // finished one.
        EXPECT_FALSE(fs::exists(folder.dir / "out" / "m.json")) << c.what;
    }

    Folder blade;
    // Picture 2 is left out while the rig below lists three models, so the gap lies in the middle
    // and not at the end.
    for (auto [name, w] : {std::pair{"1", 40}, std::pair{"3", 60}}) blade.Picture(name, w, 24);
    blade.Rig(R"({"grip": [[4, 12], [4, 12], [4, 12]], "tip": [[30, 12], [40, 12], [50, 12]],
                  "heads": [[8, 20], [8, 30], [8, 40]]})");
    auto [status, output] = blade.Pack("blade");
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("rig.json: model 2 has no picture 2.svg"), std::string::npos) << output;

    Folder good;
    // head is no part of the rig and is 16 wide, not 32, yet the bake must accept it, unlike
    // fin_top above.
    for (auto [name, w] : {std::pair{"tail", 32}, std::pair{"body", 32}, std::pair{"eye", 32}, std::pair{"head", 16}})
        good.Picture(name, w, 24);
    good.Rig(kFishRig);
    EXPECT_EQ(good.Pack("fish").first, 0);
    EXPECT_TRUE(fs::exists(good.dir / "out" / "m.rig.json"));
}
