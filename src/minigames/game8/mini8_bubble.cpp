/*
 * Runs a bubble that holds the fish, buffs and enemies, and that can be cut in two or resolved.
 * Split sorts the contents by the side of the cut they lie on, and ISplit hands each group to one
 * of two prepared half bubbles. When the game state becomes Check, the bubble holding the fish has
 * it eat the buffs, then fight one enemy, and then moves the state to Decide. Link must have
 * gathered the named objects before either path, so both call it on entry. isMainBubble marks a
 * bubble as used up, by a cut or by resolving, and closes both paths.
 */
#include "minigames/game8/mini8.h"

#include "app/audio/audio_controller.h"  // layering: the mini game plays its sounds
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "framework/utils/utils.h"

#include <cmath>

namespace {

void Sfx(const std::string& name) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name);
}

}  // namespace

void Mini8Bubble::OnCreated() { circleCollider = GetObject().GetComponent<engine::CircleCollider2D>(); }

// Turns the configured names into object references, once. The lists are appended to, so a second
// pass would enter the items twice. It runs on demand because a half may be needed by ISplit while
// it is still inactive.
void Mini8Bubble::Link() {
    if (linked_) return;
    linked_ = true;
    engine::Engine& e = GetEngine();
    if (!circleCollider) circleCollider = GetObject().GetComponent<engine::CircleCollider2D>();
    BubbleRender = GetObject().Find("Render");
    if (!BreakEffect.empty())
        if (engine::Object* o = Mini8::Find(e, BreakEffect, "Mini8Bubble")) BubbleBrakeEffect = o->GetComponent<engine::ParticleSystem>();
    auto items = [&](const std::string& list, std::vector<engine::Ref<Mini8BotControler>>& into) {
        // A name that finds no object, or an object without the item component, is left out of the
        // list.
        for (const std::string& name : Mini8::Names(list))
            if (engine::Object* o = Mini8::Find(e, name, "Mini8Bubble"))
                if (auto* bot = o->GetComponent<Mini8BotControler>()) into.emplace_back(bot);
    };
    items(Enemies, ListEnemy);
    items(Buffs, ListBuff);
    // Child order matters: UpdateItemPos picks slots by their index.
    if (engine::Object* slots = Mini8::Find(e, Slots, "Mini8Bubble"))
        for (std::size_t i = 0; i < slots->ChildCount(); ++i) ListPosInbubble.emplace_back(slots->Child(i));
    std::vector<std::string> subs = Mini8::Names(SubBubbles);
    auto sub = [&](std::size_t i) -> Mini8Bubble* {
        if (i >= subs.size()) return nullptr;
        // The bubble's own descendants are searched before the wider lookup, so a half below this
        // bubble is preferred over one of the same name elsewhere.
        engine::Object* o = GetObject().FindDeep(subs[i]);
        if (!o) o = Mini8::Find(e, subs[i], "Mini8Bubble");
        return o ? o->GetComponent<Mini8Bubble>() : nullptr;
    };
    SubBubble1 = sub(0);
    SubBubble2 = sub(1);
}

void Mini8Bubble::OnEnabled() {
    // Removed first, so that a bubble shown again is never registered twice.
    Mini8Manager::OnMini8StateChanged.Remove(stateHandler_);
    stateHandler_ = Mini8Manager::OnMini8StateChanged.Add(this, [this](Mini8State s) { CheckBubble(s); });
}

// A disabled bubble hears no state changes. The handler uses a bare `this`, so it is also removed
// on destruction.
void Mini8Bubble::OnDisabled() { Mini8Manager::OnMini8StateChanged.Remove(stateHandler_); }
void Mini8Bubble::OnDestroyed() { Mini8Manager::OnMini8StateChanged.Remove(stateHandler_); }

// Without a collider the radius is 0, and IsPlayerInside, which compares strictly, is then false.
float Mini8Bubble::Radius() const { return circleCollider ? circleCollider->radius : 0.f; }

bool Mini8Bubble::IsInside(glm::vec2 pos) const {
    glm::vec2 at(GetObject().WorldPosition());
    return glm::distance(at, pos) <= Radius();
}

// Finds the fish through the current level on first use and keeps it. A null result is not kept,
// so the next call looks again.
Mini8PlayerControl* Mini8Bubble::GetPlayer() {
    if (!player)
        if (auto m = Mini8Manager::Current(); m && m->CurenLevelScript) player = m->CurenLevelScript->Player;
    return player.Get();
}

