/*
 * Checks the components that work on a label's text: one reveals it letter by letter, one fits its
 * size, one writes a slider's value and one copies it to a shadow. Tests spawn them beside a
 * Label, where "." names the object itself and ".." its parent, then let time or frames pass and
 * read the label back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundBooter.h"
#include "presentation/text/AutoTypeWriter.h"
#include "support/GameStateTest.h"
#include "ui_framework/PLSR.h"

namespace {

class TextEffects : public GameStateTest {};

TEST_F(TextEffects, TheTypewriterRevealsLettersNotTagsAndTicksOnlyWithSoundOn) {
    spawnTemplate("Templates/Services/Sound").get<SoundBooter>()->bootstrap([] {});
    engine::Object& object = spawn(R"(<Object><Label/><AudioSource/>
        <AutoTypeWriter ticksPerType="." ticksClips="Templates/Sound/TypeTicks"/></Object>)");
    auto& writer = *object.get<AutoTypeWriter>();
    auto& label = *object.get<engine::Label>();

    writer.TypeWrite("<color=#FF0000>0123456789</color>0123456789");
    EXPECT_EQ(label.visibleCharacters(), 0);
    // About 0.05 seconds go to each letter, so ten are out, and the extra 0.02 keeps the check off
    // the edge. Counting the colour tag as letters would leave fewer digits visible.
    stepSeconds(0.52);
    EXPECT_EQ(label.visibleCharacters(), 10);
    EXPECT_TRUE(writer.isWriting());
    EXPECT_TRUE(object.get<engine::AudioSource>()->isPlaying());

    writer.FinishTyping();
    EXPECT_EQ(label.visibleCharacters(), 20);
    EXPECT_FALSE(writer.isWriting());

    // Switched off before typing starts, so the letters come without ticks.
    SoundController::toggleSound();
    writer.TypeWrite("0123456789");
    stepSeconds(0.4);
    EXPECT_FALSE(object.get<engine::AudioSource>()->isPlaying());
}

TEST_F(TextEffects, ALabelIsFittedToEachNewTextAndThenHeld) {
    engine::Object& object =
        spawn(R"(<Object><Rect size="300 80"/><Label size="60" minSize="10" wrap="false"/>
        <LocalizedTextContainer autoSizeOptScript="."/><TextAutoSizeOptimizer myTMP="."/></Object>)");
    auto& label = *object.get<engine::Label>();

    object.get<LocalizedTextContainer>()->showText("Far too long a text for this box");
    stepFrames(1);
    const float shrunk = label.size();
    EXPECT_LT(shrunk, 30);
    // Automatic sizing is off again after the fit, so the size found is held until the next text.
    EXPECT_FALSE(label.isAutoSized());

    object.get<LocalizedTextContainer>()->showText("Go");
    stepFrames(1);
    // The short text has to be fitted from the full size of 60, not from the size the long one
    // shrank to.
    EXPECT_GT(label.size(), 50);
}

TEST_F(TextEffects, ASlidersReadOutHasWordsForBothEndsAndAShadow) {
    engine::Object& object = spawn(R"(<Object><Rect/><Label/>
        <Slider min="0" max="99" onChange="UpdateText"/>
        <SliderToTextMesh textField="." slider="." prefix="Age " defaultValue="true" defaultText="?"
                          suffixWhenFull="+" punchText="true"/>
        <Object name="Shadow"><Label/><MirrorTextForShadows sourceText=".."/></Object></Object>)");
    auto& label = *object.get<engine::Label>();
    EXPECT_EQ(label.text(), "?");

    // The message moves the slider, whose change calls UpdateText, and that replaces the default
    // "?" with prefix and value.
    PLSR::Send("IncrementAgeSlider", {nullptr, nullptr, std::vector{12}});
    EXPECT_EQ(label.text(), "Age 12");

    object.get<engine::Slider>()->setValue(99);
    stepFrames(1);
    // At the maximum the suffix is added and the prefix dropped, so it reads "99+" and not "Age
    // 99+". The shadow is read after a frame, once it has copied its parent.
    EXPECT_EQ(object.findChild("Shadow")->get<engine::Label>()->text(), "99+");
}

} // namespace
