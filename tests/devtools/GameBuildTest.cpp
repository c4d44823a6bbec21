#include "devtools/DevtoolsTypes.h"
#include "support/SourceFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// Content that only the development build loads: its own folder, and the scene that it adds.
bool isDevelopmentContent(const fs::path& relative) {
    return *relative.begin() == "Development" || relative == fs::path("Scenes") / "Development.xml";
}

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

} // namespace

// The game's content reaches the tools neither by a component nor through a template or a scene of theirs.
TEST(GameBuild, LoadsNoContentThatNamesADeveloperTool) {
    const std::vector<std::string_view> names = devtoolsTypeNames();
    const std::set<std::string, std::less<>> tools(names.begin(), names.end());
    ASSERT_TRUE(tools.contains("CLI"));
    const std::regex element("<([A-Za-z_][A-Za-z0-9_]*)");
    const std::regex toolPath(R"re((template=|@)"?Development/|scenesToBoot="[^"]*\bDevelopment\b)re");

    const fs::path content = sourcePath("content");
    int checked = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(content)) {
        const fs::path relative = fs::relative(file.path(), content);
        if (file.path().extension() != ".xml" || isDevelopmentContent(relative)) {
            continue;
        }
        const std::string text = contentsOf(file.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), element);
             match != std::sregex_iterator(); ++match) {
            EXPECT_FALSE(tools.contains((*match)[1].str())) << relative << " names " << (*match)[1];
        }
        EXPECT_FALSE(std::regex_search(text, toolPath)) << relative << " leads to the developer tools";
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// The tools' own content does name them, so the check above would see a stray one.
TEST(GameBuild, KeepsTheToolsInTheirOwnContent) {
    EXPECT_THAT(contentsOf(sourcePath("content/Development/Console.xml")), testing::HasSubstr("<CLI "));
    EXPECT_THAT(contentsOf(sourcePath("content/Scenes/Development.xml")),
                testing::HasSubstr("template=\"Development/Tools\""));
}
