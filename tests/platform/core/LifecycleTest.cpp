/*
 * Drives an engine frame by frame with recording components and checks the order of their
 * lifecycle hooks, from waking to destruction. The hooks write to one journal, which tests clear
 * between phases and compare whole or filtered by hook. Destruction and scene loads take effect at
 * the end of a frame, so a Tick has to follow before their results can be seen. The last two tests
 * check transforms and sibling order, which need no Tick.
 */
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Records every hook as "name:Hook" in a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal_, std::string name_) : journal(journal_), name(std::move(name_)) {}
    int configured = 0;
    // Stays -1 until Awake copies configured here, which shows whether the configuration was in
    // place before waking.
    int configuredAtAwake = -1;
    std::function<void()> duringUpdate; // runs after its Update is noted

protected:
    void Awake() override {
        configuredAtAwake = configured;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (duringUpdate) {
            duringUpdate();
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(name + ":" + hook); }
    std::vector<std::string>& journal;
    std::string name;
};

// Keeps the journal's order. The colon in the suffix matters: without it "Update" would also match
// "LateUpdate" and "FixedUpdate".
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& line : journal) {
        if (line.ends_with(":" + hook)) {
            out.push_back(line);
        }
    }
    return out;
}

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal; // outlives the engine, whose teardown still reports hooks
    Engine engine;
};

} // namespace

TEST_F(LifecycleTest, EveryComponentIsCreatedBeforeAnyFirstFrame) {
    Recorder* a = nullptr;
    engine.Build([&] {
        GameObject& root = engine.CreateObject("root");
        a = &root.AddComponent<Recorder>(journal, "a");
        a->configured = 7; // scene configuration, set after the component exists
        root.AddChild("child").AddComponent<Recorder>(journal, "b");
    });
    // Both components wake only after the callback has returned, and a gets its OnEnable before b
    // gets its Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    EXPECT_EQ(a->configuredAtAwake, 7);

    journal.clear();
    engine.Tick(1.0f / 60);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
    journal.clear();
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(Only(journal, "Start").empty());
    // The two entries are one step reported by each of the two components, not two steps.
    EXPECT_EQ(Only(journal, "FixedUpdate").size(), 2u); // 2/60 s of time crossed the second 0.02 s step
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTime) {
    engine.CreateObject("o").AddComponent<Recorder>(journal, "a");
    for (int i = 0; i < 60; ++i) {
        engine.Tick(1.0f / 60);
    }
    // Sixty frames of 1/60 s make one second, and 1 / 0.02 gives 50 steps, although single frames
    // do not line up with steps.
    EXPECT_EQ(Only(journal, "FixedUpdate").size(), 50u);
}

// A window that stalls drops what passes ten steps; a frame without limit runs them all.
TEST_F(LifecycleTest, LongFramesRunStepsUpToTheLimit) {
    engine.CreateObject("o").AddComponent<Recorder>(journal, "a");
    engine.Tick(0.0f); // started
    engine.Tick(0.5f); // 25 steps' worth
    EXPECT_EQ(Only(journal, "FixedUpdate").size(), 10u);
    journal.clear();
    // Zero means no limit: ten frames of 0.5 s are 5 s, or 5 / 0.02 = 250 steps. The 15 steps cut
    // off above are not made up later, or the count would be higher.
    engine.SetMaxFixedStepsPerFrame(0);
    for (int i = 0; i < 10; ++i) {
        engine.Tick(0.5f);
    }
    EXPECT_EQ(Only(journal, "FixedUpdate").size(), 250u);
}

TEST_F(LifecycleTest, ActivationChangesEnableAndDisable) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = parent.AddChild("child");
    child.AddComponent<Recorder>(journal, "c");
    engine.Tick(0.01f);
    journal.clear();

    parent.SetActive(false);
    EXPECT_EQ(journal, std::vector<std::string>{"c:OnDisable"});
    // The parent's state reaches the child through ActiveInHierarchy only; the child's own flag
    // stays true, so reactivating the parent is enough to enable it again.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    engine.Tick(0.01f);
    EXPECT_TRUE(Only(journal, "Update").empty());

    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, std::vector<std::string>{"c:OnEnable"});
}

