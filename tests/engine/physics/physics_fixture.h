#pragma once
// A headless engine on a hand-driven clock, stepping one fixed step at a time,
// and a listener that writes down every trigger event it hears.
#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/trigger_listener.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace physics_test {

class HandClock final : public engine::RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// Counts fixed steps; it is created first, so its count moves before physics runs.
class StepCounter : public engine::Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

struct PhysicsWorldTest : ::testing::Test {
    HandClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    StepCounter* counter = nullptr;

    PhysicsWorldTest() {
        auto c = std::make_unique<HandClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
        counter = engine->CreateObject("counter")->AddComponent<StepCounter>();
        engine::Faults::Reset();
    }
    ~PhysicsWorldTest() override { EXPECT_EQ(engine::Faults::Count(), 0); }

    // Runs frames until one more fixed step (and so one trigger dispatch) has run.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            int before = counter->steps;
            while (counter->steps == before) {
                clock->now += 1.0 / 60;
                engine->Frame();
            }
        }
    }

    engine::Object* Make(const std::string& name, glm::vec2 at, engine::Object* parent = nullptr) {
        engine::Object* o = engine->CreateObject(name, parent);
        o->transform.localPosition = glm::vec3(at, 0);
        return o;
    }
    engine::CircleCollider2D* Circle(engine::Object* o, float radius) {
        auto* c = o->AddComponent<engine::CircleCollider2D>();
        c->radius = radius;
        return c;
    }
};

// Writes "name:enter:other" and "name:exit:other" lines to a shared log.
class Recorder : public engine::Component, public engine::TriggerListener {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(engine::Collider2D&)> onEnter;
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        log->push_back(GetObject().name + ":enter:" + other.GetObject().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        log->push_back(GetObject().name + ":exit:" + other.GetObject().name);
    }
};

}  // namespace physics_test