bool Mini8Bubble::IsPlayerInside() {
    Link();
    Mini8PlayerControl* fish = GetPlayer();
    if (!fish) return false;
    glm::vec2 at(GetObject().WorldPosition());
    return glm::distance(at, glm::vec2(fish->GetObject().WorldPosition())) < Radius();
}

// Equal x values, a vertical cut, count as cut from the left.
void Mini8Bubble::CheckWhereItCut() { isCutFromLeft = startCut.x <= endCut.x; }

// Tries to cut the bubble along start to end. A refused cut calls onCompleteSplit at once, so the
// caller can carry on; an accepted one calls it when the halves stand. The exception is a swipe
// during a running split, whose callback is dropped.
void Mini8Bubble::Split(glm::vec2 start, glm::vec2 end, glm::vec2 mousePosStart, glm::vec2 mousePosEnd,
                        std::function<void()> onCompleteSplit) {
    Link();
    // A bubble splitting takes no second cut until its halves stand: the swipe
    // is ignored and the split under way keeps its own completion.
    if (isSplitting) {
        engine::Log::Info("Mini8Bubble: bubble {} is being split", Index);
        return;
    }
    // Stored after the isSplitting test, so an ignored swipe cannot replace the callback of the
    // split under way.
    completeSplit = std::move(onCompleteSplit);
    if (isMainBubble) {
        // Already cut or resolved: refused, as a bubble that cannot be cut.
        if (completeSplit) completeSplit();
        return;
    }
    // A swipe that only grazes the edge enters and leaves at one point: there is
    // no cut line to sort by, so it is refused like any other bad cut.
    bool grazes = glm::distance(start, end) < 0.0001f;
    // Both ends of the swipe must lie outside, so it has to pass right through the bubble. An end
    // exactly on the edge counts as inside.
    if (CanCut && !grazes && !IsInside(mousePosStart) && !IsInside(mousePosEnd)) {
        startCut = start;
        endCut = end;
        isCutFromLeft = start.x <= end.x;
        // CheckGroup reads the cut stored just above, and RunAnimSplitBubble reads the groups it
        // fills, so this order must hold.
        CheckGroup();
        RunAnimSplitBubble();
        return;
    }
    if (completeSplit) completeSplit();
}

// Sorts the fish, then buffs, then enemies. That order carries into the groups and decides which
// slot each one gets in UpdateItemPos.
void Mini8Bubble::CheckGroup() {
    GroupOb_1.clear();
    GroupOb_2.clear();
    Mini8PlayerControl* fish = GetPlayer();
    if (fish && IsPlayerInside()) CheckSide(fish->GetObject());
    for (auto& b : ListBuff)
        if (b) CheckSide(b->GetObject());
    for (auto& b : ListEnemy)
        if (b) CheckSide(b->GetObject());
}

void Mini8Bubble::CheckSide(engine::Object& gameObject) {
    // The cut is ordered left to right first, so the swipe's direction does not swap the groups. A
    // swipe from (3,0) to (-3,0) is tested as the line from (-3,0) to (3,0).
    glm::vec2 left = isCutFromLeft ? startCut : endCut;
    glm::vec2 right = isCutFromLeft ? endCut : startCut;
    glm::vec2 pos(gameObject.WorldPosition());
    Utils::GetPointPerpendicular(left, right, pos, perpendicularVector, findPos);
    // The side is read from the whole offset (a dot product), so a level cut
    // sorts above from below as any other does.
    if (Mini8::IsOnUpperSide(left, right, pos))
        GroupOb_1.emplace_back(&gameObject);
    else
        GroupOb_2.emplace_back(&gameObject);
}

void Mini8Bubble::RunAnimSplitBubble() {
    // Both sides need at least one object, so a cut cannot produce an empty half. isSplitting is
    // set before the routine starts, which shuts out another swipe from the first moment.
    if (!GroupOb_1.empty() && !GroupOb_2.empty() && SubBubble1 && SubBubble2) {
        isSplitting = true;
        Start(&Mini8Bubble::ISplit);
        return;
    }
    // Missing halves are logged; a cut with everything on one side is refused without a message.
    if (!SubBubble1 || !SubBubble2) engine::Log::Warn("Mini8Bubble: bubble {} has no halves to split into", Index);
    if (completeSplit) completeSplit();
}

