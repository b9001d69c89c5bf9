/*
 * Checks that a singleton class keeps one live instance, and when a successor may take its place.
 * Service writes its hooks to a shared journal, so the tests can compare the exact order of awake,
 * start and teardown across several objects. Make runs the awake hook at once, while the start
 * hook and the removal of destroyed objects wait for the next tick.
 */
#include "services/Singleton.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;
using Tovan::Utilities::Singleton;

namespace {

std::vector<std::string> journal;

// Records its hooks as "<object>:<hook>".
class Service : public Singleton<Service> {
protected:
    void SingletonAwake() override { Note("Awake"); }
    void SingletonStart() override { Note("Start"); }
    void SingletonOnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(GetGameObject().Name() + ":" + hook); }
};

class OtherService : public Singleton<OtherService> {};

template <typename T>
std::string InstanceName() {
    const T* instance = T::Instance().Get();
    return instance ? instance->GetGameObject().Name() : "(none)";
}

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() { journal.clear(); }
    // The engine member is destroyed after this body has run, so hooks that run during its
    // teardown would write to the journal after this clear. The constructor's clear keeps such
    // entries out of the next test.
    ~SingletonTest() override { journal.clear(); }

    Service& Make(const std::string& name) {
        Service* made = nullptr;
        engine.Build([&] { made = &engine.CreateObject(name).AddComponent<Service>(); });
        return *made;
    }

    Engine engine;
};

} // namespace

TEST_F(SingletonTest, ASecondInstanceLosesItsObjectAndRunsNoHooks) {
    engine.Build([&] {
        engine.CreateObject("first").AddComponent<Service>();
        engine.CreateObject("second").AddComponent<Service>();
        engine.CreateObject("third").AddComponent<OtherService>();
    });
    engine.Tick(0.1f);
    EXPECT_EQ(InstanceName<Service>(), "first");
    EXPECT_EQ(InstanceName<OtherService>(), "third"); // one Instance per class
    EXPECT_EQ(engine.Find("second"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:Awake", "first:Start"}));
}

TEST_F(SingletonTest, ANewInstanceRegistersOnceTheOldOneIsGone) {
    // Destroyed before its first tick, so the journal expected below has no "old:Start" between
    // the awake and the teardown.
    Make("old").GetGameObject().Destroy();
    engine.Tick(0.1f);
    EXPECT_FALSE(Service::Instance()); // not cleared, but its object no longer exists
    Make("new");
    engine.Tick(0.1f);
    EXPECT_EQ(InstanceName<Service>(), "new");
    EXPECT_EQ(journal, (std::vector<std::string>{"old:Awake", "old:OnDestroy", "new:Awake", "new:Start"}));
}

TEST_F(SingletonTest, DestroyRemovesTheInstanceAndStillRunsItsTeardown) {
    Make("only");
    engine.Tick(0.1f);
    Service::Destroy();
    EXPECT_FALSE(Service::Instance());
    Make("successor"); // may register at once, before the old object has gone
    engine.Tick(0.1f);
    EXPECT_EQ(engine.Find("only"), nullptr);
    EXPECT_EQ(InstanceName<Service>(), "successor");
    // Destroy gives up the registration at once but the object lives until the end of the tick, so
    // the successor awakes and starts before "only" is torn down.
    EXPECT_EQ(journal, (std::vector<std::string>{"only:Awake", "only:Start", "successor:Awake", "successor:Start",
                                                 "only:OnDestroy"}));
    Service::Destroy();
    Service::Destroy(); // nothing left to destroy
    engine.Tick(0.1f);
    EXPECT_EQ(journal.back(), "successor:OnDestroy");
}
