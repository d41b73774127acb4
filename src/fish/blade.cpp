/*
 * Looks up a blade's parts, resets it for each life in Init, and hands trigger contacts to
 * OnContact until ReturnToPool. Killed fish's heads hang as children of the blade. HeadPosition
 * turns a list index into a place, and AddHead and SetListHead both apply that layout through
 * ResetHeadPosition. Init has to come before heads are added, because it sets the capacity and
 * scale the layout depends on.
 */
#include "fish/blade.h"

#include "data/match_enums.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/world/renderer_2d.h"
#include "fish/fish_match.h"
#include "fish/fish_services.h"

#include <algorithm>
#include <limits>

namespace {

// Without a model (a bare test blade) heads keep the spacing the blade art is drawn for.
constexpr float kFirstHeadX = 0.7f;
constexpr float kHeadSpacing = 0.6f;

engine::Renderer2D* FirstRenderer(engine::Object& head) {
    std::vector<engine::Renderer2D*> found;
    head.GetComponentsInChildren(found, true);
    return found.empty() ? nullptr : found.front();
}

}  // namespace

void Blade::OnCreated() {
    if (!Poly2D) Poly2D = GetObject().GetComponent<engine::PolygonCollider2D>();
    if (!Box2D) Box2D = GetObject().GetComponent<engine::BoxCollider2D>();
    if (!Circle2d) Circle2d = GetObject().GetComponent<engine::CircleCollider2D>();
    if (!bladeSprite) bladeSprite = GetObject().GetComponentInChildren<engine::RigRenderer>(true);
    RememberAuthoredLayout();
}

void Blade::RememberAuthoredLayout() {
    // Only the first call records. Init overwrites both fields on the snowball map, and a second
    // reading would take those values for the authored ones.
    if (authoredKnown_) return;
    authoredKnown_ = true;
    authoredEditOffset_ = isEditOffset;
    authoredScaleHead_ = scaleHead;
}

void Blade::OnFirstFrame() {
    if (Poly2D) Poly2D->isTrigger = true;
    if (Box2D) Box2D->isTrigger = true;
    if (Circle2d) Circle2d->isTrigger = true;
}

void Blade::Init(int level) {
    RememberAuthoredLayout();
    isClone = false;
    isDestroy = false;
    headListCache.clear();
    bladeLevel = level;
    bladeMaxHead = MaxHeadsAt(level);
    headList.clear();
    // The snowball map draws heads at scale 0; the next map must see the model as authored.
    isEditOffset = authoredEditOffset_;
    scaleHead = authoredScaleHead_;
    if (FishMatch::Current().Mode() == MapMode::SnowBall) {
        // At scale 0 the spacing in HeadPosition collapses too, so every head sits at the first
        // place.
        isEditOffset = true;
        scaleHead = 0;
    }
}

void Blade::AddHead(engine::Object& headGo, const std::string& assetID) {
    // A full blade drops its oldest head: with capacity 3, adding D to A, B, C leaves B, C, D. The
    // cache is trimmed under its own check because SetListHead does not fill it, so the two lists
    // can differ in length.
    if (static_cast<int>(headList.size()) >= bladeMaxHead && !headList.empty()) {
        if (engine::Object* oldest = headList.front().Get()) FishServices::ReturnToPool(*oldest);
        headList.erase(headList.begin());
        if (!headListCache.empty()) headListCache.erase(headListCache.begin());
    }
    headGo.SetParent(&GetObject());
    headGo.transform.localScale = {1, 1, 1};
    headGo.transform.localEulerAngles = {0, 0, 0};
    if (isEditOffset) headGo.transform.localScale = {scaleHead, scaleHead, scaleHead};
    headList.emplace_back(&headGo);
    headListCache.push_back(assetID);
    ResetHeadPosition();
    headGo.SetActive(true);
}

