/*
 * Checks how posted notifications reach their observers, using a string that collects one letter
 * for each call. An observer is known by its owner and the name it observes, and calls follow the
 * order of registration. Observers may change the list or destroy each other during a post, and a
 * payload of the wrong type is logged without ending the post.
 */
#include "core/notifications/NotificationServer.h"

#include "support/ComponentTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Purse : engine::Component {
    void add(std::int64_t amount) { coins += amount; }
    void empty() { coins = 0; }
    std::int64_t coins = 0;
};

struct NotificationServerTest : ComponentTest {
    engine::Action note(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
    engine::Object& first = engine::Object::create("First");
    engine::Object& second = engine::Object::create("Second");
};

TEST_F(NotificationServerTest, AnOwnerObservesANameOnceWhateverItsCase) {
    NotificationServer::addObserver(first, "GameStart", note('a'));
    NotificationServer::addObserver(
        second, "GAMESTART", [&](const engine::Value&) { heard += 't'; }, note('s'));
    // This owner already observes the name, so the second callback is ignored and no "x" is heard.
    NotificationServer::addObserver(first, "GameStart", note('x'));
    NotificationServer::postNotification("gamestart");
    NotificationServer::removeObserver(first, "GameStart");
    NotificationServer::addObserver(first, "GameStart", note('b'));
    NotificationServer::postNotification("GameStart");
    // The first post gives "ats", the payload callback running before the plain one. Removing and
    // adding `first` moves it behind `second`, so the next post gives "tsb".
    EXPECT_EQ(heard, "atstsb");
}

TEST_F(NotificationServerTest, APostReachesThoseWhoObservedWhenItBeganUnlessDestroyed) {
    engine::Object& doomed = engine::Object::create("Doomed");
    NotificationServer::addObserver(first, "Ping", [&] {
        // The first observer changes everything while the post is running. `second` is still
        // called, "Late" has to wait for the next post, and the destroyed object is skipped.
        NotificationServer::removeObserver(second, "Ping");
        NotificationServer::addObserver(engine::Object::create("Late"), "Ping", note('l'));
        doomed.destroyNow();
    });
    NotificationServer::addObserver(second, "Ping", note('s'));
    NotificationServer::addObserver(doomed, "Ping", note('d'));
    NotificationServer::postNotification("Ping");
    EXPECT_EQ(heard, "s");
}

TEST_F(NotificationServerTest, AMethodGetsThePayloadAndAWrongTypeStopsNobodyElse) {
    Purse& purse = make<Purse>();
    NotificationServer::addObserver(purse, "Earned", &Purse::add);
    NotificationServer::addObserver(purse, "Robbed", &Purse::empty);
    NotificationServer::addObserver(first, "Earned", note('e'));

    NotificationServer::postNotification("Earned", std::int64_t{12});
    // The purse cannot take text as an amount, so its coins stay at 12. It registered before
    // `first`, whose "e" proves that the post went on.
    NotificationServer::postNotification("Earned", "twelve");
    EXPECT_EQ(purse.coins, 12);
    EXPECT_EQ(heard, "ee");
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Earned")));

    // A method without a parameter accepts any payload and ignores it.
    NotificationServer::postNotification("Robbed", 3);
    EXPECT_EQ(purse.coins, 0);
}

} // namespace
