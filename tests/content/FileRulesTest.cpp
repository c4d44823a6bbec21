/*
 * Lays a small folder over the game and checks that everyFileIsReached reports just the files that
 * nothing else names.
 */
#include "content/FileRules.h"

#include "devtools/DevtoolsTypes.h"
#include "support/ComponentTest.h"

using testing::UnorderedElementsAre;

namespace {

class FileRules : public ComponentTest {
protected:
    FileRules() { registerDevtoolsTypes(); }
};

TEST_F(FileRules, NameEachFileThatOnlyItselfOrACommentNames) {
    const char* picture = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"/>)";
    for (const char* path :
         {"Art/Odd/used.svg", "Art/Odd/step_2.svg", "Art/Odd/late.svg", "Art/Odd/stray.svg"}) {
        content.write(path, picture);
    }
    content.write("Templates/Odd.xml", "<Object/>");
    // "step_1..3" stands for step_1, step_2 and step_3, and "0.5:" is cut off before "late" is
    // looked up. "stray" occurs only in a comment, and the panel's own path does not count for it.
    content.write("UI/Odd.xml", R"(<!-- Art/Odd/stray is drawn elsewhere. -->
        <Object><PanelMover resourcePath="UI/Odd"/>
          <Image art="Art/Odd/used"/>
          <Animator frames="Art/Odd/step_1..3" keys="0:Art/Odd/used 0.5:Art/Odd/late"/>
          <Object template="@Templates/Odd"/>
        </Object>)");

    everyFileIsReached(content.path());

    EXPECT_THAT(logs.takeErrors(), UnorderedElementsAre("Art/Odd/stray.svg: nothing in the game names it",
                                                        "UI/Odd.xml: nothing in the game names it"));
}

} // namespace
