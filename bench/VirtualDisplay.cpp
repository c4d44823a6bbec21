/*
 * Starts an Xvfb server that keeps its screen in a file, and maps that file into memory so that
 * pixels can be read without asking the server. The constructor waits for the display number, then
 * opens the file, and takes from its header where the rows start and how long they are. pixel()
 * relies on those two values for every lookup.
 */
#include "bench/VirtualDisplay.h"

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr auto startLimit = std::chrono::seconds(20);

/// A number of the screen file's header, which is written big-endian.
std::size_t headerWord(const std::uint8_t* screen, std::size_t offset) {
    // Widened before shifting, so a high first byte cannot overflow an int. The bytes 00 00 08 70
    // give 2160, which is a row of 540 pixels of 4 bytes.
    return std::size_t{screen[offset]} << 24 | std::size_t{screen[offset + 1]} << 16 |
           std::size_t{screen[offset + 2]} << 8 | screen[offset + 3];
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height) : width(width), height(height) {
    // The server picks a free number and writes it to descriptor 3.
    const std::string numberFile = folder.path() / "number";
    // The shell is there to open descriptor 3 on the number file. With exec the server takes the
    // shell's place, so the child watched below is the server itself.
    server.emplace(std::vector<std::string>{
        "sh", "-c",
        fmt::format("exec Xvfb -displayfd 3 -nolisten tcp -screen 0 {}x{}x24 -fbdir '{}' 3>'{}'", width,
                    height, folder.path().string(), numberFile)});
    const auto end = std::chrono::steady_clock::now() + startLimit;
    // Waits for the line's end, not just for some text: a half-written 12 could otherwise be read
    // as display 1.
    for (std::string line; line.empty() || line.back() != '\n'; line = folder.read("number")) {
        if (!server->isRunning() || std::chrono::steady_clock::now() > end) {
            throw std::runtime_error("the virtual display has not started: is Xvfb installed?");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    number = std::stoi(folder.read("number"));

    const std::string file = folder.path() / "Xvfb_screen0";
    const int descriptor = open(file.c_str(), O_RDONLY);
    if (descriptor < 0) {
        throw std::runtime_error("the virtual display has no screen file");
    }
    screenSize = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // A shared mapping shows what the server draws later, so the file is mapped only once. It
    // stays valid after the descriptor is closed.
    void* mapped = mmap(nullptr, screenSize, PROT_READ, MAP_SHARED, descriptor, 0);
    close(descriptor);
    if (mapped == MAP_FAILED) {
        throw std::runtime_error("cannot read the virtual display's screen");
    }
    screen = static_cast<const std::uint8_t*>(mapped);
    // The header's size, then the colour table's entries of 12 bytes each, then the rows.
    constexpr std::size_t bytesPerLineAt = 48;
    constexpr std::size_t coloursAt = 76;
    constexpr std::size_t colourBytes = 12;
    // With a header of 160 bytes and 256 colours, the rows would start at 160 + 256 * 12 = 3232.
    pixelsStart = headerWord(screen, 0) + headerWord(screen, coloursAt) * colourBytes;
    bytesPerLine = headerWord(screen, bytesPerLineAt);
}

VirtualDisplay::~VirtualDisplay() {
    if (screen) {
        munmap(const_cast<std::uint8_t*>(screen), screenSize);
    }
}

std::uint32_t VirtualDisplay::pixel(int x, int y) const {
    // The point is not checked against the screen: x must be from 0 to width - 1 and y from 0 to
    // height - 1.
    const std::uint8_t* at =
        screen + pixelsStart + static_cast<std::size_t>(y) * bytesPerLine + static_cast<std::size_t>(x) * 4;
    // Each pixel is held as blue, green, red and a spare byte.
    return std::uint32_t{at[2]} << 16 | std::uint32_t{at[1]} << 8 | at[0];
}
