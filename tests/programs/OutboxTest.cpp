/*
 * Plays a level while the server comes up late and checks that the earnings still reach it. The
 * script runs in the game's process while a thread of the test starts the server, both using the
 * clock file in the fixture's folder. The script's own backend expectations do the checking, so a
 * failed one shows in the exit code.
 */
#include "programs/RunProgram.h"
#include "programs/RunningServer.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <thread>

using testing::HasSubstr;
using testing::Not;

namespace {

class OutboxOnAServer : public testing::Test {
protected:
    platform::ProgramResult play(const std::string& name, const std::string& script, const std::string& url) {
        const std::string file = name + ".play";
        folder.write(file, script);
        return runProgram("orvel-play",
                          {"--data-dir", (folder.path() / "data").string(), "--seed", "5181", "--clock",
                           "2027-01-05T10:00:00Z", "--clock-file", clockFile, "--backend", url, file},
                          folder.path());
    }

    std::string database() const { return (folder.path() / "backend.db").string(); }

    TemporaryFolder folder;
    // Declared after the folder because its value is built from the folder's path, and members are
    // initialised in order of declaration.
    std::string clockFile = (folder.path() / "clock").string();
};

// The server is down as the game starts, and comes up while a run is played: the game logs in by itself, and
// the run's report, made out of reach, reaches the server.
TEST_F(OutboxOnAServer, AGameStartedWhileTheServerIsDownLogsInOnceItIsUpAndSendsWhatWasEarned) {
    int port = 0;
    {
        // The game needs its URL before its server exists. This one lives only for the block and
        // lends its port number, on which the later server is then started.
        const RunningServer probe{database(), {"--clock-file", clockFile}};
        port = probe.port;
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    std::optional<RunningServer> server;
    // The thread fills the optional by reference, so both must outlive it. It has to be joined
    // before the test ends, since destroying a joinable thread terminates the program.
    std::thread starter([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        server.emplace(database(), std::vector<std::string>{"--clock-file", clockFile}, port);
    });
    const platform::ProgramResult result = play("down",
                                                "allow-error \"The network is not reachable\"\ninclude \"" +
                                                    sourcePath("tests/play/lib/to-map.play") + R"("
level desertlevel01
autoplay
until view "Menus - Game_End" 5
expect state char_delvi "unlocked,True,currXP,15,currLevel,0,currLives,5,currCooldownStart,0,currCooldownLength,600"
home
until backend wallet 3600
until backend progress 60
expect backend item character_delvi XP 15
expect backend item level_desertlevel01 HighScore 45
print wallet
)",
                                                url);
    starter.join();
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_THAT(result.errors, Not(HasSubstr("failed to find BootUI")));
}

} // namespace
