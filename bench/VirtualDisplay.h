#pragma once

#include "bench/Child.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

/// An X server of its own, whose screen can be read as it is drawn.
class VirtualDisplay {
public:
    /// Throws `std::runtime_error` when the server does not start.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// "DISPLAY=:N", for a program's environment.
    std::string variable() const { return "DISPLAY=:" + std::to_string(number); }

    /// The colour shown at a point, counted from the upper left, as 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;

    int width;
    int height;

private:
    TemporaryFolder folder;
    std::optional<Child> server;
    int number = 0;
    const std::uint8_t* screen = nullptr;
    std::size_t screenSize = 0;
    std::size_t pixelsStart = 0;
    std::size_t bytesPerLine = 0;
};
