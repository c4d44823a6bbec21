// Every input that once broke a reader, and the hand-made seeds of its fuzzer, run through the reader as the
// fuzzer runs them.
#include "fuzz/targets/Targets.h"
#include "support/SourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class FuzzTargets : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzTargets, ReadEveryInputThatOnceBrokeThemAndTheirSeedsSafely) {
    int inputs = 0;
    for (const std::string_view kind : {"regressions", "seeds"}) {
        const std::filesystem::path folder =
            std::filesystem::path(sourcePath("tests/fuzz")) / kind / std::string(GetParam().name);
        if (!std::filesystem::exists(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string input{std::istreambuf_iterator<char>(file), {}};
            SCOPED_TRACE(entry.path().string());
            try {
                GetParam().run(input);
            } catch (const fuzz::Broken& broken) {
                ADD_FAILURE() << broken.what();
            }
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "each fuzzer has seeds of its own";
}

// The build makes a fuzzer, and `./dev fuzz` runs one, for each name of this list.
TEST(FuzzTargetList, NamesEveryReaderOnceAndNothingElse) {
    std::ifstream list(sourcePath("tests/fuzz/readers"));
    std::vector<std::string> listed;
    for (std::string name; std::getline(list, name);) {
        listed.push_back(name);
    }
    std::vector<std::string> readers(fuzz::targets.size());
    std::ranges::transform(fuzz::targets, readers.begin(),
                           [](const fuzz::Target& target) { return std::string(target.name); });
    EXPECT_EQ(listed, readers);
}

std::vector<std::string> inputsOf(std::string_view reader) {
    std::vector<std::string> inputs;
    for (const std::string_view kind : {"regressions", "seeds"}) {
        const std::filesystem::path folder =
            std::filesystem::path(sourcePath("tests/fuzz")) / kind / std::string(reader);
        if (!std::filesystem::exists(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    return inputs;
}

// The fuzzer reuses what it has loaded from one input to the next, so an input must leave nothing behind
// that changes what the game makes of the next one.
TEST(BackendRepliesFuzzer, LeavesTheGameAfterEachInputAsIfThatInputHadBeenTheFirst) {
    const std::vector<std::string> inputs = inputsOf("backend");
    ASSERT_GE(inputs.size(), 2);
    std::vector<std::string> alone;
    for (const std::string& input : inputs) {
        alone.push_back(fuzz::backendRepliesHolding(input));
    }
    // Else the comparison below could not tell one input's leftovers from another's.
    ASSERT_NE(std::ranges::count(alone, alone.front()), std::ssize(alone));

    for (std::size_t first = 0; first < inputs.size(); ++first) {
        for (std::size_t second = 0; second < inputs.size(); ++second) {
            fuzz::backendRepliesHolding(inputs[first]);
            EXPECT_EQ(fuzz::backendRepliesHolding(inputs[second]), alone[second])
                << "input " << second << " read after input " << first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTargets, testing::ValuesIn(fuzz::targets),
                         [](const testing::TestParamInfo<fuzz::Target>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