glm::vec2 Blade::HeadPosition(int i) const {
    float first = kFirstHeadX;
    float step = kHeadSpacing;
    // The blade's model says where its heads line up: from its first head place to
    // its last, for a full blade.
    if (bladeSprite && bladeSprite->HasModel()) {
        auto from = bladeSprite->FindMount("headsFrom");
        auto to = bladeSprite->FindMount("headsTo");
        if (from && to) {
            first = from->x;
            // N heads leave N - 1 gaps: from 0.7 to 1.9 with capacity 3 the step is 0.6. A
            // capacity of one has no gap and would divide by zero.
            step = bladeMaxHead > 1 ? (to->x - from->x) / static_cast<float>(bladeMaxHead - 1) : 0;
        }
    }
    if (!isEditOffset) return {first + step * static_cast<float>(i), 0};
    // The scale shrinks the gaps but not the starting point: first 0.7, step 0.6, scale 0.5 and
    // offsetHeadX 0.2 put head 2 at 0.7 + 0.6 + 0.1 = 1.4.
    return {first + step * static_cast<float>(i) * scaleHead + scaleHead * offsetHeadX, offsetHeadY};
}

void Blade::ResetHeadPosition() {
    int baseOrder = bladeSprite ? bladeSprite->orderInLayer : 0;
    for (std::size_t i = 0; i < headList.size(); ++i) {
        engine::Object* head = headList[i].Get();
        if (!head) continue;
        glm::vec2 at = HeadPosition(static_cast<int>(i));
        head->transform.localPosition = {at.x, at.y, 0};
        if (isEditOffset) head->transform.localScale = {scaleHead, scaleHead, scaleHead};
        if (engine::Renderer2D* r = FirstRenderer(*head)) {
            // Later heads draw over earlier ones: with a model at order 5 and minSortLayer 20,
            // heads 0 and 1 get 26 and 27.
            r->orderInLayer = baseOrder + minSortLayer + static_cast<int>(i) + 1;
            if (bladeSprite) r->sortingLayer = bladeSprite->sortingLayer;
        }
    }
}

void Blade::ReturnToPool() {
    // Raised first, so OnTriggerEnter2D ignores contacts from here until Init lowers it.
    isDestroy = true;
    OnContact.Reset();
    for (auto& head : headList)
        if (engine::Object* h = head.Get()) FishServices::ReturnToPool(*h);
    headList.clear();
    FishServices::ReturnToPool(GetObject());
}

void Blade::ClearListHeadGo() {
    for (auto& head : headList) {
        engine::Object* h = head.Get();
        if (!h) continue;
        // Either way headListCache keeps its ids, so GetListHead still answers once the head
        // objects are gone.
        if (isClone)
            GetEngine().Destroy(h);
        else
            FishServices::ReturnToPool(*h);
    }
    headList.clear();
}

void Blade::SetListHead(std::vector<engine::Ref<engine::Object>> newListHead) {
    for (auto& head : newListHead) {
        engine::Object* h = head.Get();
        if (!h) continue;
        h->SetParent(&GetObject());
        h->transform.localPosition = {0, 0, 0};
        h->transform.localEulerAngles = {0, 0, 0};
        h->transform.localScale = {1, 1, 1};
    }
    // Heads held before are dropped from the list without going back to the pool; call
    // ClearListHeadGo first if there are any.
    headList = std::move(newListHead);
    ResetHeadPosition();
}

void Blade::SetDepth(int minDepth) {
    // Init does not lower this flag, so a reused blade keeps the orders from its first call.
    if (isInitDepth) return;
    isInitDepth = true;
    std::vector<engine::Renderer2D*> all;
    GetObject().GetComponentsInChildren(all, true);
    if (all.empty()) return;
    int lowest = std::numeric_limits<int>::max();
    for (auto* r : all) lowest = std::min(lowest, r->orderInLayer);
    // One shift for all keeps their relative order: 3, 5, 9 with minDepth 10 become 10, 12, 16.
    for (auto* r : all) r->orderInLayer += minDepth - lowest;
}

void Blade::UpdateBoundCollider() {
    if (!Box2D || !bladeSprite || !bladeSprite->HasModel()) return;
    auto grip = bladeSprite->FindMount("grip");
    auto tip = bladeSprite->FindMount("tip");
    if (!grip || !tip) return;
    float length = tip->x - grip->x;
    // Only the length is fitted; the height stays. A grip at 0.5 and a tip at 3.5 give a width of
    // 2.99 centred on 2.
    Box2D->size = {length - 0.01f, Box2D->size.y};
    Box2D->offset = {grip->x + length * 0.5f, 0};
}

void Blade::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDestroy) return;
    OnContact(other);
}
