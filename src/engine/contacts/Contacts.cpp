/*
 * Finds overlapping pairs by sweeping the circles from bottom to top, then compares them with the
 * pairs of the step before to tell beginnings, stays and ends apart. A pair is known by the
 * tickets its colliders got when enabled. Both lists stay sorted by those tickets, which the
 * binary search in `isAmong` depends on. Callbacks run only after the search is finished, and
 * since they may change any collider, each contact is checked again before it is reported.
 */
#include "engine/contacts/Contacts.h"

#include <cmath>

namespace engine {

void Contacts::add(CircleCollider& collider) {
    // Counting starts at 1, which leaves 0 to mean disabled. Appending here and erasing in place
    // keep `colliders` in ticket order.
    collider.ticket = ++lastTicket;
    colliders.push_back(&collider);
}

void Contacts::remove(CircleCollider& collider) {
    collider.ticket = 0;
    std::erase(colliders, &collider);
}

void Contacts::step() {
    // Returning before the swap preserves the contacts through a pause, so none ends or begins
    // anew because of it.
    if (time::delta() == 0) {
        return;
    }
    // Must come before `findContacts`, which clears `current`.
    std::swap(current, previous);
    placeColliders();
    findContacts();

    for (const Contact& contact : previous) {
        if (!isAmong(current, contact)) {
            // Not tested with `isIntact`, because a collider that was disabled has lost its ticket
            // and must still hear the end.
            report(contact, &ContactListener::onContactEnd);
        }
    }
    for (Contact& contact : current) {
        // A staying contact that a callback has broken remains listed, so the next step can report
        // its end. One that never began loses `older` but keeps its tickets, and with them the
        // sort order.
        const bool stays = isAmong(previous, contact);
        if (isIntact(contact)) {
            report(contact, stays ? &ContactListener::onContactStay : &ContactListener::onContactBegin);
        } else if (!stays) {
            // An earlier callback prevented it, and what never began must not be reported as ending.
            contact.older = nullptr;
        }
    }
}

void Contacts::placeColliders() {
    placed.clear();
    for (CircleCollider* collider : colliders) {
        collider->refreshListeners();
        const Circle circle = collider->worldCircle();
        const float bottom = circle.center.y - circle.radius;
        // A NaN has no place in an ordering and would break the sort below.
        if (!std::isnan(bottom)) {
            placed.push_back({circle, bottom, !collider->listeners.empty(), collider});
        }
    }
    std::ranges::sort(placed, {}, &Placed::bottom);
}

// Sweeps upwards, so that each circle is compared only with those at its own height.
void Contacts::findContacts() {
    current.clear();
    for (auto lower = placed.begin(); lower != placed.end(); ++lower) {
        const float top = lower->circle.center.y + lower->circle.radius;
        // Bottoms rise along the list, so the first one at or above `top` ends the search: with a
        // top of 1, a bottom of 0.9 is compared and a bottom of 1 stops it.
        for (auto upper = lower + 1; upper != placed.end() && upper->bottom < top; ++upper) {
            if ((lower->listens || upper->listens) && lower->circle.overlaps(upper->circle)) {
                addContact(*lower->collider, *upper->collider);
            }
        }
    }
    std::ranges::sort(current, {}, &Contact::tickets);
}

void Contacts::addContact(CircleCollider& one, CircleCollider& another) {
    // Colliders of one object make no contact with each other.
    if (&one.object() != &another.object()) {
        // The sweep may meet a pair either way round. Ordering by ticket gives 7 and 3 the key (3,
        // 7) on every step.
        const auto [older, newer] = std::ranges::minmax({&one, &another}, {}, &CircleCollider::ticket);
        current.push_back({{older->ticket, newer->ticket}, older, newer});
    }
}

bool Contacts::isAmong(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.tickets, {}, &Contact::tickets);
}

bool Contacts::isIntact(const Contact& contact) {
    return contact.older && contact.newer &&
           contact.tickets == std::pair(contact.older->ticket, contact.newer->ticket);
}

// The second side hears even if the first has just switched itself off, as a shot does when it hits.
void Contacts::report(const Contact& contact, CircleCollider::Callback callback) {
    CircleCollider* older = contact.older;
    CircleCollider* newer = contact.newer;
    if (older && newer) {
        older->tellListeners(callback, *newer);
        newer->tellListeners(callback, *older);
    }
}

} // namespace engine
