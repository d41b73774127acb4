#pragma once
// The script on every blade model: its trigger passes every contact to the owning
// fish, whose kill rule decides what it means, and it carries the heads of the fish
// its owner killed, lined up along the blade, at most 2 x level + 1 of them.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class Object;
class PolygonCollider2D;
class RigRenderer;
}  // namespace engine

class Blade : public engine::Component, public engine::TriggerListener {
public:
    // Set by the renderer to the fish's blade handler; cleared back in the pool.
    engine::Callback<engine::Collider2D&> OnContact;
    engine::Ref<engine::PolygonCollider2D> Poly2D;
    engine::Ref<engine::BoxCollider2D> Box2D;
    engine::Ref<engine::CircleCollider2D> Circle2d;
    // Where the snowball of the snowball map sits on this blade.
    engine::Ref<engine::Object> posSpawnSnowBall;
    // The blade's model; the heads draw above it and line up within its head span.
    engine::Ref<engine::RigRenderer> bladeSprite;
    float offsetHeadX = 0;
    float offsetHeadY = 0;
    float scaleHead = 1;
    bool isEditOffset = false;
    bool isDestroy = false;
    std::vector<std::string> headListCache;
    int bladeLevel = 1;
    int minSortLayer = 20;
    bool isClone = false;
    std::vector<engine::Ref<engine::Object>> headList;
    int bladeMaxHead = 3;
    bool isInitDepth = false;

    static int MaxHeadsAt(int level) { return 2 * level + 1; }

    // Starts a life at a level. The model's authored head layout comes back first,
    // so a model used on the snowball map draws its heads again on the next map.
    void Init(int level);
    void AddHead(engine::Object& headGo, const std::string& assetID);
    void ResetHeadPosition();
    void ReturnToPool();
    const std::vector<std::string>& GetListHead() const { return headListCache; }
    void ClearListHeadGo();
    // Adopts the given heads (all of them, past the capacity too) and lays them out.
    void SetListHead(std::vector<engine::Ref<engine::Object>> newListHead);
    void SetDepth(int minDepth);
    // Fits the box collider to the blade's model.
    void UpdateBoundCollider();
    // The local position of the head at index i, as the layout puts it.
    glm::vec2 HeadPosition(int i) const;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool WantsUpdate() const override { return false; }

private:
    void RememberAuthoredLayout();
    bool authoredKnown_ = false;
    bool authoredEditOffset_ = false;
    float authoredScaleHead_ = 1;
};
