/*
 * Checks when nodes and behaviours wake, start, wait, stop and die, and in which order. The tests
 * collect short notes in the fixture's event list, written by Witness or by note(), let the engine
 * run for a stated time and compare the list with what they expect. Where a test has several
 * phases, it clears the list between them. The exact run times matter, because many expectations
 * depend on what one frame does.
 */
#include "core/state/DoNotDestroy.h"
#include "core/state/MonoSingleton_E.h"
#include "support/EngineFixture.h"

namespace vialmix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTest = EngineFixture;

// Writes the steps of its life and of its routines to a list, with the name of its node in front,
// so that several witnesses can share one list and still be told apart.
class Witness : public Behaviour {
public:
    explicit Witness(std::vector<std::string>& events) : events_(events) {}

    // The function is taken by value and so lives in the coroutine. A reference to a temporary
    // would be dangling after the first wait.
    Routine tick(std::function<void()> atSecondTick) {
        say("tick 1");
        co_await seconds(0.5f);
        // Called before "tick 2" is noted. A routine that is stopped here still writes that note,
        // since it ends only at its next wait, but one that throws here does not.
        atSecondTick();
        say("tick 2");
        co_await nextFrame();
        say("tick 3");
    }
    Routine nest() {
        const std::function<void()> nothing = [] {};
        co_await tick(nothing);
        say("nested routine done");
    }

private:
    void say(const std::string& event) { events_.push_back(node().name() + " " + event); }
    void onWake() override { say("wake"); }
    void onEnable() override { say("enable"); }
    void onStart() override { say("start"); }
    void onDisable() override { say("disable"); }
    void onDestroy() override { say("destroy"); }

    // Only a reference: the list must outlive the node, because onDestroy still writes to it.
    std::vector<std::string>& events_;
};

TEST_F(SceneTest, ASpawnedTreeWakesAtOnceInTreeOrderAndDiesAtTheEndOfTheFrame) {
    const Handle<Node> parent = node.spawn("a", [&](Node& a) {
        // The witness on b is attached first, yet a wakes first, since waking follows the tree. It
        // begins only after this function has returned, which the empty list shows.
        a.add("b").attach<Witness>(events);
        a.attach<Witness>(events);
        a.add("hidden").setActive(false).attach<Witness>(events);
        EXPECT_THAT(events, IsEmpty());
    });
    EXPECT_THAT(events, ElementsAre("a wake", "a enable", "b wake", "b enable"));

    events.clear();
    parent->destroy();
    // destroy() only marks the node, so the handle holds until the frame ends. In that last frame
    // the nodes still start before they are disabled and destroyed, while the hidden one gives no
    // note at all.
    EXPECT_TRUE(parent);
    run(kFrame);
    EXPECT_THAT(events, ElementsAre("a start", "b start", "a disable", "b disable", "a destroy",
                                    "b destroy"));

    // The slot is used again, but the old handle does not see its new tenant.
    node.add("successor");
    EXPECT_FALSE(parent);
    EXPECT_THROW(parent->name(), std::logic_error);
}

TEST_F(SceneTest, ARoutineThatIsStoppedFromWithinEndsAtItsNextWait) {
    auto& witness = node.attach<Witness>(events);
    const std::vector<std::function<void()>> waysToStop{
        [&] { witness.stopRoutine(TimerName("tick")); },
        [&] { node.setActive(false).setActive(true); },
        [&] { node.destroy(); },
    };
    for (const auto& stop : waysToStop) {
        events.clear();
        witness.startRoutine(TimerName("tick"), witness.tick(stop));
        run(1);
        // Hiding, showing and destroying the node add notes of their own, so only those of the
        // routine are kept for the comparison.
        std::erase_if(events, [](const auto& event) { return !event.starts_with("node tick"); });
        EXPECT_THAT(events, ElementsAre("node tick 1", "node tick 2"));
        EXPECT_EQ(engine.routineCount(), 0);
    }
}

