/*
 * Exercises PersistentStorage from its text form down to the files: copies named core.dmp.2.0 to
 * core.dmp.2.4 written in turn, and rec.dmp, which holds the path of the newest. Most tests save
 * numbered rounds, damage or block the files through TestPlatform, and then ask loadedRound()
 * which round a new storage finds. That number shows whether a failure cost the player any state.
 * Tests that need control over the writing itself hand the storage a save location of their own.
 */
#include "state/saves/PersistentStorage.h"

#include "state/saves/SaveFormat.h"
#include "state/saves/SaveLocationPersistentData.h"
#include "support/ServicesTest.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <future>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SavesTest : public ServicesTest {
protected:
    // Each round changes the state, since a save without a change writes no copy. The ASSERT
    // leaves only this helper, not the test that called it.
    static void saveRounds(PersistentStorage& storage, int first, int last) {
        for (int round = first; round <= last; ++round) {
            storage.setInt("round", round);
            ASSERT_TRUE(storage.save());
        }
    }

    /// Saves the rounds 1 to 3 into the copies 1 to 3, an hour apart.
    void saveThreeCopies() {
        auto storage = PersistentStorage::storageFromSaveFile();
        saveRounds(storage, 1, 3);
        for (const int index : {1, 2, 3}) {
            const fs::path copy = pathOf(fmt::format("core.dmp.2.{}", index));
            // Saves made in quick succession could share a time, so the times are spread: copy 1
            // goes back three hours, copy 2 two and copy 3 one. Copy 3 stays the newest, and
            // anything a test writes later is newer still.
            fs::last_write_time(copy, fs::last_write_time(copy) + std::chrono::hours(index - 4));
        }
    }

    /// -1 when no copy loads.
    static int loadedRound() {
        // A new storage for each call, so the answer comes from the disk and not from values still
        // in memory.
        auto storage = PersistentStorage::storageFromSaveFile();
        return storage.loadFromDisk() ? storage.intForKey("round") : -1;
    }

    fs::path pathOf(const std::string& name) const { return device.folder.path() / name; }

    TestPlatform device;
};

TEST_F(SavesTest, KeepsItsTextFormAndScramble) {
    PersistentStorage storage;
    EXPECT_EQ(storage.storeAsString(), "0%$%");
    storage.setInt("pers_vers", 2);
    storage.setString("gone", "soon");
    // Removes "gone", as keys ignore case.
    storage.removeKey("GONE");
    // The checksum adds up the characters of keys and values without the separators: 985 for
    // "pers_vers" and 50 for "2" make 1035.
    EXPECT_EQ(storage.storeAsString(), "1035%$%pers_vers!%#%!2%$%");

    // The sum runs over UTF-16 units, so the emoji counts as its two surrogates.
    EXPECT_EQ(SaveFormat::checksumForString("é😀"), 0xE9U + 0xD83D + 0xDE00);
    // Each character is added to one of the key, which is used in a circle: here d, e, a, b. '1'
    // is 0x31, and 0x31 + 0x64 gives 0x95.
    EXPECT_EQ(SaveFormat::obfuscate("1111", "abcde"), "\u0095\u0096\u0092\u0093");
}

TEST_F(SavesTest, ReadsBackAwkwardValues) {
    // Pieces of the separators, a lone NUL and the code points next to the surrogate range, which
    // come closest to breaking the format without doing so.
    const std::string values[] = {
        "", "100%", "$%", "%#%!", "a!%#", "\r", std::string(1, '\0'), "旅人😀", "\uD7FF\uFFFF\U0010FFFF"};
    auto storage = PersistentStorage::storageFromSaveFile();
    for (const std::string& value : values) {
        storage.setString("$%k" + value + "!", value);
    }
    ASSERT_TRUE(storage.save());

    auto loaded = PersistentStorage::storageFromSaveFile();
    ASSERT_TRUE(loaded.loadFromDisk());
    for (const std::string& value : values) {
        // The default tells a lost key from a value that is really empty.
        EXPECT_EQ(loaded.stringForKey("$%k" + value + "!", "absent"), value);
    }
}

