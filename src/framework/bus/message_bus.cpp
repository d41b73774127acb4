/*
 * Delivers messages to the handlers subscribed to their kind. Normal messages wait in normalMSGs
 * with the frame they were sent in, and Update sends them out in a later frame, oldest first.
 * Immediate ones skip the queue and reach the handlers inside the sending call. Both ways end in
 * Dispatch.
 */
#include "framework/bus/message_bus.h"

#include "engine/core/log.h"

void MessageBus::Initialize() {
    // Waiting messages are dropped, but subscriptions stay, including those made before this call.
    normalMSGs.clear();
    isInitialize = true;
    isInit = true;
}

engine::CallbackId MessageBus::Subscribe(MessageBusType type, const engine::Tracked* owner, Handler handler) {
    engine::CallbackId id = engine::NextCallbackId();
    // The flag tells a handler subscribed without an owner from one whose owner is gone, as the
    // life token alone could be empty in both cases.
    listeners[type].push_back({id, owner ? owner->Life() : nullptr, owner != nullptr, std::move(handler)});
    return id;
}

bool MessageBus::Unsubscribe(MessageBusType type, engine::CallbackId handler) {
    auto it = listeners.find(type);
    if (it == listeners.end()) return false;
    auto& list = it->second;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (entry->id == handler) {
            list.erase(entry);
            return true;
        }
    }
    return false;
}

void MessageBus::Annouce(Message message) {
    // With no bus in place the message is dropped without an error.
    if (auto bus = Instance()) bus->SendMessage(std::move(message), false);
}

void MessageBus::AnnouceHighPriorityMessage(Message message) {
    if (auto bus = Instance()) bus->SendMessage(std::move(message), true);
}

void MessageBus::SendMessage(Message message, bool immidiately) {
    // Before Initialize nothing is ever delivered, so nothing is kept either.
    if (!isInit) return;
    if (immidiately) {
        Dispatch(message);
        return;
    }
    normalMSGs.push_back({std::move(message), GetEngine().Time().frameCount});
}

void MessageBus::Update() {
    if (!isInit || normalMSGs.empty()) return;
    engine::Engine& engine = GetEngine();
    const std::uint64_t frame = engine.Time().frameCount;
    lastBreakTime = engine.Clock().Seconds();
    bool first = true;
    // A message sent in frame 10 goes out in frame 11 at the earliest, so handlers that announce
    // new messages cannot keep this loop running.
    while (!normalMSGs.empty() && normalMSGs.front().frame < frame) {
        // The first message is exempt from the time limit, so the queue shrinks by at least one
        // even when handlers are slow; the rest wait in order.
        if (!first && engine.Clock().Seconds() - lastBreakTime >= MAX_FRAME_TIME) break;
        first = false;
        // Taken off the queue before the handlers run, since they may add messages or call
        // Initialize, which clears it.
        Message message = std::move(normalMSGs.front().message);
        normalMSGs.pop_front();
        Dispatch(message);
        if (!IsAlive()) return;  // a handler removed the bus itself
    }
}

void MessageBus::Dispatch(const Message& message) {
    auto it = listeners.find(message.messageType);
    if (it == listeners.end()) return;
    std::erase_if(it->second, [](const Listener& l) { return !Live(l); });
    // Subscriptions changed by a handler count from the next message on.
    std::vector<Listener> handlers = it->second;
    // The newest subscriber is called first.
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        // Checked again for each handler, because one called earlier in this pass may have
        // destroyed the owner of a later one.
        if (!Live(*h) || !h->fn) continue;
        engine::Guard("message bus handler", [&] { h->fn(message); });
    }
}
