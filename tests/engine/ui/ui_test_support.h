#pragma once
// Shared by the UI tests: an engine on a stepped clock with a set window size,
// a text engine with fixed-width glyphs, a sprite source from a table, a
// throw-away content folder, and touches fed the way the window feeds them.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/text/text.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace uitest {

// Every glyph is half the font size wide and one size high; spaces draw nothing.
class FixedWidthText final : public engine::TextEngine {
public:
    // Ignores box and pixelsPerUnit, so text never wraps and only '\n' starts a line. At size 20,
    // "AB C" gives quads at x 0, 10 and 30 and a size of 40 x 20; empty text is one line high and
    // has no width. The loop goes by bytes, so a three-byte UTF-8 character takes three glyph
    // widths.
    engine::TextLayout Layout(const std::string& text, const engine::TextStyle& style, glm::vec2 box,
                              float pixelsPerUnit) override {
        engine::TextLayout out;
        float w = style.size * 0.5f;
        float x = 0;
        float widest = 0;
        int lines = 1;
        for (char c : text) {
            if (c == '\n') {
                ++lines;
                x = 0;
                continue;
            }
            if (c != ' ') {
                engine::GlyphQuad q;
                q.texture = 7;
                q.min = {x, (lines - 1) * style.size};
                q.max = {x + w, lines * style.size};
                q.color = style.color;
                out.quads.push_back(q);
            }
            // Spaces advance too, so trailing ones count toward the width.
            x += w;
            widest = std::max(widest, x);
        }
        out.size = {widest, lines * style.size};
        out.lines = lines;
        return out;
    }
};

class TableSprites final : public engine::SpriteSource {
public:
    std::map<std::string, engine::SpriteRef> sprites;
    // An unlisted name gives nullopt, which is how tests provoke a missing picture.
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        auto it = sprites.find(name);
        if (it == sprites.end()) return std::nullopt;
        return it->second;
    }
};

class SteppedClock final : public engine::RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// A content folder that lives as long as the test.
class TempContent {
public:
    TempContent() {
        static int counter = 0;
        // The process id keeps test runs in parallel apart, and the counter keeps apart several
        // folders in one process. A leftover folder of the same name is emptied first.
        dir_ = std::filesystem::temp_directory_path() /
               ("bladefin-ui-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempContent() { std::filesystem::remove_all(dir_); }
    void Write(const std::string& relative, const std::string& text) {
        auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Write() returns. An existing file is replaced.
        std::ofstream(path) << text;
    }
    std::string Dir() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

struct UiFixture : ::testing::Test {
    // clock and sprites point at objects owned elsewhere, by the engine and by SpriteSource, and
    // are valid only from SetUp() to TearDown().
    SteppedClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    TableSprites* sprites = nullptr;

    void SetUp() override {
        auto c = std::make_unique<SteppedClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
        engine->Screen().Resize(1920, 1080);
        engine::TextEngine::Install(std::make_unique<FixedWidthText>());
        auto s = std::make_unique<TableSprites>();
        sprites = s.get();
        engine::SpriteSource::Install(std::move(s));
        engine::Localization::Instance().Clear();
        engine::Faults::Reset();
    }
    void TearDown() override {
        // The engine goes first, while the sprite source is still installed, and the faults are
        // counted last, so that one raised during its destruction also fails the test.
        engine.reset();
        engine::SpriteSource::Install(nullptr);
        engine::Localization::Instance().Clear();
        EXPECT_EQ(engine::Faults::Count(), 0) << "an exception was caught at a callback boundary";
    }

    engine::UiSystem& Ui() { return engine::UiSystem::Get(*engine); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Time moves before the frame runs, so each frame sees a step of 1/60 second;
            // Frames(60) is one second.
            clock->now += 1.0 / 60;
            engine->Frame();
        }
    }
    // Touches as the window feeds them: between frames, one frame each.
    void Press(glm::vec2 p, int finger = 0) {
        engine->Input().Press(finger, p);
        Frames();
    }
    void Move(glm::vec2 p, int finger = 0) {
        engine->Input().Move(finger, p);
        Frames();
    }
    void Release(int finger = 0) {
        engine->Input().Release(finger);
        Frames();
    }
    void Tap(glm::vec2 p) {
        Press(p);
        Release();
    }
};

}  // namespace uitest
