/*
 * Drives a scheduler by hand from a fixed start and checks which tasks ran, when and in what
 * order. Tasks made by `note` write their name and the time since START to `ran`, so one list
 * shows all three. A `Timer` owns its task: it has to be held for the task to run, and cancelling,
 * replacing or destroying it calls the task off.
 */
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/core/Scheduler.h"

namespace fennimar::server {
namespace {

using testing::ElementsAre;

class SchedulerTest : public testing::Test {
protected:
    static constexpr double START = 1000;

    /// A task that writes down its name and the time at which it ran.
    Scheduler::Task note(std::string name) {
        return [this, name] { ran.push_back(fmt::format("{}@{}", name, scheduler.now() - START)); };
    }

    // The speed of 2 halves pauses.
    Scheduler scheduler{START, 2};
    std::vector<std::string> ran;
};

TEST_F(SchedulerTest, TasksRunEachAtItsOwnTimeAndThoseOfOneTimeInTheOrderSet) {
    // Lives outside the task that sets it; a timer local to the task would be destroyed, and
    // cancelled, as the task returned.
    Timer chained;
    const Timer late = scheduler.after(30, note("late"));
    const Timer first = scheduler.after(10, note("first"));
    const Timer second = scheduler.after(10, note("second"));
    const Timer chain = scheduler.after(5, [&] {
        note("chain")();
        chained = scheduler.after(1, note("chained"));
    });
    const Timer overdue = scheduler.after(-5, note("overdue"));
    // An overdue task counts as due now, not at five seconds before the start.
    EXPECT_EQ(scheduler.nextDue(), START);

    scheduler.advance(20);
    // "chained" is set during the advance, yet runs within it at 5 + 1 = 6.
    EXPECT_THAT(ran, ElementsAre("overdue@0", "chain@5", "chained@6", "first@10", "second@10"));
    EXPECT_EQ(scheduler.now(), START + 20);
    EXPECT_EQ(scheduler.nextDue(), START + 30);
    EXPECT_TRUE(late.isPending());
    EXPECT_FALSE(first.isPending());

    scheduler.advanceTo(START);
    EXPECT_EQ(scheduler.now(), START + 20) << "Time never runs back";
}

TEST_F(SchedulerTest, ACancelledReplacedOrDestroyedTimerNeverRunsAndATaskMayEndItsOwnTimer) {
    Timer cancelled = scheduler.after(1, note("cancelled"));
    Timer replaced = scheduler.after(1, note("replaced"));
    // The timer is dropped at once, before its time comes.
    static_cast<void>(scheduler.after(1, note("destroyed")));
    std::optional<Timer> own;
    own = scheduler.after(3, [&] {
        // Destroys the timer while its task runs; the task must live on to write its note.
        own.reset();
        note("still running")();
    });
    cancelled.cancel();
    replaced = scheduler.after(2, note("replacement"));

    scheduler.advance(5);
    EXPECT_THAT(ran, ElementsAre("replacement@2", "still running@3"));
    EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

TEST_F(SchedulerTest, TheSpeedDividesPausesAloneAndALaterTaskCannotBeCancelled) {
    const Timer pause = scheduler.pause(10, note("pause"));
    const Timer limit = scheduler.after(10, note("limit"));
    scheduler.later(4, note("later"));
    scheduler.advance(60);
    // The pause of 10 and the later task of 4 are halved to 5 and 2, while `after` keeps its 10.
    EXPECT_THAT(ran, ElementsAre("later@2", "pause@5", "limit@10"));
}

TEST_F(SchedulerTest, TheDayChangesAtMidnight) {
    // One second before midnight, so advancing by 1 lands exactly on the first second of day
    // 20,000.
    Scheduler atMidnight(20'000 * DAY - 1);
    EXPECT_EQ(atMidnight.today(), 19'999);
    atMidnight.advance(1);
    EXPECT_EQ(atMidnight.today(), 20'000);
    EXPECT_EQ(atMidnight.wholeSeconds(), 20'000 * DAY);
}

} // namespace
} // namespace fennimar::server
