/*
 * Loads atlas indexes in two steps and answers sprite lookups from them. ReadFolder and ReadAtlas
 * only parse files into plain values, with any failure kept as text in the result. Add then
 * registers the pages with the texture store, swaps page numbers for texture ids and files the
 * sprites by atlas. The bare-name map points into the atlas map, so the two must change together.
 * Neither map has a lock, so Add, Clear and the lookups must not overlap across threads.
 */
#include "engine/render/sprites.h"

#include "engine/core/log.h"
#include "engine/render/textures.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <thread>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

Sprites& Sprites::Get() {
    static Sprites sprites;
    return sprites;
}

std::vector<Sprites::AtlasIndex> Sprites::ReadFolder(const std::string& artDir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(artDir, ec)) {
        // A model's rig sits beside its atlas and is read by the rig reader.
        bool rig = entry.path().filename().string().ends_with(".rig.json");
        if (entry.is_regular_file() && entry.path().extension() == ".json" && !rig) files.push_back(entry.path());
    }
    // When the folder can't be opened the loop above has run no times. The failure travels as a
    // single index with an error, which Add logs like a bad atlas.
    if (ec) {
        AtlasIndex failed;
        failed.path = artDir;
        failed.error = "couldn't read the art folder: " + ec.message();
        return {std::move(failed)};
    }
    // Directory order is unspecified; sorting gives the results, and so the texture ids Add hands
    // out, a steady order.
    std::sort(files.begin(), files.end());
    // A few threads, each taking the next file: the indexes are many and small.
    std::vector<AtlasIndex> read(files.size());
    // Each fetch of `next` claims one file for one thread, and `read` already has its full size,
    // so the threads write separate slots without a lock.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) read[i] = ReadAtlas(files[i].string());
    };
    // hardware_concurrency may return 0, which the clamp makes 1. The calling thread works too, so
    // a count of 4 starts only three more.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return read;
}

Sprites::AtlasIndex Sprites::ReadAtlas(const std::string& jsonPath) {
    AtlasIndex out;
    out.path = jsonPath;
    fs::path path(jsonPath);
    std::ifstream in(path);
    // With exceptions off, a file that can't be opened or parsed gives a discarded value and is
    // reported just below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("pages") || !doc.contains("sprites")) {
        out.error = "not an atlas index";
        return out;
    }
    try {
        // A page may be shrunk only as far as its coarsest picture allows: the least scale on it.
        std::vector<float> detail(doc["pages"].size(), 0);
        // Scales 1 and 0.5 on one page leave 0.5 in its slot; 0 means none seen yet, and such a
        // page gets 1 below. A page number out of range is passed over here because the second
        // loop throws on it.
        for (auto& [name, s] : doc["sprites"].items()) {
            std::size_t page = s.at("page").get<std::size_t>();
            float scale = s.value("scale", 1.0f);
            if (page < detail.size() && scale > 0 && (detail[page] == 0 || scale < detail[page])) detail[page] = scale;
        }
        for (std::size_t p = 0; p < detail.size(); ++p)
            out.pages.emplace_back((path.parent_path() / doc["pages"][p].at("file").get<std::string>()).string(),
                                   detail[p] > 0 ? detail[p] : 1);
        for (auto& [name, s] : doc["sprites"].items()) {
            std::size_t page = s.at("page").get<std::size_t>();
            // Add uses this number to index its list of texture ids without another check.
            if (page >= out.pages.size()) throw std::runtime_error("sprite " + name + " names a missing page");
            auto uv = s.at("uv"), border = s.at("border"), rect = s.at("rect");
            SpriteRef ref;
            ref.uv = {uv[0].get<float>(), uv[1].get<float>(), uv[2].get<float>(), uv[3].get<float>()};
            ref.size = {rect[2].get<float>(), rect[3].get<float>()};
            ref.border = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(), border[3].get<float>()};
            ref.scale = s.value("scale", 1.0f);
            // An untrimmed picture is its own source: the offset stays as it was and the full size
            // equals the packed one, unless "trim" or "source" says otherwise.
            ref.sourceSize = ref.size;
            if (auto trim = s.find("trim"); trim != s.end()) ref.trimOffset = {(*trim)[0].get<float>(), (*trim)[1].get<float>()};
            if (auto src = s.find("source"); src != s.end()) ref.sourceSize = {(*src)[0].get<float>(), (*src)[1].get<float>()};
            out.sprites.push_back({name, page, ref});
        }
    } catch (const std::exception& e) {
        // One bad sprite rejects the whole atlas, so Add never registers part of one.
        out.error = e.what();
        out.pages.clear();
        out.sprites.clear();
    }
    return out;
}

int Sprites::Add(std::vector<AtlasIndex> atlases) {
    int added = 0;
    for (auto& atlas : atlases) {
        if (!atlas.error.empty()) {
            Log::Error("{}: {}", atlas.path, atlas.error);
            continue;
        }
        // Turns the atlas's own page numbers into store ids: the id at position 1 belongs to the
        // second page. AddFile only notes the path, so no picture is decoded here.
        std::vector<TextureId> pages;
        for (auto& [file, detail] : atlas.pages) pages.push_back(Textures::AddFile(file, detail));
        std::map<std::string, SpriteRef, std::less<>> sprites;
        for (auto& entry : atlas.sprites) {
            entry.ref.texture = pages[entry.page];
            sprites[entry.name] = entry.ref;
        }
        // The key is the file name without its extension, so "art/ui.json" is filed as "ui".
        // Replacing an atlas destroys the sprites that bare_ and earlier Find results point to,
        // which is why the bare names are rebuilt before returning.
        atlases_[fs::path(atlas.path).stem().string()] = std::move(sprites);
        ++added;
    }
    if (added > 0) RebuildBareNames();
    return added;
}

int Sprites::LoadFolder(const std::string& artDir) { return Add(ReadFolder(artDir)); }

bool Sprites::LoadAtlas(const std::string& jsonPath) {
    std::vector<AtlasIndex> one;
    one.push_back(ReadAtlas(jsonPath));
    return Add(std::move(one)) == 1;
}

void Sprites::Clear() {
    atlases_.clear();
    bare_.clear();
}

// emplace leaves an existing name alone: if atlases "fish" and "ui" both hold "eye", the bare
// "eye" is the one in "fish".
void Sprites::RebuildBareNames() {
    bare_.clear();
    for (auto& [atlas, sprites] : atlases_)  // in name order, so the first atlas wins
        for (auto& [name, ref] : sprites) bare_.emplace(name, &ref);
}

// Splits at the first slash. When that fails the whole text is tried as a bare name, so a sprite
// itself called "icons/coin" is found without its atlas. The pointer holds until its atlas is
// replaced or Clear runs.
const SpriteRef* Sprites::Find(std::string_view name) const {
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        auto atlas = atlases_.find(name.substr(0, slash));
        if (atlas != atlases_.end()) {
            auto it = atlas->second.find(name.substr(slash + 1));
            if (it != atlas->second.end()) return &it->second;
        }
    }
    auto it = bare_.find(name);
    return it == bare_.end() ? nullptr : it->second;
}

std::vector<std::string> Sprites::Atlases() const {
    std::vector<std::string> out;
    for (auto& [atlas, _] : atlases_) out.push_back(atlas);
    return out;
}

std::vector<std::string> Sprites::Names(const std::string& atlas) const {
    std::vector<std::string> out;
    if (auto it = atlases_.find(atlas); it != atlases_.end())
        for (auto& [name, _] : it->second) out.push_back(name);
    return out;
}

}  // namespace engine
