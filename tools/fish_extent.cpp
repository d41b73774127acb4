// Measures how big every fish shows in the menu previews: the visible pixels of
// each fish's resting picture (all parts stacked, as the bake trims it), around the
// model's origin, times its menu display scale. Prints one row a fish and the
// display scale that makes the fish look as big as the shark: the same picture
// area as the shark's box, but never longer than the shark nor more than
// kTallest times its height (round fish would otherwise crowd the advert above
// the carousel). Run on a built content folder:
//   bladefin-fish-extent build/release/content
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// How much taller than the shark a round fish may show.
constexpr float kTallest = 1.3f;

json Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return json::parse(in);
}

// A resting picture's visible box in canvas pixels, relative to the model's origin
// (the canvas centre), y up.
struct Extent {
    float left = 0, right = 0, bottom = 0, top = 0;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

Extent Measure(const std::string& content, const std::string& rig) {
    json atlas = Read(content + "/art/" + rig + ".json");
    const json& img = atlas.at("sprites").at("img");
    float k = img.at("scale").get<float>();  // baked pixels per canvas pixel
    float w = img.at("rect")[2].get<float>() / k, h = img.at("rect")[3].get<float>() / k;
    float x = img.at("trim")[0].get<float>() / k, y = img.at("trim")[1].get<float>() / k;
    float cx = img.at("source")[0].get<float>() / k / 2, cy = img.at("source")[1].get<float>() / k / 2;
    return {x - cx, x + w - cx, cy - (y + h), cy - y};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR [REFERENCE_FISH]\n", argv[0]);
        return 2;
    }
    std::string content = argv[1];
    std::string reference = argc > 2 ? argv[2] : "shark";
    try {
        json fishTable = Read(content + "/tables/fish_data_config.json");
        json assetTable = Read(content + "/tables/fish_assets_config.json");
        std::map<std::string, std::string> bodies;
        for (const json& a : assetTable.at("FishAssets")) bodies[a.at("Id")] = a.at("Body");

        struct Row {
            std::string id;
            int value;
            Extent e;
        };
        std::vector<Row> rows;
        for (const json& f : fishTable.at("FishDatas")) {
            std::string id = f.at("Id");
            auto body = bodies.find(f.at("AssetId").get<std::string>());
            if (body == bodies.end()) throw std::runtime_error("no asset for fish " + id);
            rows.push_back({id, f.at("ShopData").at("FishScaleChoseFish").get<int>(), Measure(content, body->second)});
        }
        auto ref = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.id == reference; });
        if (ref == rows.end()) throw std::runtime_error("no fish " + reference);
        float refW = ref->e.Width() * ref->value / 100, refH = ref->e.Height() * ref->value / 100;

        std::printf("box of %s at its value: %.0f x %.0f\n", reference.c_str(), refW, refH);
        std::printf("%-14s %5s %6s %6s %6s %6s %6s %6s %6s %5s\n", "fish", "value", "width", "height", "left",
                    "right", "bottom", "top", "area", "fit");
        for (const Row& r : rows) {
            float s = r.value / 100.0f;
            float byArea = std::sqrt(refW * refH / (r.e.Width() * r.e.Height()));
            float byLength = refW / r.e.Width(), byHeight = kTallest * refH / r.e.Height();
            float fit = 100 * std::min({byArea, byLength, byHeight});
            const char* binds = byLength <= std::min(byArea, byHeight) ? "length"
                                : byHeight <= byArea                  ? "height"
                                                                      : "area";
            std::printf("%-14s %5d %6.0f %6.0f %6.0f %6.0f %6.0f %6.0f %6.2f %5.0f %s\n", r.id.c_str(), r.value,
                        r.e.Width(), r.e.Height(), r.e.left, r.e.right, r.e.bottom, r.e.top,
                        std::sqrt(r.e.Width() * r.e.Height() / (refW * refH)) * s, std::round(fit), binds);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
