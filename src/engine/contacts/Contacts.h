#pragma once

#include "engine/contacts/CircleCollider.h"

namespace engine {

/// Finds, once a step, which colliders overlap, and tells their listeners what has changed.
class Contacts {
public:
    void add(CircleCollider& collider);
    void remove(CircleCollider& collider);
    /// In the order they were enabled.
    const std::vector<CircleCollider*>& enabledColliders() const { return colliders; }

    /// Reports the contacts that ended, then those that begin or stay, each in the order their colliders were
    /// enabled. Does nothing while game time stands still.
    void step();

private:
    struct Placed {
        Circle circle;
        float bottom;
        bool listens;
        CircleCollider* collider;
    };

    struct Contact {
        /// Enabling a collider again gives it a new ticket, which makes its contacts new ones.
        std::pair<std::uint64_t, std::uint64_t> tickets;
        Ref<CircleCollider> older;
        Ref<CircleCollider> newer;
    };

    void placeColliders();
    void findContacts();
    void addContact(CircleCollider& one, CircleCollider& another);
    static bool isAmong(const std::vector<Contact>& contacts, const Contact& contact);
    static bool isIntact(const Contact& contact);
    static void report(const Contact& contact, CircleCollider::Callback callback);

    std::vector<CircleCollider*> colliders;
    std::uint64_t lastTicket = 0;
    /// From the lowest to the highest.
    std::vector<Placed> placed;
    /// Both sorted by tickets.
    std::vector<Contact> current;
    std::vector<Contact> previous;
};

} // namespace engine
