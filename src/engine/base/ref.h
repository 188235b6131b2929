// Checked handles. The game destroys things inside their own callbacks, and routines, tweens and replies
// outlive what started them, so every kept reference is a Ref: false once its target is dead, and an
// exception instead of a crash when used dead. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pipfort {

class DeadHandleError : public std::logic_error {
public:
    DeadHandleError() : std::logic_error("dead handle used") {}
};

// Names one Tracked thing for good: its slot is reused, but never with the same generation.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _generation != 0 && Slots()[_slot] == _generation; }
    bool IsSet() const { return _generation != 0; }
    // Set, and its owner has died. An unset lifetime stands for "no owner" and never ends.
    bool HasEnded() const { return IsSet() && !IsAlive(); }
    void RequireUsable() const {
        if (!IsAlive()) RequireInTeardown();
    }

    friend bool operator==(Lifetime, Lifetime) = default;
    friend auto operator<=>(Lifetime, Lifetime) = default;

private:
    friend class Tracked;

    // A slot's number goes up when its owner is made, when it dies and when it is freed.
    static std::vector<std::uint32_t>& Slots() {
        static auto* slots = new std::vector<std::uint32_t>;  // Outlives every static that is Tracked.
        return *slots;
    }
    void RequireInTeardown() const;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// Base of everything that a Ref, an event subscription or a routine may outlive.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Lifetime Life() const { return _life; }
    bool IsAlive() const { return _life.IsAlive(); }

    // Every handle tests false from here on, although the memory stays until the destructor.
    void MarkDead();

    // Wraps a callback so that it does nothing once this is dead.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = _life, callback = std::move(callback)](auto&&... arguments) mutable {
            if (life.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    Lifetime _life;
};

// While one exists, handles to things that are dead but not yet freed can still be read (they still test
// false). Destroy hooks run inside one, so that they can reach what goes down with them.
class TeardownScope {
public:
    TeardownScope();
    TeardownScope(const TeardownScope&) = delete;
    TeardownScope& operator=(const TeardownScope&) = delete;
    ~TeardownScope();
};

// T may be incomplete wherever the handle is only stored, tested or dereferenced.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const {
        _life.RequireUsable();
        return _target;
    }
    T& operator*() const { return *operator->(); }
    Lifetime Life() const { return _life; }

    // Dead handles equal each other and null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};

}  // namespace pipfort