TEST_F(LifecycleTest, InactiveObjectsWakeAndStartOnlyWhenActivated) {
    GameObject* hidden = nullptr;
    engine.Build([&] {
        hidden = &engine.CreateObject("hidden");
        // Deactivated before the component is added, so neither the end of Build nor the next
        // frame wakes it.
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(journal, "h");
    });
    engine.Tick(0.01f);
    EXPECT_TRUE(journal.empty());

    hidden->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
    engine.Tick(0.01f);
    EXPECT_EQ(Only(journal, "Start").size(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    Recorder& r = engine.CreateObject("o").AddComponent<Recorder>(journal, "r");
    // Disabled before its first frame, so Start stays pending; it runs in the first frame after
    // enabling, and the second does not repeat it.
    r.SetEnabled(false);
    engine.Tick(0.01f);
    EXPECT_TRUE(Only(journal, "Start").empty());
    r.SetEnabled(true);
    engine.Tick(0.01f);
    engine.Tick(0.01f);
    EXPECT_EQ(Only(journal, "Start").size(), 1u);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject& object = engine.CreateObject("doomed");
    // A Ref turns false once its target is gone, so it can be tested after the destruction, where
    // a raw pointer would dangle.
    Ref<Recorder> handle = &object.AddComponent<Recorder>(journal, "d");
    Ref<GameObject> objectHandle = &object;
    engine.Tick(0.01f);
    journal.clear();

    object.Destroy();
    EXPECT_TRUE(handle);
    EXPECT_TRUE(objectHandle);
    engine.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"d:OnDisable", "d:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(engine.Find("doomed"), nullptr);
}

// A component without per-frame hooks is left out of them after its first frame; the ones
// around it keep theirs, in wake order, through destruction, disabling and enabling.
TEST_F(LifecycleTest, PerFrameHooksReachEveryComponentThatHasThem) {
    // One of these sits before each Recorder, so taking them out of the per-frame passes must not
    // disturb the order of the others.
    class Still : public Component {};
    GameObject& object = engine.CreateObject("o");
    std::vector<Recorder*> recorders;
    for (const char* name : {"a", "b", "c", "d"}) {
        object.AddComponent<Still>();
        recorders.push_back(&object.AddComponent<Recorder>(journal, name));
    }
    // Runs one frame and returns its calls grouped as Update, LateUpdate, FixedUpdate, which is
    // not the order they happened in.
    const auto frame = [&] {
        journal.clear();
        engine.Tick(0.02f);
        std::vector<std::string> calls = Only(journal, "Update");
        for (const char* hook : {"LateUpdate", "FixedUpdate"}) {
            const std::vector<std::string> more = Only(journal, hook);
            calls.insert(calls.end(), more.begin(), more.end());
        }
        return calls;
    };
    frame();
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"a:Update", "b:Update", "c:Update", "d:Update", "a:LateUpdate",
                                                 "b:LateUpdate", "c:LateUpdate", "d:LateUpdate", "a:FixedUpdate",
                                                 "b:FixedUpdate", "c:FixedUpdate", "d:FixedUpdate"}));
    recorders[1]->Destroy();
    recorders[2]->SetEnabled(false);
    // The destroyed component goes only at the end of this frame; the one after it is compared.
    frame();
    EXPECT_EQ(Only(frame(), "Update"), (std::vector<std::string>{"a:Update", "d:Update"}));
    recorders[2]->SetEnabled(true);
    EXPECT_EQ(Only(frame(), "Update"), (std::vector<std::string>{"a:Update", "c:Update", "d:Update"}));
}

