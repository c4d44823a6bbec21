#pragma once

#include "platform/files/FileDescriptor.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <stdexcept>
#include <string>

/// A time server on loopback that the test works by hand.
class NtpResponder {
public:
    NtpResponder() : socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
        socklen_t size = sizeof address;
        if (::bind(socket.get(), generic(address), size) != 0 ||
            ::getsockname(socket.get(), generic(address), &size) != 0) {
            throw std::runtime_error("cannot open a UDP port");
        }
    }

    std::uint16_t port() const { return ntohs(address.sin_port); }

    /// A good reply, whose time is given in seconds since 1900 and in units of 2^-32 of a second.
    static std::string reply(std::uint32_t seconds, std::uint32_t fraction = 0) {
        const std::array words = {htonl(seconds), htonl(fraction)};
        return "\x1C\x02" + std::string(38, '\0') +
               std::string(reinterpret_cast<const char*>(words.data()), 8);
    }

    /// Waits for a request and answers it with `bytes`. Gives the request.
    std::string answer(std::string_view bytes) {
        pollfd readable{.fd = socket.get(), .events = POLLIN};
        if (::poll(&readable, 1, 30'000) != 1) {
            throw std::runtime_error("no NTP request came");
        }
        sockaddr_in client{};
        socklen_t size = sizeof client;
        std::string request(512, '\0');
        request.resize(::recvfrom(socket.get(), request.data(), request.size(), 0, generic(client), &size));
        ::sendto(socket.get(), bytes.data(), bytes.size(), 0, generic(client), size);
        return request;
    }

private:
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    platform::FileDescriptor socket;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};
