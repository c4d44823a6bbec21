#pragma once

#include <memory>
#include <span>
#include <vector>

namespace engine {
namespace detail {

void keepService(std::shared_ptr<void> service);

template <class T>
inline T* serviceInstance = nullptr;

} // namespace detail

/// The one `T` of the running game, made on first use. Main thread only.
///
/// This is where state goes that would otherwise be a static variable: services end with the `Engine`, newest
/// first, so every test starts from nothing.
template <class T>
T& service() {
    if (!detail::serviceInstance<T>) {
        detail::serviceInstance<T> = new T();
        detail::keepService(std::shared_ptr<void>(detail::serviceInstance<T>, [](T* instance) {
            delete instance;
            detail::serviceInstance<T> = nullptr;
        }));
    }
    return *detail::serviceInstance<T>;
}

/// The one `T` if anything has asked for it yet.
template <class T>
T* existingService() {
    return detail::serviceInstance<T>;
}

/// Destroys every service, newest first.
void endServices();

/// Destroys every service but `kept`, newest first. Those kept stay where they were among the services.
void endServicesExcept(std::span<const void* const> kept);

} // namespace engine
