#pragma once
// Lifetime tracking: every object and component is Tracked, and game code holds
// Ref<T>, a weak handle that reads as empty once its target is destroyed.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct Liveness {
    bool alive = true;
};
using LifeToken = std::shared_ptr<const Liveness>;

class Tracked {
public:
    Tracked() : life_(std::make_shared<Liveness>()) {}
    virtual ~Tracked() { life_->alive = false; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeToken Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    // Destruction is announced at once; the memory goes at the end of the frame.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_;
};

class DeadRefError : public std::runtime_error {
public:
    explicit DeadRefError(const std::string& what) : std::runtime_error(what) {}
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.ptr_), life_(o.life_) {}

    explicit operator bool() const { return ptr_ && life_ && life_->alive; }
    T* Get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void Reset() { ptr_ = nullptr; life_.reset(); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U> friend class Ref;
    template <class To, class From> friend Ref<To> RefCast(const Ref<From>&);

    T& Checked() const {
        if (!*this) throw DeadRefError(ptr_ ? "use of a destroyed object" : "use of an empty reference");
        return *ptr_;
    }

    T* ptr_ = nullptr;
    LifeToken life_;
};

template <class To, class From> Ref<To> RefCast(const Ref<From>& from) {
    Ref<To> out;
    if (auto* p = dynamic_cast<To*>(from.Get())) {
        out.ptr_ = p;
        out.life_ = from.life_;
    }
    return out;
}

}  // namespace engine
