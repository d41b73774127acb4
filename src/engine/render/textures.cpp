/*
 * Keeps every texture's pixels in main memory under an id that is its position in one growing
 * list. An entry is a file page, a surface handed over, or a render target with only a size. File
 * pages are decoded on demand: Surface blocks until the pixels are there, while SurfaceOrRead
 * leaves the work to the page reader and is called again later. The list and the display scale
 * have no lock, so only ReadPicture, which works on its arguments alone, may run on the reader's
 * threads.
 */
#include "engine/render/textures.h"

#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/render/page_reader.h"
#include "engine/render/shrink_surface.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// An empty path marks an entry whose pixels can't be read again, so ReleasePixels and
// SetDisplayScale leave it alone.
struct Entry {
    std::string path;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    // Starts at 1, so a new entry differs from the 0 that Version gives for an unknown id.
    std::uint32_t version = 1;
    // Never reset: a file that failed is logged once and not tried again, even after a change of
    // display scale.
    bool failed = false;
    int targetWidth = 0, targetHeight = 0;  // non-zero for a render target
    float detail = 1;
};

// Below this a shrunk page would lose more than the window gains.
constexpr float kLeastFactor = 0.5f;
float displayScale = 1;
Textures::ReadInPlaceListener readInPlaceListener;

std::vector<Entry>& Store() {
    static std::vector<Entry> store(1);  // id 0 stands for the white texel
    return store;
}

// The pointer is good only until the next Add call, which may move the whole list.
Entry* Find(TextureId id) {
    auto& store = Store();
    if (id == 0 || id >= store.size()) return nullptr;
    return &store[id];
}

// Takes ownership of `s`: it is returned as it is, or freed once converted. Null comes back for
// null and for a failed conversion, so the caller has nothing left to free.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return converted;
}

PageReader& Reader() {
    static PageReader reader;
    return reader;
}

// Decodes a page and shrinks it by `factor`; runs on either thread, so it touches
// nothing shared.
PageReader::Result ReadPicture(const std::string& path, float factor) {
    PageReader::Result result;
    result.surface = ToRgba(IMG_Load(path.c_str()));
    if (!result.surface) {
        result.error = IMG_GetError();
        return result;
    }
    if (factor < 1) {
        // A width of 1001 at factor 0.5 gives 500.5, rounded to 501. If the smaller copy can't be
        // made, the full-size picture is kept.
        int w = std::max(1, static_cast<int>(std::lround(result.surface->w * factor)));
        int h = std::max(1, static_cast<int>(std::lround(result.surface->h * factor)));
        if (SDL_Surface* small = ShrinkSurface(result.surface, w, h)) {
            SDL_FreeSurface(result.surface);
            result.surface = small;
        }
    }
    return result;
}

void Adopt(Entry& e, PageReader::Result& result) {
    e.surface.reset(result.surface);
    if (!e.surface) {
        e.failed = true;
        Log::Error("Couldn't load texture {}: {}", e.path, result.error);
    }
}

}  // namespace

// Nothing is read yet. The detail must end up above zero because ShrinkFactor divides by it.
TextureId Textures::AddFile(std::string path, float detail) {
    auto& store = Store();
    store.push_back(Entry{std::move(path), nullptr, 1, false, 0, 0, detail > 0 ? detail : 1});
    return static_cast<TextureId>(store.size() - 1);
}

// Takes ownership, and conversion may free the surface passed in, so the caller must reach the
// pixels through the id afterwards.
TextureId Textures::AddSurface(SDL_Surface* surface) {
    auto& store = Store();
    store.push_back(Entry{"", std::unique_ptr<SDL_Surface, SurfaceDeleter>(ToRgba(surface)), 1, false});
    return static_cast<TextureId>(store.size() - 1);
}

// Sizes are raised to at least 1 because a target width of 0 marks an entry that is not a target.
TextureId Textures::AddTarget(int width, int height) {
    auto& store = Store();
    store.push_back(Entry{"", nullptr, 1, false, std::max(width, 1), std::max(height, 1)});
    return static_cast<TextureId>(store.size() - 1);
}

