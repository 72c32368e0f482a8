/*
 * Checks that pictures are decoded on a worker and handed over through the delivery queue, in
 * order and never inside the call that asked. Callbacks write names to a shared list, which grows
 * only as the test delivers. The second test holds the worker up to show that leaving does not
 * wait for it.
 */
#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Instances.h"
#include "platform/display/PictureDecoder.h"
#include "platform/runtime/DeliveryQueue.h"
#include "tests/support/TemporaryFolder.h"

namespace fennimar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class PictureDecoderTest : public testing::Test {
protected:
    ~PictureDecoderTest() override { Instances::clear(); }

    PictureDecoder::OnDecoded hear(std::string name) {
        // Records nothing as a word when decoding failed, so that a failure also counts as a
        // delivery.
        return [this, name](std::optional<Bitmap>& bitmap) { heard.push_back(bitmap ? name : "nothing"); };
    }

    /// Delivers between frames until `count` pictures have come, for five seconds at most.
    void deliverUntilHeard(std::size_t count) {
        for (const auto end = std::chrono::steady_clock::now() + 5s; heard.size() < count;) {
            ASSERT_TRUE(std::chrono::steady_clock::now() < end)
                << "Only " << heard.size() << " of " << count << " pictures were delivered";
            std::this_thread::sleep_for(1ms);
            deliveries().deliver();
        }
    }

    PictureDecoder& decoder = PictureDecoder::Instance();
    std::vector<std::string> heard;
};

TEST_F(PictureDecoderTest, PicturesComeThroughTheDeliveryQueueInTheOrderAskedForUnlessTheirAskerHasGone) {
    const std::string png = Bitmap(3, 2).encodePng();
    const auto leaving = make<Object>();
    decoder.decode(png, hear("first"));
    decoder.decode("not a picture", hear("junk"));
    // The guard ties the callback to an object that is disposed before anything is delivered, so
    // three of the four requests are heard.
    decoder.decode(png, leaving->guarded(hear("abandoned")));
    leaving->dispose();
    decoder.decode(png, hear("last"));
    EXPECT_THAT(heard, testing::IsEmpty()) << "Nothing arrives inside the call that asked for it";

    // The last request comes after the abandoned one, so a wrong delivery of that would be in the
    // list by now.
    deliverUntilHeard(3);
    EXPECT_THAT(heard, ElementsAre("first", "nothing", "last"));
    EXPECT_FALSE(decoder.isBusy());
}

TEST_F(PictureDecoderTest, LeavingWhileAPictureIsStillDecodingWaitsForNothing) {
    const TemporaryFolder folder;
    const auto slow = folder.path() / "slow.png";
    // Reading a named pipe blocks until a writer opens it and then until data comes or it is
    // closed, so the test decides how long decoding takes.
    ASSERT_EQ(::mkfifo(slow.c_str(), 0600), 0);
    decoder.decodeFile(slow, hear("slow"));
    // This returns once the worker has begun to read, which then lasts until the pipe is closed.
    const int pipe = ::open(slow.c_str(), O_WRONLY);
    ASSERT_GE(pipe, 0);
    std::promise<void> left;
    std::thread closer([&pipe, hasLeft = left.get_future()] {
        // Closes the pipe after 3 seconds at the latest. If clearing did wait for the worker, the
        // test would fail on the time taken instead of hanging.
        hasLeft.wait_for(3s);
        ::close(pipe);
    });

    const auto began = std::chrono::steady_clock::now();
    Instances::clear();
    const auto took = std::chrono::steady_clock::now() - began;
    left.set_value();
    // The thread uses the local pipe variable and must be joined before it is destroyed.
    closer.join();

    EXPECT_LT(took, 1s);
    EXPECT_THAT(heard, testing::IsEmpty());
}

} // namespace
} // namespace fennimar
