/*
 * Checks the rules that objects live by: listening and dispatching, disposal, collection, single
 * instances and the thread that references belong to. The tests share a source that sends events
 * and a listener that counts or records them. Disposal silences an object at once, while its
 * memory stays until the next collection, and several tests depend on that gap.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/Instances.h"
#include "platform/core/Object.h"

namespace fennimar {
namespace {

using testing::ElementsAre;

constexpr Event<> PING{"ping"};
constexpr Event<int> COUNT{"count"};

struct Node : Object {
    Weak<Node> parent;
    int total = 0;
    int disposals = 0;
    // May capture a Ref to its own node, which makes a cycle that counting references alone could
    // not undo.
    HeldCallback<> held{*this};

    void add(int amount) { total += amount; }
    void addOne() { ++total; }
    // Bubbling climbs by this, so setting the parent is enough to build a path.
    Object* eventParent() const override { return parent; }
    void onDispose() override { ++disposals; }
};

struct Only : Single<Only> {
    int uses = 0;
};

/// As the game's main object, when its pictures are missing.
struct Failing : Single<Failing> {
    Failing() {
        // The listener is connected before the throw, so there is something of the unfinished
        // object to clean up.
        listen(Only::Instance(), PING, [] {});
        throw std::runtime_error("missing");
    }
};

class ObjectTest : public testing::Test {
protected:
    // Single instances would otherwise last into the next test.
    ~ObjectTest() override { Instances::clear(); }

    Ref<Node> source = make<Node>();
    Ref<Node> listener = make<Node>();
    std::vector<std::string> heard;
};

TEST_F(ObjectTest, TheSameMethodListensOnceUntilItIsRemoved) {
    listener->listen(*source, COUNT, &Node::add);
    // Listening again with the same method adds nothing: 10 from add and 1 from addOne make 11.
    // Once add is removed, the second dispatch brings only 1 more.
    listener->listen(*source, COUNT, &Node::add);
    listener->listen(*source, COUNT, &Node::addOne);
    source->dispatch(COUNT, 10);
    EXPECT_EQ(listener->total, 11);

    listener->unlisten(*source, COUNT, &Node::add);
    source->dispatch(COUNT, 10);
    EXPECT_EQ(listener->total, 12);
}

TEST_F(ObjectTest, ADispatchSkipsListenersAddedOrDisposedMeanwhile) {
    const auto later = make<Node>();
    listener->listen(*source, PING, [&] {
        heard.emplace_back("first");
        // Not called in the dispatch that adds it. In the second dispatch it is the only one left,
        // since the other two listeners have been disposed.
        source->listen(*source, PING, [&] { heard.emplace_back("added"); });
        later->dispose();
        listener->dispose();
        heard.emplace_back("first goes on");
    });
    later->listen(*source, PING, [&] { heard.emplace_back("later"); });

    source->dispatch(PING);
    source->dispatch(PING);
    EXPECT_THAT(heard, ElementsAre("first", "first goes on", "added"));
}

TEST_F(ObjectTest, BubblingKeepsItsPathAndCanBeStopped) {
    const auto middle = make<Node>();
    const auto top = make<Node>();
    source->parent = middle;
    middle->parent = listener;
    listener->parent = top;
    // The middle node goes while the event is still at the source. The path was fixed at the
    // start, so the nodes above it are reached all the same.
    source->listen(*source, COUNT, [&] { middle->dispose(); });
    listener->listen(*listener, COUNT, [&](int, Dispatch& dispatch) {
        EXPECT_EQ(&dispatch.target, source);
        heard.emplace_back("ancestor");
        dispatch.stopped = true;
    });
    top->listen(*top, COUNT, [&] { heard.emplace_back("top"); });

    source->bubble(COUNT, 1);
    EXPECT_THAT(heard, ElementsAre("ancestor"));
}

TEST_F(ObjectTest, DisposalSilencesGuardedCallbacksAndWeakLinks) {
    const Callback<int> callback = listener->guarded(&Node::add);
    const Weak<Node> link = listener;
    callback(2);

    listener->dispose();
    // A second disposal has no effect, so onDispose has run once.
    listener->dispose();
    callback(3);
    EXPECT_EQ(listener->total, 2);
    EXPECT_EQ(listener->disposals, 1);
    EXPECT_FALSE(callback);
    EXPECT_FALSE(link);
}

TEST_F(ObjectTest, MemoryGoesOnlyAtCollectionAndDisposalBreaksCycles) {
    Object::collect();
    const auto before = Object::liveCount();
    // The raw pointer holds nothing, but the node stays valid after the temporary Ref has gone, as
    // only a collection frees memory.
    Node* node = make<Node>();
    node->held = [self = Ref<Node>(node)] {};
    Object::collect();
    // The node's own callback still holds it, so it survives the collection. Disposal then lets
    // that Ref go.
    EXPECT_EQ(Object::liveCount(), before + 1);

    node->dispose();
    EXPECT_EQ(node->disposals, 1);
    Object::collect();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(ObjectTest, ASingleInstanceLastsUntilTheRegistryIsCleared) {
    ++Only::Instance().uses;
    ++perRun<int>();
    Object::collect();
    EXPECT_EQ(Only::Instance().uses, 1);
    // While one instance exists, making another is refused.
    EXPECT_THROW(make<Only>(), std::logic_error);

    Instances::clear();
    EXPECT_FALSE(Only::instanceExists());
    EXPECT_EQ(Only::Instance().uses + perRun<int>(), 0);
}

TEST_F(ObjectTest, ASingleInstanceWhoseConstructorThrowsLeavesNothingBehind) {
    EXPECT_THROW(make<Failing>(), std::runtime_error);
    EXPECT_FALSE(Failing::instanceExists());
    // Would call into the unfinished object if its listener had been left behind.
    Only::Instance().dispatch(PING);
    Instances::clear();
    // The constructor runs and throws again; a leftover registration would give a logic_error
    // instead.
    EXPECT_THROW(make<Failing>(), std::runtime_error);
}

#ifndef NDEBUG
using ObjectDeathTest = ObjectTest;

TEST_F(ObjectDeathTest, OnlyAWeakMayCrossToAnotherThreadAndItIsReadOnlyBack) {
    // Each death statement runs in a process started afresh, so the threads and the moved source
    // do not touch this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto elsewhere = [](const std::function<void()>& use) { std::thread(use).join(); };
    const Weak<Node> weak = source;

    EXPECT_DEATH(elsewhere([&] { const Ref<Node> copy = source; }), "A Ref taken on a thread other than");
    EXPECT_DEATH(elsewhere([&] { const Ref<Node> moved = std::move(source); }), "A Ref dropped on a thread other than");
    EXPECT_DEATH(elsewhere([&] { const Weak<Node> made = listener.get(); }), "A Weak made on a thread other than");
    EXPECT_DEATH(elsewhere([&] { EXPECT_TRUE(weak); }), "A Weak read on a thread other than");

    Weak<Node> carried;
    // Copying a Weak on another thread is allowed. It is read only after the join, back on its own
    // thread.
    elsewhere([&] { carried = weak; });
    EXPECT_EQ(carried.get(), source.get());
}
#endif

} // namespace
} // namespace fennimar
