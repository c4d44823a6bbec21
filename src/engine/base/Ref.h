#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {
namespace detail {

struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

inline std::vector<std::uint32_t> generations;

[[noreturn]] void throwNullReference(const std::type_info& handleType);

} // namespace detail

/// The base of everything that a `Ref` can point at. Main thread only.
class Tracked {
public:
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool isAlive() const { return detail::generations[identity.slot] == identity.generation; }

protected:
    Tracked();

    /// Makes every handle to this read as null, ahead of the destructor.
    void expire();

private:
    template <class>
    friend class Ref;
    friend class CopyMap;

    detail::Identity identity;
    mutable Tracked* copyInProgress = nullptr;
};

/// A handle that reads as null once its target is destroyed. It owns nothing, and converts to a plain
/// pointer.
///
/// `T` may be an interface, and need only be declared where the handle is merely held. Using a null handle
/// with `->` or `*` throws, which the engine logs like any exception in a callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target) {
        if constexpr (std::derived_from<U, Tracked>) {
            track(target);
        } else {
            track(dynamic_cast<const Tracked*>(target));
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.get()), identity(other.identity) {}

    T* get() const {
        return pointer && detail::generations[identity.slot] == identity.generation ? pointer : nullptr;
    }

    operator T*() const { return get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = get();
        if (!target) {
            detail::throwNullReference(typeid(Ref));
        }
        return *target;
    }

private:
    template <class>
    friend class Ref;

    void track(const Tracked* target) {
        if (target) {
            identity = target->identity;
        } else {
            pointer = nullptr;
        }
    }

    T* pointer = nullptr;
    detail::Identity identity;
};

/// Wraps `callback` so that calling it does nothing, and answers a default value, once `owner` is gone.
template <class Callback>
auto whileAlive(const Tracked& owner, Callback callback) {
    return [owner = Ref<const Tracked>(owner), callback = std::move(callback)]<class... Args>(
               Args&&... args) mutable -> std::invoke_result_t<Callback&, Args...> {
        if (owner) {
            return callback(std::forward<Args>(args)...);
        }
        return std::invoke_result_t<Callback&, Args...>();
    };
}

/// Knows, while a tree is being copied, the copy of each of its objects and components.
class CopyMap {
public:
    CopyMap() = default;
    ~CopyMap();
    CopyMap(const CopyMap&) = delete;
    CopyMap& operator=(const CopyMap&) = delete;

    void add(const Tracked& original, Tracked& copy);

    /// Points `reference` at the copy of its target, if that lies in the tree.
    template <class T>
    void redirect(Ref<T>& reference) const {
        const auto* target = dynamic_cast<const Tracked*>(reference.get());
        if (target && target->copyInProgress) {
            reference = dynamic_cast<T*>(target->copyInProgress);
        }
    }

private:
    std::vector<const Tracked*> originals;
};

} // namespace engine
