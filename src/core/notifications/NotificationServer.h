#pragma once

#include "core/text/Text.h"
#include "engine/base/Signal.h"
#include "engine/types/Value.h"

#include <unordered_map>

/// One registration on the bus.
struct Notification {
    using TypedAction = std::function<void(const engine::Value&)>;

    engine::Ref<const engine::Tracked> theObject;
    TypedAction theAction;
    engine::Action theSimpleAction;

    void send(const engine::Value& payload) const;
};

/// The game's publish and subscribe bus. Names ignore case; observers are called at once, oldest first.
///
///     NotificationServer::addObserver(*this, "CrystalCountDidChange", &Wallet::showCrystals);
///     NotificationServer::postNotification("CrystalCountDidChange", std::int64_t{12});
///
/// An owner is a component or an object. It observes a name once, the first registration winning, and is
/// never called after it has been destroyed, so its callbacks may use it freely. Being inactive does not
/// silence it.
class NotificationServer {
public:
    using Owner = engine::Ref<const engine::Tracked>;

    static NotificationServer& instance();

    static void addObserver(Owner owner, std::string_view name, Notification::TypedAction typedAction,
                            engine::Action simpleAction = {});
    static void addObserver(Owner owner, std::string_view name, engine::Action simpleAction);

    /// Observes with a method of the owner. A parameter, if it has one, must have the payload's exact type:
    /// `int`, `std::int64_t`, `const std::string&`, `engine::Ref<Enemy>`, or `const engine::Value&` for any.
    template <class Self, class Class, class Result, class... Payload>
    static void addObserver(Self& owner, std::string_view name, Result (Class::*method)(Payload...)) {
        addObserver(owner, name, [&owner, method]([[maybe_unused]] const engine::Value& payload) {
            (owner.*method)(payload.as<std::remove_cvref_t<Payload>>()...);
        });
    }

    static void removeObserver(Owner owner, std::string_view name);

    /// Reaches the observers as they stood when the post began. One that throws is logged and stops no other.
    static void postNotification(std::string_view name, const engine::Value& payload = {});

    static void clearAllNotifications();
    static void dumpListForNotification(std::string_view name);

    /// Tells of every post, by name, before its observers hear it. For tools that watch the game.
    engine::Signal<std::string_view> posted;

private:
    using List = std::vector<Notification>;

    static bool observerExistsInList(Owner owner, const List& list);
    static List& editableList(std::string_view name);
    static std::shared_ptr<const List> snapshot(std::string_view name);

    std::unordered_map<std::string, std::shared_ptr<List>, text::CaseBlindKey, text::CaseBlindKey>
        notifications;
};
