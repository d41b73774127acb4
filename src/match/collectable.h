#pragma once
// The base of every pickup in the arena (algae, sushi, coins, chests): what it is
// worth and whether it can be taken. A pickup touching a barrier cannot be taken.
#include "engine/core/component.h"
#include "engine/physics/trigger_listener.h"

#include <glm/vec2.hpp>

class Collectable : public engine::Component, public engine::TriggerListener {
public:
    enum class TypeCollect : int { energy = 0, sushi = 1, coin = 2 };

    int EnergyValue = 2;
    int PointValue = 0;
    int CoinValue = 0;
    // Set while the pickup cannot be taken.
    bool IsDestroy = true;
    TypeCollect myCollectType = TypeCollect::energy;

    bool CanCatch() const { return !IsDestroy; }

    virtual void Init(TypeCollect myType);
    // A fish's take: only the first take of a catchable pickup counts.
    void Catch(glm::vec2 moveToPos = {0, 0});
    // Back to the pool holder, inactive.
    virtual void Destroy();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    static bool IsBarrier(engine::Collider2D& other);
    void ReturnToPool();
};
