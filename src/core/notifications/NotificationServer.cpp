/*
 * Keeps a list of observers for each name and calls them when that name is posted. A post holds on
 * to the list it started with, while changes go through a step that first copies a list still in
 * use. Callbacks can therefore add, remove or clear observers, or post again, without disturbing
 * the loop that called them. Destroyed owners are skipped when called and dropped at the next
 * change to their list.
 */
#include "core/notifications/NotificationServer.h"

#include "core/logging/ZDebug.h"
#include "engine/base/Services.h"
#include "engine/scene/Component.h"

namespace {

// A component answers with the name of the object it sits on. Null, or an owner of another kind,
// gives an empty name.
std::string_view objectNameOf(const engine::Tracked* owner) {
    const auto* component = dynamic_cast<const engine::Component*>(owner);
    const auto* object = component ? &component->object() : dynamic_cast<const engine::Object*>(owner);
    return object ? std::string_view(object->name()) : "";
}

} // namespace

void Notification::send(const engine::Value& payload) const {
    if (theAction && theObject) {
        theAction(payload);
    }
    // The owner is tested again because the first action may have destroyed it.
    if (theSimpleAction && theObject) {
        theSimpleAction();
    }
}

NotificationServer& NotificationServer::instance() {
    return engine::service<NotificationServer>();
}

void NotificationServer::addObserver(Owner owner, std::string_view name,
                                     Notification::TypedAction typedAction, engine::Action simpleAction) {
    if (!owner || name.empty()) {
        return;
    }
    List& list = editableList(name);
    // Runs after the destroyed owners have been dropped. An owner already on the list keeps its
    // old callbacks, and the new ones are discarded.
    if (!observerExistsInList(owner, list)) {
        list.push_back({owner, std::move(typedAction), std::move(simpleAction)});
    }
}

void NotificationServer::addObserver(Owner owner, std::string_view name, engine::Action simpleAction) {
    addObserver(owner, name, Notification::TypedAction(), std::move(simpleAction));
}

void NotificationServer::removeObserver(Owner owner, std::string_view name) {
    // Without this test, removing from an unknown name would leave an empty list behind, because
    // editableList creates what it doesn't find.
    if (owner && instance().notifications.contains(name)) {
        std::erase_if(editableList(name),
                      [owner](const Notification& entry) { return entry.theObject.get() == owner.get(); });
    }
}

void NotificationServer::postNotification(std::string_view name, const engine::Value& payload) {
    instance().posted.emit(name);
    // The snapshot shares ownership, so the list outlives even a clear made by a callback. An
    // observer added during the post waits for the next one, and one removed during it is still
    // called if its owner is alive.
    if (const auto observers = snapshot(name)) {
        for (const Notification& observer : *observers) {
            engine::log::exceptionsOf(name, [&] { observer.send(payload); });
        }
    }
}

void NotificationServer::clearAllNotifications() {
    instance().notifications.clear();
}

void NotificationServer::dumpListForNotification(std::string_view name) {
    if (const auto observers = snapshot(name)) {
        for (const Notification& observer : *observers) {
            if (observer.theObject) {
                ZDebug::LogPink("############### {} {}", objectNameOf(observer.theObject), name);
            }
        }
    }
}

bool NotificationServer::observerExistsInList(Owner owner, const List& list) {
    return std::ranges::any_of(
        list, [owner](const Notification& entry) { return entry.theObject.get() == owner.get(); });
}

// A list is copied only when it changes during a post, so that posting allocates nothing.
NotificationServer::List& NotificationServer::editableList(std::string_view name) {
    std::shared_ptr<List>& list = instance().notifications[std::string(name)];
    // The count is 0 for a new name, 1 when just the map holds the list, and more while a post
    // holds it too. After the copy the map's list is unshared, so further changes in the same post
    // edit it in place.
    if (list.use_count() != 1) {
        list = std::make_shared<List>(list ? *list : List());
    }
    std::erase_if(*list, [](const Notification& entry) { return !entry.theObject; });
    return *list;
}

std::shared_ptr<const NotificationServer::List> NotificationServer::snapshot(std::string_view name) {
    const auto& lists = instance().notifications;
    // Uses find and not the index operator, so that posting a name without observers adds nothing
    // to the map.
    const auto found = lists.find(name);
    return found == lists.end() ? nullptr : found->second;
}
