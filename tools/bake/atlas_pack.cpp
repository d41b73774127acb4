// The atlas bake, run by the build:
//   bladefin-atlas-pack raster RSVG_CONVERT IN.svg OUT.png
//     renders one SVG at the scale its root's data-scale asks for (default 1).
//   bladefin-atlas-pack pack --out DIR --name NAME [--max N] [--padding P] [--rig fish|blade RIG.json]
//                       --sprite NAME PNG SVG|- ...
//     packs the pictures into DIR/NAME.png (NAME-1.png... for more pages) and DIR/NAME.json.
//     With --rig the folder is a rigged model: its parts are checked against the rig,
//     trimmed, composed into the screens' pictures, and the rig is copied to
//     DIR/NAME.rig.json.
#include "atlas_image.h"
#include "bake_sprite.h"
#include "model_bake.h"
#include "rect_packer.h"
#include "svg_info.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using bake::BakeSprite;
using bake::Surface;

// Page 0 keeps the plain name and later pages get a number: "ui" gives ui.png, ui-1.png, ui-2.png.
// The page list in the JSON, the saved files and the removal of leftover pages all take their
// names from here, so they agree.
std::string PageFile(const std::string& name, int page) {
    return page == 0 ? name + ".png" : name + "-" + std::to_string(page) + ".png";
}

// Turns this process into the converter, so on success the exit code the build sees is the
// converter's own and control never comes back.
int Raster(int argc, char** argv) {
    if (argc != 5) throw std::runtime_error("usage: raster RSVG_CONVERT IN.svg OUT.png");
    bake::SvgInfo info = bake::ReadSvgInfo(argv[3]);
    // A named string because the argument list points into its buffer, which has to live until
    // execvp. A scale of 2 becomes "2.000000".
    std::string zoom = std::to_string(info.scale);
    // A bare OUT.png has an empty parent path, and then there is no folder to make.
    if (fs::path folder = fs::path(argv[4]).parent_path(); !folder.empty()) fs::create_directories(folder);
    std::vector<char*> args = {argv[2], const_cast<char*>("--zoom"), zoom.data(), const_cast<char*>("--format"),
                               const_cast<char*>("png"), const_cast<char*>("--output"), argv[4], argv[3], nullptr};
    // Returns only on failure, which is why the throw below needs no condition. The list must end
    // in nullptr, as that is how execvp finds its end.
    execvp(args[0], args.data());
    throw std::runtime_error(std::string("couldn't run ") + argv[2] + ": " + std::strerror(errno));
}

