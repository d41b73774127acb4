#pragma once
// Named pools of engine objects made from one template each. A pool is filled when
// it is added, hands out free objects first and grows by one when all are in use.
// Objects wait inactive under the registry's holder; a user gives one back by
// putting it under the holder again, inactive (Return does both).
#include "engine/core/ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class PoolTemplateSource;

class ObjectPoolRegistry {
public:
    void SetHolder(engine::Object* holder) { holder_ = holder; }
    engine::Object* Holder() const { return holder_.Get(); }
    void SetTemplates(PoolTemplateSource* templates) { templates_ = templates; }

    bool HasPool(const std::string& name) const { return pools_.count(name) > 0; }
    // Adds a pool of `size` objects; an existing name keeps its pool. False (logged)
    // when the template cannot be made.
    bool AddPool(const std::string& name, const std::string& templateId, int size);
    // Destroys the pool's objects and forgets the pool.
    void RemovePool(const std::string& name);
    // A free object of the pool (growing it when none is free), or null.
    engine::Object* Get(const std::string& name, bool activate);
    void Return(engine::Object& object);
    // The match clean-up: forgets objects that no longer exist and brings every
    // other one back under the holder, inactive, its tweens and delayed calls
    // cancelled.
    void ReturnAll();

    std::size_t PoolSize(const std::string& name) const;
    std::vector<std::string> PoolNames() const;

private:
    struct Entry {
        engine::Ref<engine::Object> object;
        bool out = false;
        std::uint64_t handedFrame = 0;
    };
    struct Pool {
        std::string templateId;
        std::vector<Entry> entries;
    };
    engine::Object* Make(const std::string& templateId);
    bool IsFree(Entry& entry) const;

    engine::Ref<engine::Object> holder_;
    PoolTemplateSource* templates_ = nullptr;
    std::map<std::string, Pool> pools_;
};
