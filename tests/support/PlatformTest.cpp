/*
 * Builds a simulated device for a test, drives it frame by frame and looks for leftovers at the
 * end. powerOn() clears the services and makes them anew around the fixture's own clock, web
 * script and folder. Gestures and waits go to the pilot, whose callback comes back to runFrame();
 * steps that take the caller's place pass through attempt(), which reports a failure there. The
 * destructor expects no missing names, and as many live objects as before the device came up.
 */
#include "tests/support/PlatformTest.h"

#include "platform/display/AssetStore.h"
#include "platform/display/PictureDecoder.h"
#include "platform/net/Web.h"
#include "platform/runtime/Frames.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/storage/Storage.h"
#include "platform/services/SandboxSocialNetwork.h"
#include "platform/services/SandboxStore.h"
#include "shell/DisplayScale.h"
#include "tests/support/TestGraphics.h"

namespace fennimar {

namespace {

// Stage size and asset scale both come from here, so pictures match the stage that powerOn() made.
DisplayScale scaleOf(const DeviceProfile& device) {
    return DisplayScale::forScreen(device.screenWidth, device.screenHeight, device.dpi);
}

} // namespace

PlatformTest::PlatformTest(const DeviceProfile& device) {
    Instances::clear();
    // Counted after the clearing, so that objects left in the services by earlier code do not
    // raise the baseline. The sink is set before powerOn(), so names missed while the device comes
    // up are noted too.
    _objectsBefore = Object::liveCount();
    _earlierSink = setMissingSink([this](std::string_view, std::string_view name) { _missing.emplace(name); });
    powerOn(device);
}

// The services go first, or the objects they hold would count as leaks. The sink captures this
// fixture, so the earlier one must be back before the members are destroyed.
PlatformTest::~PlatformTest() {
    Instances::clear();
    setMissingSink(_earlierSink);
    EXPECT_THAT(_missing, testing::IsEmpty()) << "These pictures, strings, fonts or sounds are missing.";
    EXPECT_EQ(Object::liveCount(), _objectsBefore) << "Objects outlive the application: a ring of Refs, or a static.";
}

// Here the members of a derived fixture, which listeners may use, are still alive.
void PlatformTest::TearDown() {
    Instances::clear();
}

void PlatformTest::powerOn(const DeviceProfile& device) {
    const DeviceProfile profile = device; // It may be the runtime's own, which is about to go.
    Instances::clear();
    make<Timers>(_time);
    recorded.makeServices(profile);
    make<Storage>(Storage::Folders{home.path(), home.path()});
    make<Web>(_site);
    PictureDecoder::Instance().setWaitsForWorkers(true);

    const DisplayScale scale = scaleOf(profile);
    stage().resize({scale.stageWidth, scale.stageHeight}, {1.0 * profile.screenWidth, 1.0 * profile.screenHeight});
    stage().setCapturer([](Stage&) { return capture(); });
    // A desktop device gets neither of these services.
    if (profile.isHandheld()) {
        make<SandboxSocialNetwork>();
        make<SandboxStore>(profile.platform);
    }
    // Hand-ins run last because they may use the services made above, as OnlineTest's does with
    // timers().
    for (const auto& handIn : _handIns) handIn();
}

void PlatformTest::atPowerOn(std::function<void()> handIn) {
    // emplace_back returns the stored function, which the last parentheses call at once. It is
    // called again on later power-ons, so whatever it captures by reference must still be alive
    // then.
    _handIns.emplace_back(std::move(handIn))();
}

Ref<AssetStore> PlatformTest::loadAssets() {
    auto assets = make<AssetStore>(runtime().applicationFile(""), scaleOf(runtime().device()).asf);
    loadAssetsInto(*assets);
    return assets;
}

void PlatformTest::loadAssetsInto(AssetStore& assets) {
    const int scaleFactor = scaleOf(runtime().device()).scaleFactor;
    const auto pictures = runtime().applicationFile(fmt::format("assets/gfx/{}x", scaleFactor));
    // Only folders below the scale's own are queued: with a scale factor of 2, those under
    // assets/gfx/2x.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pictures)) {
        if (entry.is_directory()) assets.enqueue(entry.path());
    }
    assets.setUseMipMaps(true);
    assets.enqueue("assets/font_yolt");

