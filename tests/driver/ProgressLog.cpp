#include "driver/ProgressLog.h"

#include "platform/encoding/Base64.h"
#include "state/saves/PersistentStorage.h"
#include "state/saves/SaveFormat.h"
#include "state/store/GameStateController.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace play {
namespace {

double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The same for a state in memory and a copy of it loaded from the disk.
std::string digestOf(const std::string& state) {
    return fmt::format("{:016x}", std::hash<std::string>()(platform::toBase64(state)));
}

std::string liveDigest() {
    return GameStateController::hasBooted()
               ? fmt::format("{:016x}",
                             std::hash<std::string>()(GameStateController::instance()->base64State()))
               : "none";
}

bool isCopyOfTheSave(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.starts_with("core.dmp") && !name.ends_with(".corrupt");
}

} // namespace

ProgressLog::ProgressLog(const std::string& path, const double& playedSeconds)
    : playedSeconds(playedSeconds) {
    if (!path.empty()) {
        file.reset(std::fopen(path.c_str(), "a"));
        if (!file) {
            throw std::runtime_error(fmt::format("cannot open the progress log {}", path));
        }
    }
}

void ProgressLog::logStart() {
    if (!file) {
        return;
    }
    // The same steps as the game's own load, which follows at once and finds what this one found.
    PersistentStorage probe = PersistentStorage::storageFromSaveFile();
    const std::string digest = probe.loadFromDisk() ? digestOf(probe.storeAsString()) : "none";
    fmt::print(file.get(), "start {} {:.3f}\n", digest, realSeconds());
    std::fflush(file.get());
}

void ProgressLog::logBoot() {
    if (file) {
        fmt::print(file.get(), "booted {:.3f}\n", realSeconds());
        std::fflush(file.get());
    }
}

void ProgressLog::logFrame() {
    if (file) {
        fmt::print(file.get(), "frame {:.4f} {} {:.3f}\n", playedSeconds, liveDigest(), realSeconds());
        std::fflush(file.get());
    }
}

void ProgressLog::logSavedCopy(const std::string& path) {
    const std::optional<std::string> bytes = watchedDisk.read(path);
    PersistentStorage copy;
    if (bytes && copy.fillPrefMapAndVerify(*bytes)) {
        fmt::print(file.get(), "saved {:.4f} {} {:.3f}\n", playedSeconds, digestOf(copy.storeAsString()),
                   realSeconds());
        std::fflush(file.get());
    }
}

void ProgressLog::WatchedDisk::rename(const std::string& from, const std::string& to) {
    Files::rename(from, to);
    if (isCopyOfTheSave(to)) {
        log.logSavedCopy(to);
    }
}

} // namespace play