TEST_F(SavesTest, RefusesAPairThatWouldRuinTheSave) {
    // Some of these only do harm once joined to the separator after them: "5%$" followed by "%$%"
    // reads "5%$%$%", which would end the value after the 5.
    const std::pair<const char*, const char*> pairs[] = {{"k", "a\tb"},    {"k", "a\n"},  {"k", "%$%"},
                                                         {"k", "a!%#%!b"}, {"k", "5%$"},  {"a\tb", "v"},
                                                         {"a%$%", "v"},    {"a!%#%", "v"}};
    PersistentStorage storage;
    storage.setString("k", "v");
    for (const auto& [key, value] : pairs) {
        storage.setString(key, value);
        EXPECT_THAT(log.takeErrors(), SizeIs(1)) << key << " = " << value;
    }
    // The first pair is still there after all the refusals: 107 for k and 118 for v make 225.
    EXPECT_EQ(storage.storeAsString(), "225%$%k!%#%!v%$%");
}

TEST_F(SavesTest, RejectsTextWithAWrongChecksum) {
    // With the value 3 the sum is 1036, so 1035 no longer fits and the content is dropped.
    EXPECT_THAT(PersistentStorage::storageFromString("1035%$%pers_vers!%#%!3%$%").allKeys(), SizeIs(0));
    EXPECT_THAT(PersistentStorage::storageFromString("sum%$%").allKeys(), SizeIs(0));
    EXPECT_THAT(
        log.takeErrors(),
        ElementsAre("[PersistentStorage] loadFromRaw - Checksum comparison failed so am clearing content",
                    "[PersistentStorage] loadFromRaw - Failed to parse checksum string: '-1'"));
}

TEST_F(SavesTest, RotatesThroughFiveCopiesAndStartsAgainInEveryLaunch) {
    auto storage = PersistentStorage::storageFromSaveFile();
    int round = 0;
    // The copies in the order they are expected: a launch begins at 1, goes on to 4, then to 0 and
    // round again.
    for (const char index : std::string_view("1234012")) {
        ++round;
        saveRounds(storage, round, round);
        EXPECT_EQ(device.folder.read("rec.dmp"), pathOf(std::string("core.dmp.2.") + index));
    }
    // What the newest copy holds already is not written again, and so pushes no older copy out.
    storage.setInt("round", round);
    EXPECT_TRUE(storage.save());
    EXPECT_FALSE(storage.stateHasChanged());
    EXPECT_EQ(device.folder.read("rec.dmp"), pathOf("core.dmp.2.2"));
    auto nextLaunch = PersistentStorage::storageFromSaveFile();
    saveRounds(nextLaunch, 9, 9);
    // The new launch starts over at copy 1 and does not go on from copy 2; the pointer is what
    // makes round 9 the one to load.
    EXPECT_EQ(device.folder.read("rec.dmp"), pathOf("core.dmp.2.1"));
    EXPECT_EQ(loadedRound(), 9);
}

TEST_F(SavesTest, ReloadsThePreviousOrTheNewStateWhicheverWriteFails) {
    for (const auto fault : {&FaultyFiles::failOnceAfter, &FaultyFiles::cutOffAfter}) {
        // With a fresh launch the save replaces the very copy that the pointer names.
        for (const bool isFreshLaunch : {false, true}) {
            bool hasFailed = true;
            // Each pass lets the fault strike one step later, until the save gets through without
            // meeting it.
            for (int step = 0; hasFailed; ++step) {
                SCOPED_TRACE(step);
                auto storage = PersistentStorage::storageFromSaveFile();
                // Six saves fill copies 1, 2, 3, 4, 0 and 1 again, so the pointer names copy 1.
                // The same launch would go on to copy 2, but a fresh one writes to copy 1.
                saveRounds(storage, 1, 6);
                if (isFreshLaunch) {
                    storage = PersistentStorage::storageFromSaveFile();
                }
                storage.setInt("round", 7);
                (device.files.*fault)(step);
                const bool saved = storage.save();
                hasFailed = device.files.hasFailed();
                device.files.mend();
                log.takeErrors();

                EXPECT_EQ(storage.stateHasChanged(), !saved);
                // After a reported success only 7 will do. After a failure 7 is also accepted,
                // because the copy may have been complete before a later step failed.
                EXPECT_THAT(loadedRound(), testing::AnyOf(7, saved ? 7 : 6));
                EXPECT_THAT(log.takeErrors(), SizeIs(0));
                // Guards the test itself: the first save that gets through must come at step 6 or
                // later, or the fault has not been tried in enough places.
                EXPECT_TRUE(hasFailed || step >= 6);
            }
        }
    }
}

