#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An e-mail address as a player types it to sign in: "pat.lee+games@mail.example.org".
///
/// The reading is strict. It takes the plain form alone, a local part of letters, digits and the signs that
/// need no quoting, in dot-separated runs, then one "@" and a domain of two or more names of letters, digits
/// and inner hyphens. It refuses blanks anywhere, quotes, comments, display names ("Pat <pat@x.org>"),
/// bracketed hosts, letters beyond ASCII and anything over the lengths that mail allows.
struct MailAddress {
    std::string localPart;
    std::string domain;

    /// Nothing unless the whole text is one address.
    static std::optional<MailAddress> parse(std::string_view text);

    std::string text() const { return localPart + '@' + domain; }
};

} // namespace platform
