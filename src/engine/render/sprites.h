#pragma once
// Every sprite of the baked atlases, by "atlas/name" or by bare "name" (the first
// atlas in name order that has it). Loading reads the atlas indexes only; a page
// becomes a surface when a sprite of it is first drawn. A model's rig beside its
// atlas (NAME.rig.json) is not an atlas and is left to the rig readers.
#include "engine/render/draw_list.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprites {
public:
    static Sprites& Get();

    // One atlas index as read from its file, before any of its pages is known to
    // the texture store.
    struct AtlasIndex {
        std::string path;
        std::string error;  // why it is not an atlas index; empty when it is
        std::vector<std::pair<std::string, float>> pages;  // file, least scale on it
        struct Entry {
            std::string name;
            std::size_t page = 0;  // into `pages`
            SpriteRef ref;         // with no texture yet
        };
        std::vector<Entry> sprites;
    };
    // Reads every `*.json` atlas index in `artDir` (on threads of its own; touches
    // nothing shared, so it may run while the window opens). Sorted by name.
    static std::vector<AtlasIndex> ReadFolder(const std::string& artDir);
    static AtlasIndex ReadAtlas(const std::string& jsonPath);
    // Takes atlases read before; returns how many were whole. An atlas of a name
    // loaded before replaces the old one.
    int Add(std::vector<AtlasIndex> atlases);

    // Indexes every `*.json` atlas in `artDir`; returns how many were read.
    int LoadFolder(const std::string& artDir);
    bool LoadAtlas(const std::string& jsonPath);
    void Clear();

    // Null when no atlas has it: the caller reports where the name came from.
    const SpriteRef* Find(std::string_view name) const;
    std::vector<std::string> Atlases() const;
    std::vector<std::string> Names(const std::string& atlas) const;

private:
    void RebuildBareNames();

    std::map<std::string, std::map<std::string, SpriteRef, std::less<>>, std::less<>> atlases_;
    std::map<std::string, const SpriteRef*, std::less<>> bare_;
};

}  // namespace engine
