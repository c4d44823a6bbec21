// What the game reads of the backend's answers: the client's envelope, and then the logins, balances,
// inventories, catalogues and function results that the game's backend code takes from it.
#include "backend/PlayFabController.h"
#include "core/text/Numbers.h"
#include "engine/templates/Templates.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"
#include "platform/Platform.h"
#include "platform/network/HttpClient.h"
#include "platform/time/ManualClock.h"
#include "progression/wallet/WealthController.h"
#include "server/Service.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "state/time/TimeController.h"

#include <mutex>

namespace fuzz {
namespace {

constexpr std::string_view address = "http://backend.fuzz/";

/// One service for all inputs, over the game's content read once and a database in memory, emptied before
/// each input. It keeps the time of the game's clock.
struct SharedService {
    static SharedService& afresh(const platform::Clock& gameClock) {
        static SharedService shared;
        shared.service.startAfresh();
        shared.gameClock = &gameClock;
        return shared;
    }

    server::ServiceReply handle(const server::ServiceRequest& request) {
        clock.setUtc(gameClock->utcNow());
        return service.handle(request);
    }

    platform::ManualClock clock;
    const platform::Clock* gameClock = nullptr;
    server::Service service{{.databaseFile = ":memory:",
                             .contentFolders = {sourcePath("content")},
                             .clock = &clock,
                             .seed = 7,
                             .signIn = {.passwordRounds = 1}}};
};

/// Answers each request with the input's next message: a status line such as "200" and a body, or, for an
/// empty message, what the real service answers. Once the messages run out, the real service answers all.
class Answers {
public:
    Answers(std::string_view input, const platform::Clock& clock)
        : messages(messagesOf(input)), service(SharedService::afresh(clock)) {}

    platform::HttpResponse answer(const platform::HttpRequest& request) {
        const std::lock_guard lock(guard);
        ++answered;
        if (next < messages.size() && !messages[next].empty()) {
            std::string_view message = messages[next++];
            const std::string_view statusLine = message.substr(0, message.find('\n'));
            const std::optional<int> status = text::toPlainInt(statusLine);
            if (status) {
                takeLine(message);
            }
            return {.status = status.value_or(200), .body = std::string(message)};
        }
        ++next;
        const server::ServiceReply reply =
            service.handle({.method = request.method == platform::HttpMethod::Get ? "GET" : "POST",
                            .path = "/" + request.url.substr(address.size()),
                            .authorization = authorizationOf(request),
                            .body = request.body});
        return {.status = reply.status, .body = reply.body};
    }

    /// Every request so far.
    std::size_t answeredCount() {
        const std::lock_guard lock(guard);
        return answered;
    }

private:
    static std::string authorizationOf(const platform::HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            if (name == "Authorization") {
                return value;
            }
        }
        return {};
    }

    std::mutex guard;
    std::vector<std::string_view> messages;
    std::size_t next = 0;
    std::size_t answered = 0;
    SharedService& service;
};

/// Answers in process while it lives; the answers must outlive it.
class Serving {
public:
    explicit Serving(Answers& answers) {
        platform::http().serveInProcess(
            std::string(address),
            [&answers](const platform::HttpRequest& request) { return answers.answer(request); },
            platform::HttpClient::Serving::InsideSend);
        platform::backend().connect(std::string(address));
    }
    ~Serving() { platform::http().stopServing(address); }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
};

/// The player's state but for the id that names its cloud save, which is drawn at random, the backend work
/// that waits, and the preferences.
std::string holdingOf(KeptStage& stage, const GameStateController& gameState) {
    std::string holding;
    for (const std::string& key : gameState.allStateKeys()) {
        if (key != "cgid") {
            holding += key + " " + GameStateController::playerStringForKey(key) + "\n";
        }
    }
    holding += "queued " + std::to_string(PlayFabController::queuedActionCount()) + "\n";
    platform::preferences().flush();
    return holding + stage.testPlatform.folder.read(platform::Preferences::fileName);
}

template <class T>
T& make() {
    return engine::Object::create(std::string(engine::typeOf<T>().name())).add<T>();
}

} // namespace

std::string backendRepliesHolding(std::string_view input) {
    KeptStage stage;
    Answers answers(input, stage.testPlatform.clock);
    const Serving serving(answers);

    engine::instantiate(
        *engine::Ref<engine::Object>(engine::loadTemplate("Templates/Services/AnimationHelper")));
    engine::Object& state = engine::Object::create("State");
    auto& gameState = state.add<GameStateController>();
    gameState.bootstrap([] {});
    state.add<ApplicationPauseController>();
    state.add<TimeController>().bootstrapDidComplete([] {});
    make<WealthController>().loadState();
    // A player past the first-time tutorial, so that what a login or a fetch brings is taken in.
    platform::preferences().setInt("FTUEComplete", 1);
    PlayFabController::SetConnectionDelay(0);
    auto& controller = make<PlayFabController>();

    // A second and a half of play: a frame at a time while requests go out, and in long strides while none
    // do, so that what waits for a timer comes due without hundreds of idle frames.
    const auto settle = [&stage, &answers] {
        constexpr double seconds = 1.5;
        constexpr double quietStride = 0.25;
        double stride = engine::time::stepSeconds;
        for (double elapsed = 0; elapsed < seconds; elapsed += stride) {
            const std::size_t answeredBefore = answers.answeredCount();
            stage.testPlatform.clock.advance(platform::TimeSpan::fromSeconds(stride));
            stage.testPlatform.poll();
            stage.runningEngine.step(stride);
            stride = answers.answeredCount() == answeredBefore ? quietStride : engine::time::stepSeconds;
        }
    };
    controller.Bootstrap([] {});
    settle();
    controller.SetTutorialRailroadComplete(true, [](bool) {});
    settle();
    controller.ForceSyncMoneyDownwardNow();
    controller.ForceSyncDownwardNow();
    controller.GetCurrentUsersAccountInfo([](const auto&) {});
    settle();
    controller.GetCurrentDailyLevelData([](const auto&) {});
    controller.GetDailyHighScores([](const auto&) {});
    controller.CallCheckPlayerInventoryForUpdatesFunction([](bool) {});
    settle();
    return holdingOf(stage, gameState);
}

void backendReplies(std::string_view input) {
    backendRepliesHolding(input);
}

} // namespace fuzz
