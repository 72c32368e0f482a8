/*
 * Starts the whole application on simulated devices and checks what the shell provides: the
 * layout, launch arguments, opening of addresses, screenshots, masking of words and sounds. The
 * site and the device are simulated, so a test can hold back a download or read which sounds,
 * vibrations and addresses were asked for.
 */
#include "platform/display/Bitmap.h"
#include "platform/runtime/Runtime.h"
#include "shell/Config.h"
#include "shell/DeviceUtil.h"
#include "shell/Kernel.h"
#include "shell/SoundManager.h"
#include "shell/text/CipherUtil.h"
#include "shell/text/ProfanityUtil.h"
#include "tests/support/ApplicationTest.h"

namespace fennimar {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartUp : public ApplicationTest {
protected:
    StartUp() : ApplicationTest(PHONE) {}
};

TEST_F(StartUp, LaysTheBandsOutInStageUnits) {
    start();
    // The bands fill the stage without a gap: 48 + 224 + 48 = 320.
    EXPECT_EQ(Kernel::stageArea(), (Rect{0, 0, 569, 320}));
    EXPECT_EQ(Kernel::headerBar, (Rect{0, 0, 569, 48}));
    EXPECT_EQ(Kernel::contentArea, (Rect{0, 48, 569, 224}));
    EXPECT_EQ(Kernel::bottomBar, (Rect{0, 272, 569, 48}));
    EXPECT_EQ(Kernel::referenceScreenWidth, 426.875);
    EXPECT_TRUE(runtime().keepsAwake());
}

TEST_F(StartUp, TellsThePlatformsApart) {
    for (const auto& [device, platform] :
         {std::pair{PHONE, "platform_Android"}, {TABLET, "platform_iOS"}, {DESKTOP, "platform_Desktop"}}) {
        powerOn(device);
        start();
        EXPECT_EQ(DeviceUtil::Instance().platform(), platform);
    }
}

TEST_F(StartUp, EachLaunchReplacesTheArgumentsAndThenCallsBack) {
    start("fz://?luckycode=A");
    EXPECT_EQ(Kernel::Instance().invokeArgs().text("luckycode"), "A");

    std::vector<std::string> launches;
    // Set only after the start, so the arguments of the first link do not appear in the list.
    Kernel::Instance().setInvokeCallback([&] { launches.push_back(Kernel::Instance().invokeArgs().encode()); });
    link("fz://?bonuscard=7");
    // A link that cannot be read still calls back and clears the arguments, instead of leaving
    // those of the link before.
    link("nonsense");
    EXPECT_THAT(launches, ElementsAre("bonuscard=7", ""));
}

TEST_F(StartUp, TheBackKeyDoesNotLeaveAndOnlyWebPagesOpen) {
    start();
    key("back");
    EXPECT_FALSE(runtime().isExiting());

    Kernel::launchURL("file:///etc/passwd");
    Kernel::launchURL("https://web.test/news");
    EXPECT_THAT(recorded.openedAddresses, ElementsAre("https://web.test/news"));
}

TEST_F(StartUp, AScreenshotIsShrunkToTheLargestTexture) {
    // The width of 2560 is cut to 2048, a factor of 0.8, and the height follows from 1600 to 1280.
    powerOn({Platform::ANDROID, 2560, 1600, 300});
    start();
    EXPECT_EQ(Kernel::Instance().takeScreenshot().value().size(), (Size{2048, 1280}));
}

TEST_F(StartUp, WordsAreMaskedOnceTheListHasArrived) {
    // Holding the reply back lets the client start without the list; until it arrives, text passes
    // unchanged, spaces included.
    site.hold("banned_words.list?time=");
    start();
    EXPECT_EQ(ProfanityUtil::makeStringSafe(" Bad  word"), " Bad  word");

    // It begins as the key does, so that the scrambled list begins with NUL bytes.
    const std::string list = "ffee\r\n(broken\r\nbad\r\ncr[ae]p\r\n";
    ASSERT_TRUE(site.release("banned_words.list", {.body = CipherUtil::xorCipher(Config::XOR_KEY, list)}));
    // The reply takes effect only with the next frame.
    nextFrame();
    // Once the list is there, case is ignored, double spaces shrink to one and the ends are
    // trimmed.
    EXPECT_EQ(ProfanityUtil::makeStringSafe(" Bad  word\n"), "*** word");
    // Entries are patterns and also match inside words. The number of stars is the length of the
    // entry, so "crap" gets seven for "cr[ae]p". The broken pattern is skipped without losing
    // those after it.
    EXPECT_EQ(ProfanityUtil::makeStringSafe("coffee abadb crap (broken"), "co**** a***b ******* (broken");
}

TEST_F(StartUp, ABeepVibratesOnlyWhileBothSoundAndVibrationAreOn) {
    start();
    SoundManager& sounds = SoundManager::Instance();
    sounds.registerSound("beep", "assets/sfx_yolt/beep.mp3", true);

    // Neither a sound while the sound is off nor a name that was not registered may be recorded.
    sounds.setSoundEnabled(false);
    sounds.playSound("beep");
    sounds.setSoundEnabled(true);
    sounds.playSound("unknown");
    EXPECT_THAT(recorded.sounds, IsEmpty());

    sounds.playSound("beep");
    sounds.setVibrateEnabled(false);
    sounds.playSound("beep");
    // Both beeps are heard, but only the first vibrates, for vibration is switched off between
    // them.
    EXPECT_THAT(recorded.sounds, ElementsAre("beep", "beep"));
    EXPECT_THAT(recorded.vibrations, ElementsAre(0.4));
}

} // namespace

} // namespace fennimar
