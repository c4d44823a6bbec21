/*
 * Reads the file's first line afresh on each call, so a changed time shows at once; text that does
 * not parse gives the system time.
 */
#include "server/time/FileClock.h"

#include <fstream>

namespace server {

platform::DateTime FileClock::utcNow() const {
    std::ifstream in(file);
    std::string line;
    if (in && std::getline(in, line)) {
        if (const auto moment = platform::DateTime::parseIso8601(line)) {
            return *moment;
        }
    }
    return system.utcNow();
}

} // namespace server
