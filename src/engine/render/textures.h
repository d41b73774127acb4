#pragma once
// The pictures behind every TextureId, kept as CPU surfaces: atlas pages load from
// their PNG on first use, glyph pages are filled in memory. Each carries a version
// so the renderer uploads a texture on first draw and again only after a change.
// A page read from a file may be shrunk on loading to what the screen can show: the
// art is drawn for a 1920x1080 canvas, and a smaller window shows it smaller. Pages
// can be read in the background, so that the renderer need not wait for them.
#include "engine/render/draw_list.h"

#include <cstdint>
#include <functional>
#include <string>

struct SDL_Surface;

namespace engine {

class Textures {
public:
    // A picture read from a PNG file when first needed. `detail` is the least
    // number of its pixels to a reference-canvas unit among its pictures (an
    // atlas's scale): a page baked coarser than the canvas is never shrunk.
    static TextureId AddFile(std::string path, float detail = 1);
    // A picture made in memory; the store owns the surface from now on.
    static TextureId AddSurface(SDL_Surface* surface);
    // A picture the renderer draws into (a camera's target): it has no surface;
    // the renderer makes it on first use and again after a resize.
    static TextureId AddTarget(int width, int height);
    static void ResizeTarget(TextureId id, int width, int height);
    // False for a picture that is not a target.
    static bool TargetSize(TextureId id, int& width, int& height);
    // The surface changed: the next draw uploads it again.
    static void Touch(TextureId id);

    // The surface (RGBA32), loading it if needed; null for id 0, an unknown id or a
    // file that can't be read (logged once).
    static SDL_Surface* Surface(TextureId id);
    // The surface if it is in memory; otherwise a picture from a file starts being
    // read on the page reader's thread, `reading` is set and the result is null.
    // A later call takes the finished page; Surface waits for it.
    static SDL_Surface* SurfaceOrRead(TextureId id, bool& reading);
    static std::uint32_t Version(TextureId id);
    static bool IsLoaded(TextureId id);
    // Whether its file could not be read (known once a read has ended).
    static bool Failed(TextureId id);
    // Frees the decoded pixels of a picture read from a file, once the renderer
    // holds its own copy; the next Surface call reads the file again. Pixels made
    // in memory (no file) are kept, since nothing could bring them back.
    static void ReleasePixels(TextureId id);
    // Whether the picture can be read again from its file.
    static bool FromFile(TextureId id);

    // Window pixels to a reference-canvas unit. Pages read from now on are shrunk to
    // this many pixels a unit of their finest picture (to no less than half their
    // size, and never enlarged); 1 or more reads them as baked. Returns whether it
    // changed; the caller frees what it holds so that pages are read again.
    static bool SetDisplayScale(float scale);
    static float DisplayScale();
    // How much a page is shrunk on reading (1: as baked).
    static float ShrinkFactor(TextureId id);
    static std::size_t Count();  // ids handed out, 0 included

    // Told of every page decoded on the calling thread (not taken from the page
    // reader): its file and the seconds it took. For benchmarks hunting the frames
    // that still wait on a file; none by default.
    using ReadInPlaceListener = std::function<void(const std::string& path, double seconds)>;
    static void SetReadInPlaceListener(ReadInPlaceListener listener);
};

}  // namespace engine