TEST_F(SavesTest, AFullDiskHarmsNoCopyAndIsReportedOnce) {
    auto storage = PersistentStorage::storageFromSaveFile();
    saveRounds(storage, 1, 2);
    storage.setInt("round", 3);
    // Seven attempts are more than there are copies, so if failures moved the rotation on, rounds
    // 1 and 2 would be overwritten.
    for (int attempt = 0; attempt < 7; ++attempt) {
        device.files.cutOffAfter(0);
        EXPECT_FALSE(storage.save());
    }
    device.files.mend();
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("The game was not saved")));
    EXPECT_EQ(loadedRound(), 2);
    // What the cut-off writes left behind is no copy.
    EXPECT_EQ(SaveLocationPersistentData().GetSaveFileCount(), 2);

    EXPECT_TRUE(storage.save());
    // The failed attempts used up no place in the rotation: copy 3 comes right after copy 2.
    EXPECT_EQ(device.folder.read("rec.dmp"), pathOf("core.dmp.2.3"));
}

TEST_F(SavesTest, DoesNotWriteAStateThatCouldNeverBeLoaded) {
    auto storage = PersistentStorage::storageFromSaveFile();
    saveRounds(storage, 1, 1);
    // 33,000 times 0xFFFF is 2,162,655,000, just above 2,147,483,647, the largest signed 32-bit
    // number, so the checksum grows too large.
    storage.setString("essay", text::join(std::vector<std::string>(33'000, "\uFFFF"), ""));
    EXPECT_FALSE(storage.save());
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
    EXPECT_EQ(loadedRound(), 1);
}

TEST_F(SavesTest, WritesOnceMoreWhenACopyDoesNotReadBack) {
    struct Forgetful : SaveLocationNull {
        // Claims success and counts the call, but keeps nothing to read back.
        bool SaveData(std::string_view) override { return ++writes > 0; }
        int writes = 0;
    };
    auto location = std::make_unique<Forgetful>();
    // Taken before the move; it stays valid because only the pointer moves, while the object lives
    // on inside the storage.
    const int& writes = location->writes;
    PersistentStorage storage(std::move(location));
    storage.save();
    EXPECT_EQ(writes, 2);
}

TEST_F(SavesTest, ASaveInTheBackgroundHoldsOnceFinishedAndAFailedOneIsWrittenAgain) {
    {
        auto storage = PersistentStorage::storageFromSaveFile();
        storage.setInt("round", 1);
        ASSERT_TRUE(storage.saveInBackground());
        EXPECT_FALSE(storage.stateHasChanged());
        EXPECT_EQ(storage.finishBackgroundSave(), true);
        // The result is handed out once; finishBackgroundSave() has already taken it.
        EXPECT_EQ(storage.collectBackgroundSave(), std::nullopt);
        EXPECT_EQ(loadedRound(), 1);
        // False here means that there was nothing new to write.
        EXPECT_FALSE(storage.saveInBackground());

        storage.setInt("round", 2);
        device.files.cutOffAfter(0);
        ASSERT_TRUE(storage.saveInBackground());
        EXPECT_EQ(storage.finishBackgroundSave(), false);
        // The state counted as saved once the write began, so a failure has to mark it as changed
        // again, or the next save would skip it.
        EXPECT_TRUE(storage.stateHasChanged());
        device.files.mend();
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("The game was not saved")));
        EXPECT_EQ(loadedRound(), 1);

        // The same bytes as the failed write's, and the store goes before the write has been collected.
        ASSERT_TRUE(storage.saveInBackground());
    }
    // Leaving the block must have waited for the write, as the copy is read straight away.
    EXPECT_EQ(loadedRound(), 2);
}

TEST_F(SavesTest, WhatChangesWhileACopyIsBeingWrittenGoesWithTheNext) {
    struct Slow : SaveLocationNull {
        bool SaveData(std::string_view data) override {
            // Holds the writing thread until the test lets go, so the changes below surely fall
            // within the write.
            proceed.wait();
            written.emplace_back(data);
            return true;
        }
        // Gives back what was written last, so the check passes and no second attempt spoils the
        // count of writes.
        std::string ReadBack() override { return written.back(); }
        std::shared_future<void> proceed;
        std::vector<std::string> written;
    };
    std::promise<void> release;
    auto location = std::make_unique<Slow>();
    location->proceed = release.get_future().share();
    const std::vector<std::string>& written = location->written;
    PersistentStorage storage(std::move(location));

    storage.setInt("round", 1);
    ASSERT_TRUE(storage.saveInBackground());
    storage.setInt("round", 2);
    // A save asked for during another is refused, not queued; the caller has to ask again.
    EXPECT_FALSE(storage.saveInBackground());
    EXPECT_TRUE(storage.isSavingInBackground());
    EXPECT_EQ(storage.collectBackgroundSave(), std::nullopt);
    release.set_value();
    EXPECT_EQ(storage.finishBackgroundSave(), true);
    // The write took the state as it was at its start, so round 2 is still unsaved.
    EXPECT_TRUE(storage.stateHasChanged());

    // The promise has been kept for good, so this write does not wait.
    ASSERT_TRUE(storage.saveInBackground());
    storage.waitForBackgroundSave();
    ASSERT_THAT(written, SizeIs(2));
    PersistentStorage copy;
    ASSERT_TRUE(copy.fillPrefMapAndVerify(written[1]));
    EXPECT_EQ(copy.intForKey("round"), 2);
}

TEST_F(SavesTest, SetsDamagedCopiesAsideAndLoadsTheNewestGoodOne) {
    saveThreeCopies();
    const std::string good = device.folder.read("core.dmp.2.3");
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1;
    // The contents are written first and the file is then set to the given size, which cuts it
    // short or fills it up with zeros.
    const std::pair<std::string, std::size_t> damages[] = {{"", 0},
                                                           {good, 1},
                                                           {good, good.size() / 2},
                                                           {good, good.size() - 1},
                                                           {flipped, good.size()},
                                                           {"\xFF\xFE\xFD", 3},
                                                           {good, 4 << 20},
                                                           {good, 100 << 20}};
    for (const auto& [contents, size] : damages) {
        SCOPED_TRACE(size);
        // Has to be written anew in each pass, because loading renames a damaged copy.
        device.folder.write("core.dmp.2.3", contents);
        fs::resize_file(pathOf("core.dmp.2.3"), size);
        // Zeros after the last pair form no pair, so that copy is still good.
        EXPECT_EQ(loadedRound(), size == 4 << 20 ? 3 : 2);
        log.takeErrors();
    }
    EXPECT_TRUE(fs::exists(pathOf("core.dmp.2.3.corrupt")));

    device.folder.write("core.dmp.2.2", "");
    device.folder.write("core.dmp.2.1", "");
    EXPECT_EQ(loadedRound(), -1);
}

TEST_F(SavesTest, SavingAsTheOnlyCopyLeavesNoOlderStateInAnyFile) {
    saveThreeCopies();
    // Older state may also sit in a copy set aside or in an unfinished write, so these have to go
    // as well, while a foreign file stays.
    device.folder.write("core.dmp.2.4.corrupt", "round 0");
    device.folder.write("saving.tmp", "round 0");
    device.folder.write("notes.txt", "mine");
    auto storage = PersistentStorage::storageFromSaveFile();
    ASSERT_TRUE(storage.loadFromDisk());
    storage.deleteAll();
    storage.setString("fresh", "start");

    ASSERT_TRUE(storage.saveAsOnlyCopy());

    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(device.folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.find("core.dmp") != std::string::npos || name == "saving.tmp") {
            left.push_back(name);
        }
    }
    EXPECT_THAT(left, ElementsAre("core.dmp.2.1"));
    // 0 is what a missing number reads as, so the copy does load but holds no round.
    EXPECT_EQ(loadedRound(), 0);
    EXPECT_EQ(device.folder.read("notes.txt"), "mine");
}