// What an Update does to the others counts in the same pass where it can: one destroyed or
// disabled ahead is not called, one enabled ahead is, once however often it was toggled; one
// woken in the pass waits for the next frame.
TEST_F(LifecycleTest, HooksFollowChangesMadeDuringThePass) {
    GameObject& object = engine.CreateObject("o");
    std::vector<Recorder*> r;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        r.push_back(&object.AddComponent<Recorder>(journal, name));
    }
    engine.Tick(0.01f);
    r[3]->SetEnabled(false);
    engine.Tick(0.01f);
    // Being first, a changes the ones behind it while the pass is under way: b is destroyed, c
    // disabled, d enabled, e switched off and on. So d and e still follow in this pass, and a,
    // toggled too, is not called twice.
    r[0]->duringUpdate = [&] {
        r[0]->SetEnabled(false); // itself, already called
        r[0]->SetEnabled(true);
        r[1]->Destroy();
        r[2]->SetEnabled(false);
        r[3]->SetEnabled(true);
        r[4]->SetEnabled(false);
        r[4]->SetEnabled(true);
        object.AddComponent<Recorder>(journal, "new");
    };
    journal.clear();
    engine.Tick(0.01f);
    EXPECT_EQ(Only(journal, "Update"), (std::vector<std::string>{"a:Update", "d:Update", "e:Update"}));
    // Without this reset a would repeat its changes in the next frame, adding another component
    // and calling Destroy through a pointer to b, which is gone by then.
    r[0]->duringUpdate = nullptr;
    journal.clear();
    engine.Tick(0.01f);
    EXPECT_EQ(Only(journal, "Update"), (std::vector<std::string>{"a:Update", "d:Update", "e:Update", "new:Update"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject& object = engine.CreateObject("o");
    Ref<Recorder> handle = &object.AddComponent<Recorder>(journal, "r");
    handle->Destroy();
    engine.Tick(0.01f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine.Find("o"), &object);
}

TEST_F(LifecycleTest, InstantiateWiresTheTemplateBeforeWaking) {
    GameObject& parent = engine.CreateObject("list");
    GameObject& card = engine.Instantiate(
        [&](GameObject& o) {
            auto& r = o.AddComponent<Recorder>(journal, "card");
            // Awake has not run yet although AddComponent has returned, so it will see 3.
            r.configured = 3;
            o.AddChild("label");
        },
        &parent, "card");
    EXPECT_EQ(card.Parent(), &parent);
    EXPECT_EQ(card.GetComponent<Recorder>()->configuredAtAwake, 3);
    EXPECT_NE(card.Find("label"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadReplacesAllButKeptRoots) {
    GameObject& kept = engine.CreateObject("kept");
    engine.KeepOnSceneLoad(kept);
    Ref<GameObject> old = &engine.CreateObject("old");
    // The callback is kept and runs during the next Tick, so what it captures by reference must
    // live until then.
    engine.LoadScene([&](Engine& e) { e.CreateObject("new").AddComponent<Recorder>(journal, "n"); });
    EXPECT_EQ(engine.Find("new"), nullptr); // at the end of the frame, not at once
    engine.Tick(0.01f);
    EXPECT_FALSE(old);
    EXPECT_NE(engine.Find("kept"), nullptr);
    EXPECT_NE(engine.Find("new"), nullptr);
    // There is no Start yet: n woke at the end of the frame, too late to start in it.
    EXPECT_EQ(journal, (std::vector<std::string>{"n:Awake", "n:OnEnable"}));
}

TEST(Transform, WorldAndLocalValuesFollowTheParent) {
    Engine engine;
    GameObject& parent = engine.CreateObject("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    GameObject& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 0});
    // Local (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then moved
    // to (10, 2, 0).
    const Vector3 world = child.Position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);

    child.SetPosition({10, 0, 0});
    EXPECT_NEAR(child.LocalPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.LocalPosition().y, 0, 1e-5);

    // World 180 less the parent's 90 leaves 90 locally.
    child.SetEulerAngles({0, 0, 180});
    EXPECT_NEAR(child.LocalEulerAngles().z, 90, 1e-3);

    // With true the world transform is kept when the parent goes, so the child takes over what it
    // inherited: its rotation stays 180 and its scale stays 2, though no scale was ever set on it.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.EulerAngles().z, 180, 1e-3);
    EXPECT_NEAR(child.LossyScale().x, 2, 1e-5);
}

TEST(Transform, SiblingOrder) {
    Engine engine;
    GameObject& parent = engine.CreateObject("p");
    GameObject& a = parent.AddChild("a");
    GameObject& b = parent.AddChild("b");
    EXPECT_EQ(b.SiblingIndex(), 1);
    // Moving b to the front shifts a from index 0 to 1.
    b.SetSiblingIndex(0);
    EXPECT_EQ(&parent.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
}
