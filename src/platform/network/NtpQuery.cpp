/*
 * Asks a time server for the time with a single UDP packet and turns the reply into a date or an
 * error text. The name is resolved first, then one packet is sent and one is awaited, each under
 * the time limit. The reply is checked before its transmit time is read.
 */
#include "platform/network/NtpQuery.h"

#include "platform/files/FileDescriptor.h"

#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

namespace platform {
namespace {

using Packet = std::array<std::uint8_t, 48>;

/// No leap warning, version 3, client mode.
constexpr std::uint8_t requestHeader = 27;
constexpr std::uint8_t modeBits = 0b111;
constexpr std::uint8_t serverMode = 4;
constexpr std::size_t stratumByte = 1;
constexpr std::size_t transmitSecondsByte = 40;
constexpr std::size_t transmitFractionByte = 44;

NtpAnswer failure(std::string text) {
    return {.errorText = std::move(text)};
}

// Reads `errno`, so it must be called before anything else can change it. A receive that runs into
// its time limit reports EAGAIN.
NtpAnswer socketFailure() {
    return failure(errno == EAGAIN ? "the server did not answer in time"
                                   : std::generic_category().message(errno));
}

// The bytes 1, 2, 3, 4 give 0x01020304, which is 16909060. The 64-bit result leaves room for the
// multiplication by 1000 in `readReply`.
std::uint64_t bigEndianWord(const Packet& packet, std::size_t start) {
    std::uint64_t word = 0;
    for (std::size_t index = start; index < start + 4; ++index) {
        word = word << 8 | packet[index];
    }
    return word;
}

NtpAnswer readReply(const Packet& reply, std::size_t length) {
    // A first byte of 0x24 has the mode 4 and passes, while the request's own 27 has the mode 3
    // and does not.
    if (length < reply.size() || (reply[0] & modeBits) != serverMode) {
        return failure("the reply is not a time server's");
    }
    const std::uint64_t seconds = bigEndianWord(reply, transmitSecondsByte);
    const std::uint64_t fraction = bigEndianWord(reply, transmitFractionByte);
    // Stratum 0 is how a server turns a client away.
    if (reply[stratumByte] == 0 || (seconds == 0 && fraction == 0)) {
        return failure("the server did not tell the time");
    }
    // The fraction counts in units of 1/2^32 second: 2^31 times 1000, shifted right by 32, is 500
    // ms. Anything below a millisecond is cut off.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return {.utc = DateTime(1900, 1, 1).addMilliseconds(static_cast<double>(milliseconds))};
}

bool setTimeouts(const FileDescriptor& socket, TimeSpan timeout) {
    const timeval limit{.tv_sec = static_cast<time_t>(timeout.totalSeconds()),
                        .tv_usec = static_cast<suseconds_t>(timeout.milliseconds()) * 1000};
    return ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) == 0 &&
           ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0;
}

NtpAnswer exchange(const addrinfo& server, TimeSpan timeout) {
    const FileDescriptor socket(::socket(server.ai_family, server.ai_socktype | SOCK_CLOEXEC, 0));
    // The remaining 47 bytes are zero. The same buffer later takes the reply.
    Packet packet{requestHeader};
    // Stops at the first step that fails, so `errno` is still that step's. Connecting a UDP socket
    // sends nothing, but it limits what is received to packets from this server.
    if (!socket || !setTimeouts(socket, timeout) ||
        ::connect(socket.get(), server.ai_addr, server.ai_addrlen) != 0 ||
        ::send(socket.get(), packet.data(), packet.size(), 0) < 0) {
        return socketFailure();
    }
    const ssize_t length = ::recv(socket.get(), packet.data(), packet.size(), 0);
    return length < 0 ? socketFailure() : readReply(packet, length);
}

} // namespace

NtpAnswer queryNtpServer(const std::string& host, std::uint16_t port, TimeSpan timeout) {
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        return failure(::gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    // Only the first address found is asked.
    return exchange(*addresses, timeout);
}

} // namespace platform