    bool isLoaded = false;
    // The callback writes to a local variable, so this method has to wait for the end of loading
    // before it returns.
    assets.loadQueue([&](double done) { isLoaded = done == 1; });
    waitUntil([&] { return isLoaded; });
}

void PlatformTest::runFrame(double seconds) {
    // The clock moves before the step, so code run in the frame already reads the new time. The
    // pilot's callback caps a step at frameTime: asked for 1 s, it runs one frame of 1/60 s by
    // default.
    _time->advance(seconds);
    frames().step(seconds);
}

// Do not nest calls to this: the exception thrown at the end is itself a runtime_error, so an
// outer attempt() would report the same failure again.
void PlatformTest::attempt(const Where& where, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        const int line = static_cast<int>(where.line());
        ADD_FAILURE_AT(where.file_name(), line) << error.what() << "\n" << screen().summary();
        // GoogleTest takes this to end the test with a failure that has been reported already.
        throw testing::AssertionException(
            {testing::TestPartResult::kFatalFailure, where.file_name(), line, error.what()});
    }
}

void PlatformTest::waitFor(std::string_view wanted, double seconds, Where where) {
    attempt(where, [&] { pilot.waitFor(wanted, seconds); });
}

void PlatformTest::waitUntilGone(std::string_view wanted, double seconds, Where where) {
    waitUntil([&] { return !screen().find(wanted); }, seconds, where);
}

void PlatformTest::waitUntil(const std::function<bool()>& condition, double seconds, Where where) {
    waitUntil("the test's condition", condition, seconds, where);
}

void PlatformTest::waitUntil(std::string_view awaited, const std::function<bool()>& condition, double seconds,
                             Where where) {
    // Throwing inside the step lets attempt() add the screen's summary and the caller's place to
    // the message.
    attempt(where, [&] {
        if (!pilot.waitUntil(condition, seconds))
            throw std::runtime_error(fmt::format("Waited {} s in vain for {}.", seconds, awaited));
    });
}

testing::AssertionResult PlatformTest::sees(std::string_view wanted) {
    // One reader serves both the search and the summary, so the message describes the very screen
    // that was searched.
    const ScreenReader reader;
    return testing::AssertionResult(reader.find(wanted).has_value()) << reader.summary();
}

Rect PlatformTest::boundsOf(std::string_view wanted, Where where) {
    // With no time to wait, a text that is not there ends the test here, before the result of
    // find() is dereferenced.
    waitFor(wanted, 0, where);
    return screen().find(wanted)->bounds;
}

void PlatformTest::tap(std::string_view wanted, Where where) {
    attempt(where, [&] { pilot.tap(wanted); });
}

void PlatformTest::tap(DisplayObject& object) {
    // The bounds are read after the stage is prepared, since the tap goes to a point, their
    // centre, and not to the object itself.
    stage().prepareToDraw();
    pilot.tap(object.stageBounds().centre());
}

void PlatformTest::type(std::string_view text, Where where) {
    attempt(where, [&] { pilot.type(text); });
}

void PlatformTest::key(std::string_view name, Where where) {
    attempt(where, [&] { pilot.key(name); });
}

Bitmap PlatformTest::capture() {
    // The graphics are shared, while the stage may be a new one since the last capture, so the
    // renderer is attached each time.
    TestGraphics::shared().renderer.attach(stage());
    return stage().capture();
}

void PlatformTest::shot(const std::filesystem::path& file) {
    Pilot::shot(file);
}

} // namespace fennimar
