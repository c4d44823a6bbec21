/*
 * Exercises a store of typed settings that keeps its data in two files, prefs and prefs.backup.
 * Every call to open builds a new store over the same folder and FaultyFiles, so a value set
 * through one and read through the next has gone by way of the disk. The tests spoil a copy, cut a
 * write short or count file steps, then reopen and look at what survived.
 */
#include "platform/storage/Preferences.h"
#include "support/FaultyFiles.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

class Preferences : public testing::Test {
protected:
    /// What a new process would find.
    platform::Preferences open() { return {files, folder.path() / "prefs"}; }

    LogCapture log;
    TemporaryFolder folder;
    FaultyFiles files;
};

TEST_F(Preferences, KeepsTypedValuesExactly) {
    // The length is given because the text holds a zero byte, which would otherwise end it after
    // five characters.
    const std::string awkward("3:a \n\0\xff", 7);
    open().setInt("int", -2147483647);
    open().setFloat("float", 0.1234567f);
    open().setString(awkward, awkward);
    open().setString("empty", "");
    open().setInt("removed", 1);
    open().remove("removed");

    const auto preferences = open();
    EXPECT_EQ(preferences.getInt("int"), -2147483647);
    EXPECT_EQ(preferences.getFloat("float"), 0.1234567f);
    EXPECT_EQ(preferences.getString(awkward), awkward);
    EXPECT_EQ(preferences.getString("empty", "fallback"), "");
    // Reading a key as another type than it was stored with gives the fallback, not a conversion.
    EXPECT_EQ(preferences.getString("int", "fallback"), "fallback");
    EXPECT_EQ(preferences.getInt("float", 7), 7);
    EXPECT_FALSE(preferences.has("removed"));
}

TEST_F(Preferences, LeavesTheDiskAloneWhenNothingChanges) {
    open().setInt("volume", 3);
    const int steps = files.stepCount();

    open().setInt("volume", 3);
    open().remove("absent");

    EXPECT_EQ(files.stepCount(), steps);
}

TEST_F(Preferences, DamageToEitherCopyLosesNotEvenTheNewestKey) {
    open().setInt("first", 1);
    // Written last, so a copy that lagged one write behind would still hold "first" but fail here.
    open().setInt("newest", 1);
    const std::string good = folder.read("prefs");
    std::vector<std::string> damaged = {std::string(1 << 20, '9'), good + "x"};
    for (std::size_t index = 0; index < good.size(); ++index) {
        damaged.push_back(good.substr(0, index));
        damaged.push_back(good);
        // Flips the lowest bit of one byte, which turns a '1' into a '0': still plausible text, so
        // a check of the form alone would miss it.
        damaged.back()[index] ^= 1;
    }

    // Taking turns also shows that each start mends the copy that it found damaged.
    for (const std::string& contents : damaged) {
        for (const char* copy : {"prefs", "prefs.backup"}) {
            folder.write(copy, contents);
            ASSERT_EQ(open().getInt("newest"), 1) << copy << ": " << contents;
        }
    }
    std::filesystem::remove(folder.path() / "prefs");
    EXPECT_EQ(open().getInt("newest"), 1);
}

TEST_F(Preferences, StartsEmptyAndKeepsTheEvidenceWhenBothCopiesAreDamaged) {
    folder.write("prefs", "garbage");
    // An empty file counts as damaged, not as absent, hence two warnings below.
    folder.write("prefs.backup", "");

    open().setInt("fresh", 1);

    EXPECT_EQ(log.takeWarnings().size(), 2u);
    EXPECT_EQ(open().getInt("fresh"), 1);
    EXPECT_EQ(folder.read("prefs.damaged"), "garbage");
}

TEST_F(Preferences, ACrashAtAnyStepLeavesTheOldOrTheNewValue) {
    bool crashed = true;
    // Each round lets one more file step succeed. The first round without a failure ends the loop,
    // so every step of the write has been the last one once.
    for (int step = 0; crashed; ++step) {
        auto preferences = open();
        preferences.setInt("level", 1);
        files.cutOffAfter(step);
        preferences.setInt("level", 2);
        crashed = files.hasFailed();
        files.mend();

        EXPECT_EQ(log.takeErrors().size(), crashed ? 1u : 0u);
        // After a cut either value is allowed, but a write that went through must give 2.
        EXPECT_THAT(open().getInt("level"), AnyOf(crashed ? 1 : 2, 2)) << "step " << step;
    }
}

TEST_F(Preferences, RemovingAKeyOrAllLeavesNoTraceInAnyCopy) {
    for (const bool all : {false, true}) {
        open().setString("address", "ada@example.org");
        open().setInt("volume", 7);
        // The damaged copy is set aside when the file is next opened.
        folder.write("prefs", folder.read("prefs") + "damage");

        auto preferences = open();
        if (all) {
            preferences.removeAll();
        } else {
            preferences.remove("address");
        }

        // The second round starts with volume still stored, so the 0 comes from removeAll.
        EXPECT_EQ(open().getInt("volume"), all ? 0 : 7);
        for (const std::string& path : files.list(folder.path())) {
            EXPECT_THAT(folder.read(path), Not(HasSubstr("ada@"))) << path;
        }
    }
}
