#include "platform/mail/MailAddress.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t longestAddress = 254;
constexpr std::size_t longestLocalPart = 64;
constexpr std::size_t longestLabel = 63;

bool isLetterOrDigit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9');
}

/// The signs that a local part may hold unquoted.
bool isAtomSign(char letter) {
    constexpr std::string_view signs = "!#$%&'*+-/=?^_`{|}~";
    return isLetterOrDigit(letter) || signs.find(letter) != std::string_view::npos;
}

/// Splits at each dot; an empty piece anywhere (a dot at either end, or two together) refuses the whole.
template <class Check>
bool eachDottedPiece(std::string_view text, Check isGoodPiece) {
    while (true) {
        const std::size_t dot = text.find('.');
        if (!isGoodPiece(text.substr(0, dot))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(dot + 1);
    }
}

bool isLocalPart(std::string_view text) {
    return text.size() <= longestLocalPart && eachDottedPiece(text, [](std::string_view atom) {
               return !atom.empty() && std::ranges::all_of(atom, isAtomSign);
           });
}

bool isLabel(std::string_view label) {
    return !label.empty() && label.size() <= longestLabel && label.front() != '-' && label.back() != '-' &&
           std::ranges::all_of(label, [](char letter) { return isLetterOrDigit(letter) || letter == '-'; });
}

bool isDomain(std::string_view text) {
    const std::size_t lastDot = text.rfind('.');
    if (lastDot == std::string_view::npos) {
        return false;
    }
    // A top-level name of digits alone would make a numeric host, which is no mail domain.
    const std::string_view top = text.substr(lastDot + 1);
    return eachDottedPiece(text, isLabel) &&
           !std::ranges::all_of(top, [](char letter) { return letter >= '0' && letter <= '9'; });
}

} // namespace

std::optional<MailAddress> MailAddress::parse(std::string_view text) {
    if (text.size() > longestAddress) {
        return std::nullopt;
    }
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (!isLocalPart(local) || !isDomain(domain)) {
        return std::nullopt;
    }
    return MailAddress{.localPart = std::string(local), .domain = std::string(domain)};
}

} // namespace platform