// Sizes a half by how many objects it receives: one gives 0.8, three give 1.3, six give 1.9.
// Counts outside 1 to 6 fall back to 1.0.
float Mini8Bubble::UpdatePubbleSize(Mini8Bubble& bubble, int objectCount) {
    static const float sizes[] = {0.8f, 1.1f, 1.3f, 1.5f, 1.7f, 1.9f};
    float s = objectCount >= 1 && objectCount <= 6 ? sizes[objectCount - 1] : 1.0f;
    bubble.GetObject().transform.localScale = {s, s, 1};
    return s;
}

engine::Routine Mini8Bubble::ISplit() {
    // Set before the first wait, so a Check state arriving during the split does not resolve this
    // bubble.
    isMainBubble = true;
    co_await engine::Wait::Seconds(0.2);
    Mini8PlayerControl* fish = GetPlayer();
    auto centre = [](const std::vector<engine::Ref<engine::Object>>& group) {
        std::vector<engine::Object*> objects;
        for (auto& o : group)
            if (o) objects.push_back(o.Get());
        return Utils::CenterPointOfPoints(objects);
    };
    Mini8Bubble* halves[2] = {SubBubble1.Get(), SubBubble2.Get()};
    std::vector<engine::Ref<engine::Object>>* groups[2] = {&GroupOb_1, &GroupOb_2};
    for (int i = 0; i < 2; ++i) {
        Mini8Bubble* half = halves[i];
        if (!half) continue;
        half->GetObject().SetActive(false);
        // A half has to be linked before UpdateItemPos, which reads the slots of the first one.
        half->Link();
        glm::vec2 c = centre(*groups[i]);
        // Position and size are settled in this first loop, before anything is attached. Moving or
        // scaling a half later would drag its new children along.
        half->GetObject().transform.localPosition = {c.x, c.y, 0};
        UpdatePubbleSize(*half, static_cast<int>(groups[i]->size()));
    }
    for (int i = 0; i < 2; ++i) {
        Mini8Bubble* half = halves[i];
        if (!half) continue;
        for (auto& o : *groups[i]) {
            if (!o) continue;
            // The fish has no item component, so it joins neither list. It is still attached to
            // the half, and CheckBubble relies on that parent link.
            if (auto* bot = o->GetComponent<Mini8BotControler>()) {
                if (bot->ItemType() == Mini8ItemType::Buff)
                    half->ListBuff.emplace_back(bot);
                else
                    half->ListEnemy.emplace_back(bot);
            }
            Mini8::AttachKeepWorld(*o, &half->GetObject());
        }
        half->player = fish;
    }
    // Runs after attaching because it writes local positions, which must be relative to the new
    // parent.
    UpdateItemPos();
    for (Mini8Bubble* half : halves) {
        if (!half) continue;
        half->GetObject().SetActive(true);
        if (half->circleCollider) half->circleCollider->SetEnabled(true);
    }
    // The cut bubble loses its picture and collider but stays active, so halves that are its
    // descendants remain visible.
    OffMainBubble();
    co_await engine::Wait::EndOfFrame();
    // Cleared before the callback, so the callback finds the split finished.
    isSplitting = false;
    if (completeSplit) completeSplit();
}

// Spreads each group over the slots of the first half; the second half uses the same layout in its
// own local space. Two objects take slots 1 and 5, three take 1, 3 and 5, four take 1, 3, 5 and 7,
// and five take 0, 2, 4, 6 and 8. One object, or more than five, fill from slot 0 upward. An
// object without a slot stays where it was.
void Mini8Bubble::UpdateItemPos() {
    auto place = [this](std::vector<engine::Ref<engine::Object>>& group) {
        if (!SubBubble1) return;
        const auto& slots = SubBubble1->ListPosInbubble;
        int n = static_cast<int>(group.size());
        int first = 0, step = 1;
        if (n == 2) first = 1, step = 4;
        else if (n == 3 || n == 4) first = 1, step = 2;
        else if (n == 5) first = 0, step = 2;
        for (int i = 0; i < n; ++i) {
            int slot = first + i * step;
            if (!group[i] || slot >= static_cast<int>(slots.size()) || !slots[slot]) continue;
            glm::vec3 p = slots[slot]->transform.localPosition;
            group[i]->transform.localPosition = {p.x, p.y, group[i]->transform.localPosition.z};
        }
    };
    place(GroupOb_1);
    place(GroupOb_2);
}

void Mini8Bubble::OffMainBubble() {
    Sfx("Bubble_pop");
    RunEffectBubbleBreak();
    if (circleCollider) circleCollider->SetEnabled(false);
    if (BubbleRender) BubbleRender->SetActive(false);
}

