#include "driver/ProgressLog.h"

#include "backend/PlayFabController.h"
#include "backend/PlayFabOutbox.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"
#include "platform/encoding/Base64.h"
#include "state/saves/PersistentStorage.h"
#include "state/saves/SaveFormat.h"
#include "state/store/GameStateController.h"
#include "tutorial/TutorialController.h"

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

/// Where a word of the log holds nothing, or would hold a blank, which parts words.
std::string asWord(std::string text) {
    std::erase(text, ' ');
    return text.empty() ? "-" : text;
}

/// What a run report pays into the wallet: the crystals and stars collected in a daily run or a won one.
std::string collectedInRun(const std::string& report) {
    const std::optional<platform::Json> data = platform::Json::parse(report);
    if (!data || !((*data)["DidWin"].boolOr(false) || (*data)["IsDailyLevel"].boolOr(false))) {
        return "-";
    }
    return fmt::format("crystals:{},stars:{}", (*data)["CrystalsCollected"].integerOr(0),
                       (*data)["StarsCollected"].integerOr(0));
}

/// The wallet's part of the holdings: the first four words.
std::string walletPart(const std::string& holdings) {
    std::size_t end = 0;
    for (int word = 0; word < 4 && end != std::string::npos; ++word) {
        end = holdings.find(' ', end + 1);
    }
    return holdings.substr(0, end);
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
    logPendingCalls();
    std::fflush(file.get());
    // The client goes with the game, which goes before this log. Requests are made on the game's thread.
    platform::backend().interfere = [this](const platform::BackendRequest& request) {
        if (const std::string function = request.functionName(); !function.empty()) {
            logCall("sent", function, request.arguments["arguments"]);
            std::fflush(file.get());
        }
        return platform::Interference{};
    };
}

void ProgressLog::logPendingCalls() {
    // Read as the game's outbox reads it, which loads the same file as the boot goes on.
    const PlayFabOutbox outbox;
    for (const PlayFabOutbox::Entry& entry : outbox.entries()) {
        logCall("pending", entry.operation, entry.arguments);
    }
}

void ProgressLog::logCall(std::string_view kind, std::string_view operation,
                          const platform::Json& arguments) {
    // A reward names what it pays, an exchange which of the exchanges it is, and a run report pays what the
    // run collected, in the same words as a reward.
    const std::string contents =
        arguments["data"].asString()
            ? collectedInRun(*arguments["data"].asString())
            : arguments["rewardContents"].stringOr(arguments["exchangeItemId"].stringOr());
    fmt::print(file.get(), "{} {} {} {} {}\n", kind, asWord(std::string(operation)),
               asWord(arguments["currencyCode"].stringOr()), arguments["currencyAmount"].integerOr(0),
               asWord(contents));
}

void ProgressLog::logBoot() {
    if (file) {
        bootLogged = true;
        fmt::print(file.get(), "booted {:.3f}\n", realSeconds());
        std::fflush(file.get());
    }
}

void ProgressLog::logFrame() {
    if (file) {
        fmt::print(file.get(), "frame {:.4f} {} {:.3f}\n", playedSeconds, liveDigest(), realSeconds());
        if (bootLogged) {
            if (std::string shown = shownHoldings(); shown != lastShown) {
                fmt::print(file.get(), "shown {:.4f} {:.3f} {} {}\n", playedSeconds, realSeconds(),
                           PlayFabController::outbox().entries().size(), shown);
                lastShown = std::move(shown);
            }
        }
        std::fflush(file.get());
    }
}

bool ProgressLog::holdingsAgree(bool walletIsEnough) {
    if (!file || heldLogged) {
        return true;
    }
    if (!bootLogged || asking->asking) {
        return false;
    }
    if (std::optional<Holdings> answer = std::exchange(asking->answer, std::nullopt)) {
        if (answer->here == answer->there) {
            logHoldings(*answer, "agreed");
            return true;
        }
        if (walletIsEnough && walletPart(answer->here) == walletPart(answer->there)) {
            logHoldings(*answer, "wallet");
            return true;
        }
        lastHoldings = std::move(answer);
    }
    if (platform::backend().isLoggedIn() && PlayFabController::outbox().empty()) {
        asking->asking = true;
        platform::backend().send({platform::BackendCall::GetInventory},
                                 [state = asking](const platform::BackendReply& reply) {
                                     state->asking = false;
                                     if (reply.succeeded()) {
                                         state->answer = bothHoldings(reply.result);
                                     }
                                 });
    }
    return false;
}

void ProgressLog::logHoldingsApart() {
    if (file && !heldLogged && lastHoldings) {
        logHoldings(*lastHoldings, "apart");
    }
}

void ProgressLog::logHoldings(const Holdings& both, std::string_view agreement) {
    heldLogged = true;
    fmt::print(file.get(), "held {:.4f} {:.3f} {} {} | {} | {}\n", playedSeconds, realSeconds(), agreement,
               TutorialController::FTUEComplete() ? "played" : "tutorial", both.here, both.there);
    std::fflush(file.get());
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