TEST_F(SceneTest, ARoutineAwaitsAnotherAndFollowsTheTimeScale) {
    auto& witness = node.attach<Witness>(events);
    run(kFrame);
    events.clear();
    witness.startRoutine(witness.nest());
    // At time scale 0 the two seconds that follow do not count towards the routine's wait of half
    // a second.
    engine.setTimeScale(0);
    run(2);
    engine.setTimeScale(1);
    // This stops one frame short of the wait. Of the next two frames, the first brings "tick 2"
    // and the second "tick 3", after which the outer routine goes on in the same frame.
    run(0.5 - kFrame);
    EXPECT_THAT(events, ElementsAre("node tick 1"));
    run(2 * kFrame);
    EXPECT_THAT(events, ElementsAre("node tick 1", "node tick 2", "node tick 3",
                                    "node nested routine done"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnRoutineAndCountsAsAFault) {
    auto& witness = node.attach<Witness>(events);
    witness.startRoutine(witness.tick([] { throw std::runtime_error("on purpose"); }));
    // The delayed call belongs to the same behaviour as the failing routine and has to survive the
    // exception.
    witness.invoke(TimerName("later"), 1, note("delayed call"));
    run(1);
    EXPECT_EQ(faultCount(), 1);
    EXPECT_THAT(events, testing::Not(testing::Contains("node tick 2")));
    EXPECT_EQ(events.back(), "delayed call");
}

TEST_F(SceneTest, DelayedCallsGoOnWhileHiddenAndEndWithTheirBehaviour) {
    auto& owner = node.attach<Behaviour>();
    // Asked for first but due later: the calls come in the order of their delays, not of the
    // requests.
    owner.invoke(TimerName("second"), 0.2f, note("second"));
    owner.invoke(TimerName("first"), 0.1f, note("first"));
    owner.invoke(TimerName("cancelled"), 0.1f, note("cancelled"));
    owner.invoke(TimerName("too late"), 1, note("too late"));
    owner.cancelInvoke(TimerName("cancelled"));
    node.setActive(false);
    run(0.5);
    // Half a second has passed, so "too late", due after one second, ends with the node.
    node.destroy();
    run(1);
    EXPECT_THAT(events, ElementsAre("first", "second"));
}

TEST_F(SceneTest, AListenerThatIsRemovedWhileItsEventIsRaisedIsNotCalled) {
    Signal<> event;
    Node& removed = node.add("removed");
    Node& dying = node.add("dying");
    event.connect(&node, [&] {
        event.disconnect(&node);
        event.disconnect(&removed);
        // A listener added while the event is raised waits for the next emit(), where it is the
        // only one left.
        event.connect(&node, note("added"));
        events.emplace_back("first");
    });
    event.connect(&removed, note("removed"));
    event.connect(&dying, note("dying"));
    event.emit();
    EXPECT_THAT(events, ElementsAre("first", "dying"));

    events.clear();
    dying.destroy();
    run(kFrame);
    event.emit();
    EXPECT_THAT(events, ElementsAre("added"));
}

TEST_F(SceneTest, AHeldSceneWaitsAndLastingNodesSurviveIt) {
    const Handle<Node> old = node;
    // The lasting node is a child of the one that goes with the old scene, and it has to outlive
    // its parent.
    const Handle<Node> lasting = node.add("lasting").attach<DoNotDestroy>().node();
    engine.defineScene(1, "next", [&](Node& root) { root.attach<Witness>(events); });
    engine.loadSceneHeld(1);
    run(1);
    // The new scene is defined and loaded, but the old one stays until activation is allowed. One
    // frame is then enough for the change.
    EXPECT_TRUE(old);

    engine.allowSceneActivation();
    run(kFrame);
    EXPECT_FALSE(old);
    EXPECT_TRUE(lasting);
    EXPECT_THAT(events, ElementsAre("next wake", "next enable", "next start"));
}

TEST_F(SceneTest, AnchoredNodesFollowATallerCanvas) {
    Node& corner = node.stretch({40, 60}).add("corner").setAnchor(Anchor::TopRight);
    corner.setPivot(Anchor::TopRight).setSize({100, 50});
    // The margins of 40 and 60 put the corner at 540 - 40 = 500 and 960 - 60 = 900. On the canvas
    // of 2400 the top moves to 1200 - 60 = 1140, and the node reaches down to 1090.
    EXPECT_EQ(corner.worldPosition(), Vec2(500, 900));
    engine.setCanvasSize({1080, 2400});
    EXPECT_EQ(corner.worldBounds(), (Rect{{400, 1090}, {500, 1140}}));
}

struct Registered : MonoSingleton<Registered> {};
struct SelfMade : MonoSingleton_E<SelfMade> {};

TEST_F(SceneTest, SingletonsKeepTheFirstInstanceWhileItLives) {
    auto& first = node.add("first").attach<Registered>();
    node.add("second").attach<Registered>();
    EXPECT_EQ(Registered::Instance(), &first);
    first.node().destroy();
    run(kFrame);
    // The second instance does not step in when the first one goes.
    EXPECT_TRUE(Registered::IsNull());

    // No node carries this type yet, so the first call to Instance() makes one, and later calls
    // return the same.
    const SelfMade* made = SelfMade::Instance();
    EXPECT_EQ(made->node().name(), "(singleton) SelfMade");
    EXPECT_EQ(SelfMade::Instance(), made);
    // After the quitting signal, Instance() returns null, so callers have to expect that while the
    // engine shuts down.
    engine.quitting.emit();
    EXPECT_EQ(SelfMade::Instance(), nullptr);
}

} // namespace
} // namespace vialmix
