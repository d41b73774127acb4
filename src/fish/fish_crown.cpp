/*
 * Gathers the child crowns once, unless the list is already filled, and activates the one at index
 * rank - 1; rank 0 gives -1 and hides all.
 */
#include "fish/fish_crown.h"

#include "engine/core/object.h"
#include "fish/fish_services.h"

void FishCrown::OnCreated() {
    if (!crownList.empty()) return;
    for (std::size_t i = 0; i < GetObject().ChildCount(); ++i) crownList.emplace_back(GetObject().Child(i));
}

void FishCrown::SetCrown(int rank) {
    for (std::size_t i = 0; i < crownList.size(); ++i)
        if (engine::Object* c = crownList[i].Get()) c->SetActive(static_cast<int>(i) == rank - 1);
}

void FishCrown::ReturnToPool() { FishServices::ReturnToPool(GetObject()); }