TEST_F(SavesTest, ReachesTheOlderCopiesWhenADamagedOneCannotBeRenamed) {
    saveThreeCopies();
    device.folder.write("core.dmp.2.3", "damaged");
    device.folder.write("core.dmp.2.2", "damaged");
    // Renames fail as well under this fault, so the damaged copies keep their names and loading
    // has to step past them.
    device.files.cutOffAfter(0);
    EXPECT_EQ(loadedRound(), 1);
    log.takeErrors();
}

TEST_F(SavesTest, FollowsThePointerOnlyToAWholeCopy) {
    saveThreeCopies();
    device.folder.write("notes.c", "mine");
    device.folder.write("core.dmp.2.4.corrupt", "damaged");
    // Only the file name of the pointer counts, so a data folder that has moved does no harm, and
    // an older copy that is named wins over the newest. In the other rows nothing usable is named,
    // and the newest copy is loaded.
    const std::pair<std::string, int> pointers[] = {{"/moved/from/here/core.dmp.2.1", 1},
                                                    {"", 3},
                                                    {"/data/", 3},
                                                    {"/data/c", 3},
                                                    {"1", 3},
                                                    {"notes.c", 3},
                                                    {"core.dmp.2.0", 3},
                                                    {"core.dmp.2.4.corrupt", 3},
                                                    {std::string(1 << 20, 'x'), 3}};
    for (const auto& [pointer, round] : pointers) {
        device.folder.write("rec.dmp", pointer);
        EXPECT_EQ(loadedRound(), round) << pointer.substr(0, 40);
    }
    EXPECT_EQ(device.folder.read("notes.c"), "mine");
}

