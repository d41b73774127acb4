/*
 * Keeps named pools of engine objects so that callers reuse them instead of making new ones each
 * time. AddPool fills a pool through Make, Get takes the first entry that IsFree accepts or makes
 * one more, and Return or the user's own reparenting brings an object back. Each entry pairs a
 * reference, which reads as null once its object is gone, with an out flag and the frame of the
 * last hand-out. The holder and the templates must be set before a pool can be filled.
 */
#include "data/object_pool_registry.h"

#include "data/pool_template_source.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

engine::Object* ObjectPoolRegistry::Make(const std::string& templateId) {
    engine::Object* holder = holder_.Get();
    if (!holder) {
        engine::Log::Error("ObjectPoolRegistry: no holder for template {}", templateId);
        return nullptr;
    }
    engine::Object* made = templates_ ? templates_->Instantiate(templateId, *holder) : nullptr;
    if (!made) {
        engine::Log::Error("ObjectPoolRegistry: missing template {}", templateId);
        return nullptr;
    }
    // IsFree accepts only inactive objects under the holder, so a new object left active would
    // never count as free.
    made->SetActive(false);
    return made;
}

bool ObjectPoolRegistry::AddPool(const std::string& name, const std::string& templateId, int size) {
    if (HasPool(name)) return true;
    if (!templates_ || !templates_->HasTemplate(templateId)) {
        engine::Log::Error("ObjectPoolRegistry: missing template {} for pool {}", templateId, name);
        return false;
    }
    Pool pool{templateId, {}};
    // Failed makes are skipped, so the pool can start smaller than size; zero or less stores an
    // empty pool that grows on the first Get.
    for (int i = 0; i < size; ++i)
        if (engine::Object* made = Make(templateId)) pool.entries.push_back(Entry{made});
    pools_.emplace(name, std::move(pool));
    return true;
}

void ObjectPoolRegistry::RemovePool(const std::string& name) {
    auto it = pools_.find(name);
    if (it == pools_.end()) return;
    for (Entry& entry : it->second.entries)
        if (entry.object) entry.object->GetEngine().Destroy(entry.object.Get());
    pools_.erase(it);
}

// Clears the out flag as a side effect. An object handed out in frame 100 and still waiting counts
// as used during frame 100 and as free from frame 101.
bool ObjectPoolRegistry::IsFree(Entry& entry) const {
    engine::Object* object = entry.object.Get();
    if (!object) return false;
    bool waiting = object->Parent() == holder_.Get() && !object->ActiveSelf();
    if (!entry.out) return waiting;
    // An object handed out this frame may not have been moved yet; from the next
    // frame on, being back under the holder and inactive means it was given back.
    if (waiting && object->GetEngine().Time().frameCount > entry.handedFrame) entry.out = false;
    return !entry.out;
}

engine::Object* ObjectPoolRegistry::Get(const std::string& name, bool activate) {
    auto it = pools_.find(name);
    if (it == pools_.end()) return nullptr;
    Pool& pool = it->second;
    // Erasing shifts the entries, so it must come before chosen points at one of them.
    std::erase_if(pool.entries, [](const Entry& e) { return !e.object; });
    Entry* chosen = nullptr;
    for (Entry& entry : pool.entries)
        if (IsFree(entry)) {
            chosen = &entry;
            break;
        }
    if (!chosen) {
        engine::Object* made = Make(pool.templateId);
        if (!made) return nullptr;
        pool.entries.push_back(Entry{made});
        // Taken after push_back, which may move the whole vector.
        chosen = &pool.entries.back();
    }
    engine::Object* object = chosen->object.Get();
    chosen->out = true;
    chosen->handedFrame = object->GetEngine().Time().frameCount;
    if (activate) object->SetActive(true);
    return object;
}

void ObjectPoolRegistry::Return(engine::Object& object) {
    if (engine::Object* holder = holder_.Get()) object.SetParent(holder);
    object.SetActive(false);
    // Clearing the flag frees the object within the same frame, without the wait IsFree applies to
    // one put back by hand.
    for (auto& [name, pool] : pools_)
        for (Entry& entry : pool.entries)
            if (entry.object.Get() == &object) entry.out = false;
}

void ObjectPoolRegistry::ReturnAll() {
    for (auto& [name, pool] : pools_) {
        // The loop below dereferences every entry, so the dead ones must go first.
        std::erase_if(pool.entries, [](const Entry& e) { return !e.object; });
        for (Entry& entry : pool.entries) {
            engine::Object& object = *entry.object;
            engine::Engine& e = object.GetEngine();
            e.Tweens().Kill(&object);
            for (const auto& component : object.Components()) {
                e.Tweens().Kill(component.get());
                e.Delayed().CancelOwner(component.get());
            }
            Return(object);
        }
    }
}

std::size_t ObjectPoolRegistry::PoolSize(const std::string& name) const {
    auto it = pools_.find(name);
    if (it == pools_.end()) return 0;
    std::size_t n = 0;
    // Counts objects in use as well as waiting ones.
    for (const Entry& entry : it->second.entries)
        if (entry.object) ++n;
    return n;
}

std::vector<std::string> ObjectPoolRegistry::PoolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, pool] : pools_) names.push_back(name);
    return names;
}
