#pragma once
// The in-process publish and subscribe channel between parts that do not know each
// other. Announced messages wait for a later frame; each frame hands out as many as
// fit in 1/60 s of real time (at least one), in order, each to the handlers of its
// kind from the last subscribed to the first. Nothing is delivered before Initialize.
#include "engine/core/event.h"
#include "framework/bus/message.h"
#include "framework/singleton/singleton_mono.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class MessageBus : public SingletonMono<MessageBus> {
public:
    GFRAMEWORK_TYPE_NAME(MessageBus)
    using Handler = std::function<void(const Message&)>;

    static constexpr float MAX_FRAME_TIME = 1.0f / 60.0f;
    // Set by the first Initialize of the run.
    static inline bool isInitialize = false;

    // Drops whatever was announced before and starts delivering.
    void Initialize();
    bool IsInitialized() const { return isInit; }

    // The handler is dropped when its owner dies; the id removes it earlier. The
    // same function subscribed twice is called twice.
    engine::CallbackId Subscribe(MessageBusType type, const engine::Tracked* owner, Handler handler);
    template <class T> engine::CallbackId Subscribe(MessageBusType type, T* owner, void (T::*member)(const Message&)) {
        return Subscribe(type, owner, [owner, member](const Message& m) { (owner->*member)(m); });
    }
    bool Unsubscribe(MessageBusType type, engine::CallbackId handler);

    // Queues the message on the bus (made if absent) for a later frame.
    static void Annouce(Message message);
    // Delivers now instead of queueing.
    static void AnnouceHighPriorityMessage(Message message);
    void SendMessage(Message message, bool immidiately);

    void Update() override;
    std::size_t Pending() const { return normalMSGs.size(); }

private:
    struct Listener {
        engine::CallbackId id;
        engine::LifeToken owner;
        bool owned;
        Handler fn;
    };
    struct Queued {
        Message message;
        std::uint64_t frame;  // the frame it was announced in; delivery starts after it
    };
    static bool Live(const Listener& l) { return !l.owned || (l.owner && l.owner->alive); }
    void Dispatch(const Message& message);

    std::map<MessageBusType, std::vector<Listener>> listeners;
    std::deque<Queued> normalMSGs;
    double lastBreakTime = 0;
    bool isInit = false;
};
