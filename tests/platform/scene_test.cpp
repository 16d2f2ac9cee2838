/*
 * Drives a real Runtime frame by frame and checks the order of lifecycle calls, deferred
 * destruction, and lookup by tag, name and component type. Recorder components and a
 * SystemRecorder append strings to the shared `events` vector, and the lifecycle tests compare it
 * with an expected sequence. Tests that care about one particular frame clear the vector after
 * their setup, so that only the calls of interest are left to compare. The lookup tests leave the
 * vector aside and check returned pointers, and the destruction tests watch handles turn empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/template.h"

namespace platform {
namespace {

// Kept outside the recorders so that an entry such as "B.OnDestroy" can still be read after its
// component is gone.
std::vector<std::string> events;

// Records its lifecycle calls, and a scheduled call and a routine step, in `events`.
class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override {
    events.push_back(id_ + ".Awake");
    // The name exists only once Awake has run. On an active object that happens inside
    // AddComponent, so a test may call Invoke("Ping", ...) right after adding the component.
    RegisterOperation("Ping", [this] { events.push_back(id_ + ".Ping"); });
  }
  void Start() override { events.push_back(id_ + ".Start"); }
  void Update() override { events.push_back(id_ + ".Update"); }
  void OnDestroy() override { events.push_back(id_ + ".OnDestroy"); }

  // Records nothing before its first wait, so starting it leaves no entry. When started between
  // frames, one Frame call carries it through both waits: "Routine" after the updates, then
  // "EndOfFrame" last.
  Routine Step() {
    co_await NextFrame{};
    events.push_back(id_ + ".Routine");
    co_await EndOfFrame{};
    events.push_back(id_ + ".EndOfFrame");
  }

 private:
  std::string id_;
};

// The scene gets a plain pointer to this object, and the fixture's scene outlives a test's local
// variables, so a test has to call RemoveSystem before it returns.
class SystemRecorder : public SceneSystem {
 public:
  void Step(float) override { events.push_back("Physics"); }
};

class SceneTest : public testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  Runtime runtime;
  // Must stay declared after `runtime`, because members are initialised in declaration order and
  // this reference is taken from it.
  Scene& scene = runtime.scene();
};

TEST_F(SceneTest, FrameRunsItsPhasesInTheDocumentedOrder) {
  SystemRecorder physics;
  scene.AddSystem(&physics);
  GameObject& a = scene.CreateObject("a");
  auto& ra = a.AddComponent<Recorder>("A");
  GameObject& b = scene.CreateObject("b");
  auto& rb = b.AddComponent<Recorder>("B");
  // The zero delay and the routine are both set up before the frame, so a single Frame call passes
  // through every phase: system step, starts, updates, scheduled calls, routines, end of frame.
  ra.Invoke("Ping", 0);
  ra.StartRoutine(ra.Step());
  // Awake has already run inside AddComponent, while Start waits for the first frame.
  EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "B.Awake"}));

  events.clear();
  runtime.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"Physics", "A.Start", "B.Start", "A.Update",
                                              "B.Update", "A.Ping", "A.Routine", "A.EndOfFrame"}));
  events.clear();
  scene.Destroy(b);
  runtime.Frame(0.1);
  // An object waiting for its destroy gets no more updates.
  EXPECT_EQ(events, (std::vector<std::string>{"Physics", "A.Update", "B.OnDestroy"}));
  (void)rb;
  scene.RemoveSystem(&physics);
}

TEST_F(SceneTest, StartComesBeforeTheFirstUpdateEvenForLateComponents) {
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Recorder>("A");
  runtime.Frame(0.1);
  // A has used up its Awake and Start by now, so after this only its Update can show up. "L.Start"
  // is then expected before "A.Update" although A is older: all pending starts finish before the
  // first update of the frame.
  events.clear();
  GameObject& late = scene.CreateObject("late");
  late.AddComponent<Recorder>("L");
  runtime.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"L.Awake", "L.Start", "A.Update", "L.Update"}));
}

TEST_F(SceneTest, InactiveObjectsAreNotUpdatedAndAwakeWaitsForActivation) {
  GameObject& a = scene.CreateObject("a");
  // Switched off before the component is added; otherwise AddComponent would run Awake at once and
  // there would be nothing left to wait for.
  a.SetActive(false);
  a.AddComponent<Recorder>("A");
  runtime.Frame(0.1);
  EXPECT_TRUE(events.empty());
  a.SetActive(true);
  runtime.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.Start", "A.Update"}));
}

TEST_F(SceneTest, AWaitingComponentStartsInTheFrameAfterItsObjectOrItselfIsSwitchedOn) {
  // Each waits through idle frames first: a frame with nothing switched on must not make
  // the scene stop looking at it.
  struct Case {
    const char* name;
    bool disabled;
    bool parentInactive;
  };
  for (const Case& c : {Case{"disabled", true, false}, Case{"inactive parent", false, true},
                        Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    // A scene of its own for each case keeps the objects of earlier cases from adding to `events`.
    Runtime own;
    GameObject& parent = own.scene().CreateObject("parent");
    GameObject& child = own.scene().CreateObject("child", "Untagged", &parent);
    if (c.parentInactive) parent.SetActive(false);
    auto& recorder = child.AddComponent<Recorder>("C");
    recorder.enabled = !c.disabled;
    for (int i = 0; i < 3; ++i) own.Frame(0.1);
    // Looks for "C.Start" alone because in the "disabled" case "C.Awake" is already recorded: the
    // object was active when the component was added.
    EXPECT_FALSE(std::find(events.begin(), events.end(), "C.Start") != events.end());
    EXPECT_EQ(child.ActiveInHierarchy(), !c.parentInactive);

    if (c.parentInactive) parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
    own.Frame(0.1);
    // For "both", activating the parent is not enough. The component must still be enabled as
    // well, and only then does the next frame start it.
    if (c.disabled) {
      EXPECT_FALSE(std::find(events.begin(), events.end(), "C.Start") != events.end());
      recorder.enabled = true;
      own.Frame(0.1);
    }
    // Guards the `events.end() - 2` below, which would point before the beginning of a shorter
    // vector.
    ASSERT_GE(events.size(), 2u);
    // Only the tail is compared, since "C.Awake" may stand before it, as it does when the parent
    // was inactive.
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"C.Start", "C.Update"}));
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
  }
}

TEST_F(SceneTest, ComponentsWithoutAnUpdateOfTheirOwnLeaveTheOthersInCreationOrder) {
  GameObject& a = scene.CreateObject("a");
  // A plain Component records nothing, but it sits among the recorders in creation order and must
  // not disturb the order of their updates.
  a.AddComponent<Component>();
  a.AddComponent<Recorder>("A");
  GameObject& b = scene.CreateObject("b");
  b.AddComponent<Component>();
  b.AddComponent<Recorder>("B");
  runtime.Frame(0.1);
  events.clear();
  b.AddComponent<Component>();
  // C goes onto the older object `a` and is still expected after B in both frames: updates follow
  // the order in which components were created, not the order of their objects.
  a.AddComponent<Recorder>("C");
  runtime.Frame(0.1);
  runtime.Frame(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"C.Awake", "C.Start", "A.Update", "B.Update",
                                              "C.Update", "A.Update", "B.Update", "C.Update"}));
}

TEST_F(SceneTest, ARetaggedObjectIsFoundUnderItsNewTagInCreationOrder) {
  GameObject& e1 = scene.CreateObject("e1", "Enemy");
  GameObject& p = scene.CreateObject("p", "Player");
  GameObject& e3 = scene.CreateObject("e3", "Enemy");
  // p was created between the two enemies, so it must come second under its new tag. Appending it
  // on retagging would wrongly give e1, e3, p.
  p.SetTag("Enemy");
  EXPECT_EQ(scene.FindAllWithTag("Enemy"), (std::vector<GameObject*>{&e1, &p, &e3}));
  EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
  e1.SetTag("Player");
  EXPECT_EQ(scene.FindWithTag("Player"), &e1);
  EXPECT_EQ(scene.FindAllWithTag("Enemy"), (std::vector<GameObject*>{&p, &e3}));
  scene.Destroy(p);
  runtime.Frame(0.1);
  EXPECT_EQ(scene.FindAllWithTag("Enemy"), (std::vector<GameObject*>{&e3}));
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
  GameObject& parent = scene.CreateObject("parent", "Enemy");
  GameObject& child = scene.CreateObject("child", "Untagged", &parent);
  Handle<GameObject> hp(&parent);
  Handle<GameObject> hc(&child);
  Handle<Recorder> hr(&child.AddComponent<Recorder>("C"));
  // Only the parent is destroyed, yet the handles to the child and to the child's component must
  // turn empty with it at the end of the frame.
  scene.Destroy(parent);
  EXPECT_TRUE(hp);
  EXPECT_EQ(scene.FindWithTag("Enemy"), &parent);  // still present until the frame ends
  runtime.Frame(0.1);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  EXPECT_EQ(scene.FindWithTag("Enemy"), nullptr);
}

TEST_F(SceneTest, DestroyAfterDelayRunsOnGameTime) {
  GameObject& o = scene.CreateObject("o");
  Handle<GameObject> h(&o);
  // Due at 1.25 of game time. After 1.2 the object is alive, the 5 at time scale zero add nothing,
  // and the final 0.1 brings the total to 1.3, which is past the delay. If paused time counted,
  // the handle would already be empty at the second check.
  scene.Destroy(o, 1.25f);
  runtime.Advance(1.2);
  EXPECT_TRUE(h);
  runtime.clock().SetTimeScale(0);
  runtime.Advance(5);
  EXPECT_TRUE(h);
  runtime.clock().SetTimeScale(1);
  runtime.Advance(0.1);
  EXPECT_FALSE(h);
}

TEST_F(SceneTest, FindByTagKeepsCreationOrderAndSkipsInactive) {
  GameObject& e1 = scene.CreateObject("e1", "Enemy");
  scene.CreateObject("p", "Player");
  GameObject& e2 = scene.CreateObject("e2", "Enemy");
  GameObject& e3 = scene.CreateObject("e3", "Enemy");
  // e2 carries the right tag and is left out only because it is inactive.
  e2.SetActive(false);
  EXPECT_EQ(scene.FindAllWithTag("Enemy"), (std::vector<GameObject*>{&e1, &e3}));
  EXPECT_EQ(scene.FindWithTag("Enemy"), &e1);
  EXPECT_EQ(scene.FindWithTag("Nobody"), nullptr);
  EXPECT_NE(e1.InstanceId(), e3.InstanceId());
}

TEST_F(SceneTest, ChildrenAreFoundByNameAndFollowTheirParent) {
  GameObject& hero = scene.CreateObject("hero");
  GameObject& foot = scene.CreateObject("GroundCheck", "Untagged", &hero);
  foot.SetLocalPosition({0, -1, 0});
  // The offset was set before the parent moved, so the child's position has to be worked out from
  // both: (3, 2, 0) plus (0, -1, 0) gives (3, 1, 0).
  hero.SetPosition({3, 2, 0});
  EXPECT_EQ(hero.Find("GroundCheck"), &foot);
  EXPECT_EQ(hero.Find("Nothing"), nullptr);
  EXPECT_EQ(foot.Position(), (Vec3{3, 1, 0}));
}

class Base : public Component {};
class Derived : public Base {};
// Not a Component itself, so GetComponent<Marked> has to get from a component to this unrelated
// second base.
class Marked {
 public:
  virtual ~Marked() = default;
  int mark = 7;
};
class MarkedComponent : public Component, public Marked {};

TEST_F(SceneTest, GetComponentFindsTheFirstOfATypeAndSeesComponentsAddedLater) {
  GameObject& object = scene.CreateObject("o");
  EXPECT_EQ(object.GetComponent<Base>(), nullptr);
  EXPECT_EQ(object.GetComponent<Marked>(), nullptr);

  auto& derived = object.AddComponent<Derived>();
  EXPECT_EQ(object.GetComponent<Base>(), &derived);
  // An exact Base added later does not displace the Derived: the first component that can be seen
  // as the requested type wins.
  object.AddComponent<Base>();
  EXPECT_EQ(object.GetComponent<Base>(), &derived);
  EXPECT_EQ(object.GetComponent<Derived>(), &derived);
  EXPECT_EQ(object.GetComponent<Marked>(), nullptr);

  // Marked has been looked up twice without success by now. A remembered miss must not outlive the
  // addition of a component, or the next lookup would still give null.
  auto& marked = object.AddComponent<MarkedComponent>();
  Marked* found = object.GetComponent<Marked>();
  // The cast moves the pointer to the Marked part, which need not share the address of the whole
  // component.
  EXPECT_EQ(found, static_cast<Marked*>(&marked));
  EXPECT_EQ(found->mark, 7);
}

}  // namespace
}  // namespace platform