void Mini8Bubble::RunEffectBubbleBreak() {
    if (!BubbleBrakeEffect) return;
    // The effect is a separate object found by name, so it is moved to the bubble before it plays.
    BubbleBrakeEffect->GetObject().SetWorldPosition(GetObject().WorldPosition());
    BubbleBrakeEffect->Play();
}

// Starts resolving when the state becomes Check and this unused bubble holds the fish, both by
// distance and by parentage.
void Mini8Bubble::CheckBubble(Mini8State newState) {
    if (newState != Mini8State::Check || isMainBubble || isSplitting) return;
    if (!IsPlayerInside()) return;
    // The fish belongs to one bubble (the one it was sorted or swam into): a
    // sibling whose edge reaches over it does not resolve it a second time.
    Mini8PlayerControl* fish = GetPlayer();
    bool holds = false;
    // Walks up from the fish's parent, so the fish may sit at any depth below the bubble. Without
    // a fish the loop does not run and the bubble is not resolved.
    for (engine::Object* o = fish ? fish->GetObject().Parent() : nullptr; o && !holds; o = o->Parent()) holds = o == &GetObject();
    if (!holds) return;
    // Reset before the routine starts, since IResolve polls both flags.
    isCompleteBuff = false;
    isCompleteCommbat = false;
    Start(&Mini8Bubble::IResolve);
}

// IBuff and ICombat return once they have started the action, not when it ends. The flags set by
// CompleteEatBuff and CompleteCombat report the end, so each step polls its flag frame by frame,
// and combat compares points that already include the buffs.
engine::Routine Mini8Bubble::IResolve() {
    co_await IBuff();
    while (!isCompleteBuff) co_await engine::Wait::Frames(1);
    co_await ICombat();
    while (!isCompleteCommbat) co_await engine::Wait::Frames(1);
    co_await engine::Wait::Seconds(0.5);
    // Tested again because the fish may have left or the bubble been cut during the waits; then
    // the state is not moved on.
    if (isCompleteBuff && isCompleteCommbat && IsPlayerInside() && !isMainBubble) {
        OffMainBubble();
        // Set before the state changes, so anything that change triggers finds this bubble closed.
        isMainBubble = true;
        ++resolutions;
        if (auto m = Mini8Manager::Current()) m->UpdateMini8State(Mini8State::Decide);
    }
}

engine::Routine Mini8Bubble::IBuff() {
    co_await engine::Wait::Seconds(0.5);
    Mini8PlayerControl* fish = GetPlayer();
    std::vector<engine::Ref<Mini8BotControler>> buffs;
    for (auto& b : ListBuff)
        if (b) buffs.push_back(b);
    if (!buffs.empty() && fish && IsPlayerInside()) {
        // The fish swims to the first buff, and the others swim to the fish, so one move collects
        // them all.
        fish->taget = &buffs.front()->GetObject();
        engine::Ref<Mini8Bubble> self(this);
        // Passing false leaves completion to IEatBuffs, which calls it after the points are
        // counted. Passing true would also report it on arrival, too early for the fight.
        fish->MoveToPos([self] { if (self) self->CompleteEatBuff(); }, buffs, false);
    } else {
        // With nothing to eat the step is marked done at once; otherwise IResolve would wait
        // forever.
        isCompleteBuff = true;
    }
}

engine::Routine Mini8Bubble::ICombat() {
    co_await engine::Wait::Seconds(0.5);
    Mini8PlayerControl* fish = GetPlayer();
    Mini8BotControler* opponent = nullptr;
    // A boss takes precedence over ordinary enemies, and with several bosses the last listed is
    // chosen. Without one, the first enemy still present fights. One opponent is fought per
    // resolve.
    for (auto& b : ListEnemy)
        if (b && b->isBoss) opponent = b.Get();
    if (!opponent)
        for (auto& b : ListEnemy)
            if (b) {
                opponent = b.Get();
                break;
            }
    if (opponent && fish && IsPlayerInside()) {
        // Each of the two takes the other as its target before they meet.
        fish->taget = &opponent->GetObject();
        opponent->taget = &fish->GetObject();
        // The fight outlasts this routine, so the callback holds a checked reference and does
        // nothing if the bubble is gone.
        engine::Ref<Mini8Bubble> self(this);
        opponent->Combat([self] { if (self) self->CompleteCombat(); }, *fish);
    } else {
        isCompleteCommbat = true;
    }
}

void Mini8Bubble::CompleteEatBuff() { isCompleteBuff = true; }
void Mini8Bubble::CompleteCombat() { isCompleteCommbat = true; }
