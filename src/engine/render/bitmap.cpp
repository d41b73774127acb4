/*
 * Moves pictures between PNG files and tightly packed RGBA memory using SDL_image. Loading
 * converts whatever format the file had and copies it row by row. Saving encodes into a byte
 * vector through a small custom SDL stream and then writes that vector with the C file functions.
 * Failures are reported by an empty optional or false, not by exceptions.
 */
#include "engine/render/bitmap.h"

#include "engine/core/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

std::optional<Bitmap> LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Couldn't read image {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which is what
    // Bitmap holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check, so the source surface is released whether or not the conversion
    // worked.
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Bitmap image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // SDL may pad its rows: the pitch can exceed width * 4, so one copy of the whole block would
    // shift the rows.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return image;
}

namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
    // The stream keeps a pointer to the vector, which must outlive it.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only "where am I" is answered: the stream only grows at its end.
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return static_cast<Sint64>(bytes->size());
        return SDL_SetError("this stream cannot seek");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), from, from + size * count);
        // SDL expects the number of items here, not of bytes.
        return count;
    };
    // Frees only the stream; the bytes stay with the caller.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool SavePng(const Bitmap& image, const std::string& path) {
    // The surface borrows the bitmap's pixels without copying, and freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // Encoded in memory first, then written with every step checked: SDL's own file
    // stream does not report a write that a full disk refused.
    std::vector<std::uint8_t> png;
    SDL_RWops* writer = VectorWriter(png);
    // The 1 passes ownership of the writer to SDL_image, which closes it.
    bool ok = writer && IMG_SavePNG_RW(surface, writer, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Log::Error("Couldn't encode image {}: {}", path, IMG_GetError());
        return false;
    }
    // Opening with "wb" empties an existing file, so a failed encoding above leaves the old one
    // untouched.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("Couldn't write image {}: {}", path, std::strerror(errno));
        return false;
    }
    ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // The flush comes first in the expression so that it runs even after a short write.
    ok = std::fflush(file) == 0 && ok;
    // Kept now because fclose may overwrite errno.
    int error = ok ? 0 : errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) Log::Error("Couldn't write image {}: {}", path, std::strerror(error));
    return ok;
}

}  // namespace engine
