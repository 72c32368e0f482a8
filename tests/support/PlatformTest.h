#pragma once

#include <functional>
#include <memory>
#include <set>
#include <source_location>

#include <gmock/gmock.h>

#include "platform/core/Missing.h"
#include "platform/display/Stage.h"
#include "tests/support/Devices.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Recording.h"
#include "tests/support/ScriptedWeb.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/ScreenReader.h"

namespace fennimar {

class AssetStore;

/// A device with an empty stage, on which time passes only when the test lets it. `ApplicationTest` adds the game.
///
///     TEST_F(PlatformTest, TheButtonSendsTheReport) {
///         site.answer("report.php", "success=1");
///         stage().addChild(make<ReportForm>());
///         tap("Send");
///         EXPECT_TRUE(sees("Thank you"));
///     }
///
/// Phones and tablets have the sandbox social network and store: `as<SandboxStore>(&store())`.
///
/// A step that cannot be done ends the test and lists what was on screen. The test also fails when a picture, string,
/// font or sound was missing, and when an object outlives it.
class PlatformTest : public testing::Test {
protected:
    using Where = std::source_location;

    static constexpr double USUAL_WAIT = 30;

    explicit PlatformTest(const DeviceProfile& device = DESKTOP);
    ~PlatformTest() override;
    void TearDown() override;

    /// Ends everything that runs and brings the device up afresh. Its files, the time and the web's script stay.
    void powerOn(const DeviceProfile& device);
    /// Runs `handIn` now and after each `powerOn`: the place to make further services, such as a server in this
    /// process.
    void atPowerOn(std::function<void()> handIn);
    /// The baked fonts and pictures, for a test that does not start the application.
    Ref<AssetStore> loadAssets();
    void loadAssetsInto(AssetStore& assets);

    /// Runs frames without drawing them, so it takes next to no real time.
    void wait(double seconds) { pilot.wait(seconds); }
    void nextFrame() { runFrame(frameTime); }
    void waitFor(std::string_view wanted, double seconds = USUAL_WAIT, Where where = Where::current());
    void waitUntilGone(std::string_view wanted, double seconds = USUAL_WAIT, Where where = Where::current());
    void waitUntil(const std::function<bool()>& condition, double seconds = USUAL_WAIT, Where where = Where::current());
    /// Fails naming what was awaited.
    void waitUntil(std::string_view awaited, const std::function<bool()>& condition, double seconds = USUAL_WAIT,
                   Where where = Where::current());

    /// A text, whole words of one, or a picture's name: see `ScreenReader::find`.
    static testing::AssertionResult sees(std::string_view wanted);
    /// For closer questions: `screen().texts()`, `screen(*row).find("Join")`, `screen().tree()`.
    static ScreenReader screen() { return {}; }
    static ScreenReader screen(const DisplayObject& within) { return ScreenReader(within); }
    /// Where it shows, in stage coordinates.
    Rect boundsOf(std::string_view wanted, Where where = Where::current());
    /// The objects of a class that can be seen, from the bottom up, and the topmost of them or null.
    template <class T>
    static std::vector<T*> allShown() {
        return ScreenReader().all<T>();
    }
    template <class T>
    static T* shown() {
        return ScreenReader().topmost<T>();
    }

    /// Each lands on whatever is on top there. `pilot` has the rarer gestures: press, moveTo, release, flick.
    void tap(std::string_view wanted, Where where = Where::current());
    void tap(DisplayObject& object);
    void tap(Point onStage) { pilot.tap(onStage); }
    void drag(Point from, Point to) { pilot.drag(from, to); }
    /// The point at those fractions of the stage's width and height.
    static Point at(double across, double down) { return Pilot::at(across, down); }
    void type(std::string_view text, Where where = Where::current());
    /// "enter", "backspace", "shift+left", "ctrl+a", "back".
    void key(std::string_view name, Where where = Where::current());

    void background() { pilot.background(); }
    void foreground() { pilot.foreground(); }
    void link(std::string_view url) { pilot.link(url); }

    /// Both draw with a real OpenGL context.
    static Bitmap capture();
    static void shot(const std::filesystem::path& file);

    /// The names reported missing so far, which then no longer fail the test.
    std::set<std::string> takeMissing() { return std::exchange(_missing, {}); }

private:
    void runFrame(double seconds);
    void attempt(const Where& where, const std::function<void()>& step);

    std::size_t _objectsBefore;
    MissingSink _earlierSink;
    std::set<std::string> _missing;
    std::vector<std::function<void()>> _handIns;
    std::shared_ptr<ManualTime> _time = std::make_shared<ManualTime>();
    std::shared_ptr<ScriptedWeb> _site = std::make_shared<ScriptedWeb>();

protected:
    ManualTime& manualTime = *_time;
    /// A test that plays for hours may take longer steps.
    double frameTime = 1.0 / 60;
    TemporaryFolder home;
    ScriptedWeb& site = *_site;
    Recording recorded;
    Pilot pilot{[this](double seconds) { runFrame(std::min(seconds, frameTime)); }};
};

} // namespace fennimar
