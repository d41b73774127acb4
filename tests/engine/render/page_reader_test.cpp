// Pages read in the background: the reader's jobs (once each, taken once, waited
// for, dropped on Clear) and the texture store's use of it (a page read on the
// reader's thread is the same picture as one read in place; a failed read is
// reported once it is taken).
#include "engine/render/bitmap.h"
#include "engine/render/page_reader.h"
#include "engine/render/textures.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

using namespace engine;

namespace {

PageReader::Result Picture(int w, int h) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), ""};
}

// Polls until the job for `id` is finished and takes it.
bool TakeWithin(PageReader& reader, TextureId id, PageReader::Result& out) {
    for (int i = 0; i < 2000; ++i) {
        if (reader.TakeIfDone(id, out)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(PageReader, RunsAJobOnceAndHandsItsResultOverOnce) {
    PageReader reader;
    std::atomic<int> runs = 0;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    reader.Request(7, [&, open] {
        open.wait();
        ++runs;
        return Picture(3, 2);
    });
    reader.Request(7, [&] {  // already queued or running: ignored
        ++runs;
        return Picture(1, 1);
    });
    EXPECT_TRUE(reader.Has(7));
    PageReader::Result result;
    EXPECT_FALSE(reader.TakeIfDone(7, result));  // held at the gate
    gate.set_value();
    ASSERT_TRUE(TakeWithin(reader, 7, result));
    ASSERT_NE(result.surface, nullptr);
    EXPECT_EQ(result.surface->w, 3);
    SDL_FreeSurface(result.surface);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(reader.Has(7));
    EXPECT_FALSE(reader.TakeIfDone(7, result));
    EXPECT_FALSE(reader.Wait(7, result));  // nothing to wait for
}

TEST(PageReader, WaitTakesOverAQueuedJobAndWaitsForARunningOne) {
    PageReader reader;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<int> started = 0;
    reader.Request(1, [&, open] {
        ++started;
        open.wait();
        return Picture(1, 1);
    });
    reader.Request(3, [&, open] {  // holds the second thread
        ++started;
        open.wait();
        return Picture(3, 3);
    });
    reader.Request(2, [] { return Picture(2, 2); });
    while (started < 2) std::this_thread::yield();
    // Job 2 waits behind the held jobs: Wait runs it here instead of blocking.
    PageReader::Result second;
    ASSERT_TRUE(reader.Wait(2, second));
    EXPECT_EQ(second.surface->w, 2);
    SDL_FreeSurface(second.surface);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.set_value();
    });
    PageReader::Result first;
    ASSERT_TRUE(reader.Wait(1, first));
    release.join();
    PageReader::Result third;
    ASSERT_TRUE(reader.Wait(3, third));
    SDL_FreeSurface(third.surface);
    EXPECT_EQ(first.surface->w, 1);
    SDL_FreeSurface(first.surface);
}

TEST(PageReader, ClearDropsQueuedFinishedAndRunningResults) {
    PageReader reader;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::atomic<int> started = 0;
    std::atomic<int> runs = 0;
    auto quick = [&] {
        ++runs;
        return Picture(1, 1);
    };
    auto held = [&, open] {  // running during Clear
        ++started;
        open.wait();
        ++runs;
        return Picture(1, 1);
    };
    reader.Request(3, quick);  // finished before Clear
    for (int i = 0; i < 2000 && runs < 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    PageReader::Result result;
    reader.Request(4, held);
    reader.Request(6, held);  // both threads held
    reader.Request(5, quick);  // still queued during Clear
    while (started < 2) std::this_thread::yield();
    reader.Clear();
    EXPECT_FALSE(reader.Has(3));
    EXPECT_FALSE(reader.Has(5));
    gate.set_value();
    EXPECT_FALSE(reader.Wait(4, result));  // its result was freed as it ended
    EXPECT_FALSE(reader.Wait(6, result));
    EXPECT_FALSE(reader.TakeIfDone(3, result));
    EXPECT_EQ(runs, 3);  // the queued job never ran
}

TEST(TexturesInBackground, AFileIsReadOnTheReaderAndEqualsAReadInPlace) {
    auto dir = std::filesystem::temp_directory_path() / ("bladefin-pages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Bitmap image;
    image.width = 5;
    image.height = 3;
    for (int i = 0; i < 15; ++i)
        for (std::uint8_t c : {std::uint8_t(i * 10), std::uint8_t(255 - i), std::uint8_t(7), std::uint8_t(200)})
            image.rgba.push_back(c);
    ASSERT_TRUE(SavePng(image, (dir / "page.png").string()));

    TextureId streamed = Textures::AddFile((dir / "page.png").string());
    TextureId inPlace = Textures::AddFile((dir / "page.png").string());
    bool reading = false;
    EXPECT_EQ(Textures::SurfaceOrRead(streamed, reading), nullptr);
    EXPECT_TRUE(reading);
    SDL_Surface* late = nullptr;
    for (int i = 0; i < 2000 && !late; ++i) {
        late = Textures::SurfaceOrRead(streamed, reading);
        if (!late) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(late, nullptr);
    EXPECT_FALSE(reading);
    SDL_Surface* direct = Textures::Surface(inPlace);
    ASSERT_NE(direct, nullptr);
    ASSERT_EQ(late->w, 5);
    ASSERT_EQ(late->h, 3);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(late->pixels) + y * late->pitch,
                              static_cast<std::uint8_t*>(direct->pixels) + y * direct->pitch, 5 * 4),
                  0);

    // Asked in the background, then needed at once: Surface waits for that read.
    Textures::ReleasePixels(streamed);
    EXPECT_EQ(Textures::SurfaceOrRead(streamed, reading), nullptr);
    EXPECT_NE(Textures::Surface(streamed), nullptr);

    // A file that can't be read ends as a failed picture, not one read forever.
    TextureId missing = Textures::AddFile((dir / "missing.png").string());
    EXPECT_EQ(Textures::SurfaceOrRead(missing, reading), nullptr);
    for (int i = 0; i < 2000 && reading; ++i) {
        Textures::SurfaceOrRead(missing, reading);
        if (reading) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(reading);
    EXPECT_FALSE(Textures::IsLoaded(missing));
    std::filesystem::remove_all(dir);
}