// Works in a fixed order: read the arguments, bake the model if there is a rig, pack, copy onto
// pages in memory, then write. Files are written only after every picture has passed its checks,
// so a refused picture leaves the earlier output as it was.
int PackCommand(int argc, char** argv) {
    std::string out, name, rigKind, rigPath;
    int maxSize = 4096, pad = 2;
    std::vector<BakeSprite> sprites;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // Checks that n values follow argv[i] before they are read. With `--out` as the last
        // argument, i + 1 equals argc and it throws.
        auto need = [&](int n) {
            if (i + n >= argc) throw std::runtime_error(a + " needs " + std::to_string(n) + " value(s)");
        };
        // The comma operator runs the check before ++i moves on to the value; the other options
        // rely on the same order.
        if (a == "--out") need(1), out = argv[++i];
        else if (a == "--name") need(1), name = argv[++i];
        else if (a == "--max") need(1), maxSize = std::stoi(argv[++i]);
        else if (a == "--padding") need(1), pad = std::stoi(argv[++i]);
        else if (a == "--rig") need(2), rigKind = argv[i + 1], rigPath = argv[i + 2], i += 2;
        else if (a == "--sprite") {
            need(3);
            BakeSprite s;
            s.name = argv[i + 1];
            s.image = bake::LoadRgba(argv[i + 2]);
            s.file = argv[i + 3];
            // With "-" for the SVG the info keeps its defaults, scale 1 and no slice, and messages
            // name the PNG instead.
            if (s.file != "-") s.info = bake::ReadSvgInfo(s.file);
            else s.file = argv[i + 2];
            i += 3;
            sprites.push_back(std::move(s));
        } else {
            throw std::runtime_error("unknown argument " + a);
        }
    }
    if (out.empty() || name.empty()) throw std::runtime_error("pack needs --out and --name");
    // Has to come before the items are measured: the model bake shrinks pictures by trimming and
    // appends composed ones to the list.
    if (!rigKind.empty()) {
        if (rigKind != "fish" && rigKind != "blade") throw std::runtime_error("--rig takes fish or blade, not " + rigKind);
        bake::BakeModel(rigKind == "fish" ? bake::ModelKind::Fish : bake::ModelKind::Blade, rigPath, sprites);
    }

    std::vector<bake::PackItem> items;
    // Item i stands for sprite i, and placements come back in the same order, so the list must not
    // be reordered or extended from here on.
    for (auto& s : sprites) {
        // Bleeding comes before the copy, so that the page receives the bled colours.
        bake::BleedColour(s.image.get(), 4);
        // Room for the extruded edge on both sides: a 60 x 40 picture with padding 2 takes 64 x
        // 44.
        items.push_back({s.image->w + 2 * pad, s.image->h + 2 * pad});
    }
    bake::PackResult packed = bake::Pack(items, maxSize);

    std::vector<Surface> pages;
    for (auto& size : packed.pages) {
        pages.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!pages.back()) throw std::runtime_error(SDL_GetError());
        // Zero is transparent black, which is what remains wherever no sprite or extruded edge
        // lands.
        SDL_FillRect(pages.back().get(), nullptr, 0);
    }
    // The ordered variant keeps insertion order, so sprites are listed in command-line order with
    // composed pictures last.
    nlohmann::ordered_json doc;
    doc["pages"] = nlohmann::ordered_json::array();
    for (std::size_t p = 0; p < pages.size(); ++p)
        doc["pages"].push_back({{"file", PageFile(name, static_cast<int>(p))}, {"width", pages[p]->w}, {"height", pages[p]->h}});
    doc["sprites"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const BakeSprite& s = sprites[i];
        const bake::Placement& at = packed.placements[i];
        SDL_Surface* page = pages[at.page].get();
        // A placement is the corner of the padded item, so the picture itself starts `pad` further
        // in: (64, 0) with padding 2 gives (66, 2).
        int x = at.x + pad, y = at.y + pad, w = s.image->w, h = s.image->h;
        bake::Blit(page, s.image.get(), x, y, pad);
        const auto& b = s.info.slice;  // left bottom right top, in SVG pixels
        float k = s.info.scale;
        // The insets are in SVG pixels and the picture in raster pixels, hence the scale. At scale
        // 2, insets of 10 left and right need a width of at least 40; exactly 40 passes and leaves
        // no middle.
        if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || (b[0] + b[2]) * k > w || (b[1] + b[3]) * k > h)
            throw std::runtime_error(s.name + ": data-slice doesn't fit inside the picture");
        // Doubles, because integer division would turn the uv values into 0. A picture at x = 2
        // with width 60 on a page 128 wide spans 0.015625 to 0.484375.
        double pw = page->w, ph = page->h;
        doc["sprites"][s.name] = {{"page", at.page},
                                  {"rect", {x, y, w, h}},
                                  {"uv", {x / pw, y / ph, (x + w) / pw, (y + h) / ph}},
                                  {"border", {b[0] * k, b[1] * k, b[2] * k, b[3] * k}},
                                  {"scale", k},
                                  {"trim", {s.trimX, s.trimY}},
                                  {"source", {s.sourceW > 0 ? s.sourceW : w, s.sourceH > 0 ? s.sourceH : h}}};
    }

    fs::create_directories(out);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::string file = (fs::path(out) / PageFile(name, static_cast<int>(p))).string();
        if (IMG_SavePNG(pages[p].get(), file.c_str()) != 0) throw std::runtime_error(file + ": " + IMG_GetError());
    }
    // Pages left over from a larger earlier bake would be loaded by nothing but still shipped.
    for (int p = std::max<int>(1, static_cast<int>(pages.size())); fs::exists(fs::path(out) / PageFile(name, p)); ++p)
        fs::remove(fs::path(out) / PageFile(name, p));
    std::ofstream json(fs::path(out) / (name + ".json"));
    json << doc.dump(1) << "\n";
    if (!json) throw std::runtime_error("couldn't write " + name + ".json");
    // Without overwrite_existing the second bake into the same folder would throw.
    if (!rigPath.empty()) fs::copy_file(rigPath, fs::path(out) / (name + ".rig.json"), fs::copy_options::overwrite_existing);
    return 0;
}

}  // namespace

// Failures arrive here as exceptions and end as one line on stderr with exit code 1; a missing or
// unknown command gives 2.
int main(int argc, char** argv) {
    try {
        std::string command = argc > 1 ? argv[1] : "";
        if (command == "raster") return Raster(argc, argv);
        if (command == "pack") return PackCommand(argc, argv);
        std::fprintf(stderr, "usage: %s raster|pack ...\n", argv[0]);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlas bake: %s\n", e.what());
        return 1;
    }
}
