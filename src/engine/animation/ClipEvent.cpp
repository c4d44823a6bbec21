/*
 * Parses the events written in a clip and delivers them to described methods. The parser keeps the
 * argument as text; on sending, the search climbs from the animated object towards the root, and
 * the method found on a component reads the text into its own type through ArgumentSource.
 */
#include "engine/animation/ClipEvent.h"

#include "engine/animation/KeyText.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

#include <stdexcept>

namespace engine {
namespace {

/// Presents an event's argument to a method as if a template had given it.
class ArgumentSource final : public FieldSource {
public:
    // Keeps a view, so the event's text must outlive the source; in deliver it lives for one call.
    explicit ArgumentSource(std::string_view written) : written(written) {}

    std::string_view text() const override { return written; }
    void withText(std::string_view text, const Visitor& visit) const override { visit(ArgumentSource(text)); }
    void forEachItem(const Visitor& visit, std::string_view separators) const override {
        for (const std::string_view piece : pieces(written, separators)) {
            withText(piece, visit);
        }
    }

    std::string_view key() const override { refuse(); }
    void fill(const TypeInfo&, void*) const override { refuse(); }
    Tracked* reference(bool (*)(const Tracked&), const std::type_info&) const override { refuse(); }
    std::shared_ptr<Asset> asset(const TypeInfo&) const override { refuse(); }
    Object* owner() const override { return nullptr; }

private:
    // A single piece of text has no key, fields, references or assets to offer, so a method that
    // wants one of these throws.
    [[noreturn]] static void refuse() { throw std::invalid_argument("a clip can only pass plain values"); }

    std::string_view written;
};

bool deliver(const ClipEvent& event, Component& component) {
    // The search also depends on whether an argument was written.
    const TypeInfo::Method* method = component.type().findMethod(event.method, event.argument.has_value());
    if (!method) {
        return false;
    }
    // The argument is read inside the guarded call, so a badly written one is handled like an
    // exception from the method itself.
    log::exceptionsOf(event.method, [&] {
        component.call(event.method,
                       event.argument ? method->readArgument(ArgumentSource(*event.argument)) : Value());
    });
    return true;
}

} // namespace

ClipEvent ClipEvent::parse(std::string_view text) {
    constexpr std::string_view atEnd = "end:";
    // Infinity sorts end events last and is capped to the clip's length by the animator.
    auto [time, call] = text.starts_with(atEnd) ? keyText::Entry{std::numeric_limits<float>::infinity(),
                                                                 text.substr(atEnd.size())}
                                                : keyText::entry(text);
    ClipEvent event;
    event.time = time;
    if (const std::size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
        // In "play(hit)" the bracket is at 4 of 9 characters, so 3 are taken from 5: "hit".
        // "play()" gives an empty argument, which still counts as one.
        event.argument = call.substr(open + 1, call.size() - open - 2);
        call = call.substr(0, open);
    }
    // Brackets left over here, as in "play(hit", mean that the form above did not match.
    if (call.empty() || call.find_first_of("() :") != call.npos) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not an event: write time:method; time:method", text));
    }
    event.method = call;
    return event;
}

void ClipEvent::sendTo(Object& object) const {
    for (const Object* receiver = &object; receiver; receiver = receiver->parent()) {
        bool heard = false;
        // By index, since a call may add or remove components.
        for (std::size_t index = 0; receiver->isAlive() && index < receiver->components().size(); ++index) {
            // The call stands on the right of |= so that the object's other components hear the
            // event too, even after one has answered.
            heard |= deliver(*this, *receiver->components()[index]);
        }
        if (heard) {
            return;
        }
    }
    log::error("{}: no method answers the animation event {}", object.path(), method);
}

} // namespace engine
