/*
 * Checks which texts MailAddress::parse accepts as one plain address and how it splits them. An
 * accepted text yields a local part and a domain, and text() joins them again. A refused one
 * yields an empty optional, so the lists of good and bad addresses need no more than a truth
 * check.
 */
#include "platform/mail/MailAddress.h"

#include <gmock/gmock.h>

using platform::MailAddress;

namespace {

TEST(MailAddress, ReadsThePlainFormIntoItsTwoParts) {
    const auto address = MailAddress::parse("Pat.Lee+games@mail.example-site.org");
    // Stops the test here on a failed parse, because the lines below dereference the optional.
    ASSERT_TRUE(address);
    // Capitals and the "+games" tag are kept as written.
    EXPECT_EQ(address->localPart, "Pat.Lee+games");
    EXPECT_EQ(address->domain, "mail.example-site.org");
    EXPECT_EQ(address->text(), "Pat.Lee+games@mail.example-site.org");
}

TEST(MailAddress, TakesTheSignsThatNeedNoQuoting) {
    // The signs in the fourth address are allowed in the local part without quotes. The domain is
    // stricter: the underscore in "x_y-z" passes, while "exa_mple.org" is refused in the next
    // test. An international domain is accepted in its ASCII "xn--" form.
    for (const char* good : {"a@b.co", "o'neil@example.ie", "x_y-z@a1.b2.example", "!#$%&'*+-/=?^_`{|}~@x.io",
                             "ana@xn--bcher-kva.example"}) {
        EXPECT_TRUE(MailAddress::parse(good)) << good;
    }
}

TEST(MailAddress, RefusesWhatIsNotOneAddress) {
    // One character over the limit of 64 for a local part.
    const std::string longLocal = std::string(65, 'a') + "@example.org";
    // One character over the limit of 63 for a single name within a domain.
    const std::string longLabel = "pat@" + std::string(64, 'a') + ".org";
    // Each name is short enough; the whole is not.
    const std::string label(63, 'a');
    // Four names of 63 with their dots, "pat@" and ".org" come to 4 + 252 + 3 + 4 = 263
    // characters, so this case fails on total length alone.
    const std::string longAddress = "pat@" + label + "." + label + "." + label + "." + label + ".org";
    // The element type is spelled out because the list mixes literals with std::string values. The
    // entry with a zero byte needs its length of 16, or it would end after "pat". Spaces and line
    // breaks at either end are refused, not trimmed, so a caller has to trim typed input first.
    for (const std::string& bad : std::initializer_list<std::string>{"",
                                                                     "@",
                                                                     "pat",
                                                                     "pat@",
                                                                     "@example.org",
                                                                     "pat@example",
                                                                     "pat@@example.org",
                                                                     "pat@one@example.org",
                                                                     "pat lee@example.org",
                                                                     " pat@example.org",
                                                                     "pat@example.org ",
                                                                     "pat@exa mple.org",
                                                                     "pat\t@example.org",
                                                                     ".pat@example.org",
                                                                     "pat.@example.org",
                                                                     "pat..lee@example.org",
                                                                     "pat@.example.org",
                                                                     "pat@example.org.",
                                                                     "pat@example..org",
                                                                     "pat@-example.org",
                                                                     "pat@example-.org",
                                                                     "pat@exa_mple.org",
                                                                     "\"pat lee\"@example.org",
                                                                     "pat(home)@example.org",
                                                                     "Pat <pat@example.org>",
                                                                     "pat@[192.0.2.1]",
                                                                     "pat@192.0.2.1",
                                                                     "pat,lee@example.org",
                                                                     "pat@example.org\n",
                                                                     "pét@example.org",
                                                                     "pat@exämple.org",
                                                                     std::string("pat\0@example.org", 16),
                                                                     longLocal,
                                                                     longLabel,
                                                                     longAddress}) {
        EXPECT_FALSE(MailAddress::parse(bad)) << bad;
    }
}

} // namespace