TEST_F(SavesTest, DumpsTheFilesForSupport) {
    device.folder.write("core.dmp.2.0.corrupt", "abcd");
    device.folder.write("core.dmp.2.1", "");
    auto dumps = PersistentStorage::storageFromSaveFile().DumpAllSaveFiles();
    ASSERT_THAT(dumps, SizeIs(2));
    // An empty file still appears in the dump, with its reason in place of contents.
    EXPECT_EQ(dumps[1].ReadError, "Zero length file");
    dumps[0].Base64EncodeData();
    // Four bytes fill one group of three and leave one over, which is why the text ends in two
    // padding signs.
    EXPECT_EQ(dumps[0].Data, "YWJjZA==");
    dumps[0].Base64DecodeData();
    EXPECT_EQ(dumps[0].Data, "abcd");
}

TEST(SaveFolderTest, TakesNoOtherFileForACopyWhenTheFolderIsNamedLikeOne) {
    const TemporaryFolder root;
    root.write("core.dmp/notes", "mine");
    // Started by hand without the fixture, because here the data folder itself must carry the
    // copies' name. Matching against the whole path would take `notes` for a copy and rename it.
    const platform::Platform running({.dataFolder = root.path() / "core.dmp"});
    EXPECT_FALSE(PersistentStorage::storageFromSaveFile().loadFromDisk());
    EXPECT_EQ(root.read("core.dmp/notes"), "mine");
}

} // namespace
