/*
 * Binds the ruins' markers to children by name, picks an entry point in the lane that matches the
 * player's height, and lets Link find the arena.
 */
#include "match/environment_ruins.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/environment_manager.h"

#include <string>

void EnvironmentRuins::OnCreated() {
    engine::Object& self = GetObject();
    auto find = [&](engine::Ref<engine::Object>& marker, const char* name) {
        if (marker) return;
        for (const auto& child : self.Children())
            if (child->name == name) marker = child.get();
    };
    find(Pos1, "Pos1");
    find(Pos2, "Pos2");
    find(Pos3, "Pos3");
    find(Pos4, "Pos4");
    find(Pos5, "Pos5");
    find(Pos6, "Pos6");
    find(warning1, "warning1");
    find(warning2, "warning2");
    find(warning3, "warning3");
}

glm::vec3 EnvironmentRuins::RandomCouplePoint(glm::vec2 playerPos) {
    // The three flags are worked out afresh on each call and exactly one ends up true: a height of
    // 25 sets the first, 0 the second and -12 the third.
    isShowWarning1 = playerPos.y >= 20;
    isShowWarning3 = playerPos.y <= -12;
    isShowWarning2 = !isShowWarning1 && !isShowWarning3;
    engine::Ref<engine::Object>* lane = isShowWarning1 ? &Pos1 : isShowWarning2 ? &Pos3 : &Pos5;
    engine::Ref<engine::Object>* second = isShowWarning1 ? &Pos2 : isShowWarning2 ? &Pos4 : &Pos6;
    int pick = GetEngine().Random("gameplay").Range(1, 3);
    // A pick of 1 takes the lane's first point, anything else its second.
    engine::Ref<engine::Object>& point = pick == 1 ? *lane : *second;
    // An entry point that was never found yields the world origin.
    return point ? point->WorldPosition() : glm::vec3(0, 0, 0);
}

void Link::OnCreated() {
    if (!env) env = GetEngine().FindComponent<EnvironmentManager>();
}
