#pragma once
// Shared by the world drawing tests: an engine with a set window size and a
// sprite table (from the UI tests' support), and helpers that place sprites
// and read back what a draw list would put on screen.
#include "../ui/ui_test_support.h"

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_system.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace worldtest {

struct WorldFixture : uitest::UiFixture {
    void SetUp() override {
        uitest::UiFixture::SetUp();
        engine->Screen().Resize(1280, 720);
    }

    engine::WorldSystem& World() { return engine::WorldSystem::Get(*engine); }

    engine::Camera2D* MakeCamera(glm::vec2 at, float size, int depth = 0) {
        engine::Object* o = engine->CreateObject("Camera");
        o->transform.localPosition = {at, 0};
        auto* c = o->AddComponent<engine::Camera2D>();
        c->orthographicSize = size;
        c->depth = depth;
        c->backgroundColor = {0, 0, 0, 0};
        return c;
    }

    // A sprite of `pixels` source pixels (untrimmed, untextured) at a place.
    engine::SpriteRenderer* MakeSprite(const std::string& name, glm::vec2 at, glm::vec2 pixels = {100, 100},
                                       engine::Object* parent = nullptr) {
        engine::Object* o = engine->CreateObject(name, parent);
        o->transform.localPosition = {at, 0};
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        engine::SpriteRef ref;
        ref.size = pixels;
        s->SetSprite(name, ref);
        return s;
    }

    // The batches in the order the renderer would draw them (by key, ties in submission order).
    static std::vector<const engine::DrawBatch*> Sorted(const engine::DrawList& list) {
        std::vector<const engine::DrawBatch*> out;
        for (auto& b : list.Batches()) out.push_back(&b);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
            if (a->key < b->key) return true;
            if (b->key < a->key) return false;
            return a < b;
        });
        return out;
    }
    // The first vertex of each quad of a batch, in window pixels.
    static std::vector<glm::vec2> Quads(const engine::DrawList& list, const engine::DrawBatch& b) {
        std::vector<glm::vec2> out;
        for (std::uint32_t v = 0; v < b.vertexCount; v += 4) out.push_back(list.Vertices()[b.firstVertex + v].position);
        return out;
    }
    // The centre of the quad starting at vertex `first` of a batch.
    static glm::vec2 Centre(const engine::DrawList& list, const engine::DrawBatch& b, std::uint32_t first = 0) {
        glm::vec2 sum{0};
        for (std::uint32_t v = 0; v < 4; ++v) sum += list.Vertices()[b.firstVertex + first + v].position;
        return sum / 4.0f;
    }
};

inline ::testing::AssertionResult Near(glm::vec2 got, glm::vec2 want, float tolerance = 1e-3f) {
    if (std::abs(got.x - want.x) <= tolerance && std::abs(got.y - want.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ") want (" << want.x << ", " << want.y
                                         << ")";
}

}  // namespace worldtest