void Textures::ResizeTarget(TextureId id, int width, int height) {
    Entry* e = Find(id);
    if (!e || e->targetWidth == 0) return;
    e->targetWidth = std::max(width, 1);
    e->targetHeight = std::max(height, 1);
    ++e->version;
}

bool Textures::TargetSize(TextureId id, int& width, int& height) {
    Entry* e = Find(id);
    if (!e || e->targetWidth == 0) return false;
    width = e->targetWidth;
    height = e->targetHeight;
    return true;
}

void Textures::Touch(TextureId id) {
    if (Entry* e = Find(id)) ++e->version;
}

SDL_Surface* Textures::Surface(TextureId id) {
    Entry* e = Find(id);
    if (!e) return nullptr;
    if (!e->surface && !e->failed && !e->path.empty()) {
        Stopwatch watch;
        PageReader::Result result;
        // Wait gives false when the reader has no job for this page or a Clear dropped it; the
        // page is then read right here. The time measured covers both ways.
        if (!Reader().Wait(id, result)) result = ReadPicture(e->path, ShrinkFactor(id));
        Adopt(*e, result);
        const double seconds = watch.Lap();
        FrameProfile::Current().Bump(FrameProfile::FilesRead);
        FrameProfile::Current().AddFileSeconds(seconds);
        if (readInPlaceListener) readInPlaceListener(e->path, seconds);
    }
    return e->surface.get();
}

// Null with `reading` true means ask again later. Null with it false means nothing is coming: the
// id is unknown, the file failed, or the entry has no file.
SDL_Surface* Textures::SurfaceOrRead(TextureId id, bool& reading) {
    reading = false;
    Entry* e = Find(id);
    if (!e) return nullptr;
    if (e->surface || e->failed || e->path.empty()) return e->surface.get();
    PageReader::Result result;
    if (Reader().TakeIfDone(id, result)) {
        Adopt(*e, result);
        FrameProfile::Current().Bump(FrameProfile::PagesStreamed);
        return e->surface.get();
    }
    // The job holds its own copies of path and factor, since the entry may move and the scale may
    // change while it waits. Repeated calls are harmless, as Request ignores an id it already has.
    Reader().Request(id, [path = e->path, factor = ShrinkFactor(id)] { return ReadPicture(path, factor); });
    reading = true;
    return nullptr;
}

std::uint32_t Textures::Version(TextureId id) {
    Entry* e = Find(id);
    return e ? e->version : 0;
}

bool Textures::IsLoaded(TextureId id) {
    Entry* e = Find(id);
    return e && e->surface;
}

bool Textures::Failed(TextureId id) {
    Entry* e = Find(id);
    return e && e->failed;
}

void Textures::ReleasePixels(TextureId id) {
    Entry* e = Find(id);
    if (e && !e->path.empty()) e->surface.reset();
}

bool Textures::FromFile(TextureId id) {
    Entry* e = Find(id);
    return e && !e->path.empty() && e->targetWidth == 0;
}

bool Textures::SetDisplayScale(float scale) {
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(scale > 0) || scale == displayScale) return false;
    displayScale = scale;
    // The new scale is set first, so pages requested from here on use it. Versions stay as they
    // were; the true returned is what tells the caller that pixels were dropped.
    Reader().Clear();  // pages being read are at the old scale
    for (Entry& e : Store())
        if (!e.path.empty()) e.surface.reset();
    return true;
}

float Textures::DisplayScale() { return displayScale; }

float Textures::ShrinkFactor(TextureId id) {
    Entry* e = Find(id);
    if (!e || !FromFile(id)) return 1;
    // Display scale 0.6 over detail 0.8 gives 0.75. A display scale of 0.3 over detail 1 is raised
    // to 0.5, and 0.96 over 1 counts as full size.
    float f = displayScale / e->detail;
    // Within a few percent of the baked size a copy gains nothing.
    return f >= 0.95f ? 1 : std::max(f, kLeastFactor);
}

// Includes the reserved entry 0, so it is 1 before anything is added.
std::size_t Textures::Count() { return Store().size(); }

void Textures::SetReadInPlaceListener(ReadInPlaceListener listener) { readInPlaceListener = std::move(listener); }

}  // namespace engine
