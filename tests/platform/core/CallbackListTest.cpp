/*
 * Exercises a callback list keyed by owner: firing order, removal by exact key, changes made by a
 * running callback, and owners that are destroyed components. Callbacks append to a local string
 * or raise a counter, so the expectations show which ones ran.
 */
#include "platform/core/CallbackList.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <string>

using namespace Platform;

TEST(CallbackList, FiresInOrderOfAddingWithArguments) {
    CallbackList<int> list;
    std::string seen;
    int a = 0, b = 0;
    list.Add(&a, [&](int v) { seen += "a" + std::to_string(v); });
    list.Add(&b, [&](int v) { seen += "b" + std::to_string(v); });
    list.Fire(3);
    EXPECT_EQ(seen, "a3b3");
    CallbackList<> empty;
    empty.Fire();
}

TEST(CallbackList, RemovalIsExactAndRemovesTheLatestDuplicate) {
    CallbackList<> list;
    std::string seen;
    int owner = 0;
    // The key pairs an owner's address with a number, so the first and third entries are
    // duplicates; one removal drops the later, and "0" and "1" remain.
    list.Add({&owner, 0}, [&] { seen += "0"; });
    list.Add({&owner, 1}, [&] { seen += "1"; });
    list.Add({&owner, 0}, [&] { seen += "2"; });
    list.Remove({&owner, 0});
    list.Fire();
    EXPECT_EQ(seen, "01");
    list.Remove(&seen); // never added: nothing happens
    EXPECT_EQ(list.Count(), 2);
}

TEST(CallbackList, ChangesDuringFiring) {
    CallbackList<> list;
    std::string seen;
    int first = 0, second = 0, late = 0;
    list.Add(&first, [&] {
        seen += "f";
        list.Remove(&second);
        list.Add(&late, [&] { seen += "l"; });
    });
    list.Add(&second, [&] { seen += "s"; });
    list.Fire();
    EXPECT_EQ(seen, "f"); // removed one not called, added one waits for the next firing
    seen.clear();
    list.Fire();
    EXPECT_EQ(seen, "fl");
}

TEST(CallbackList, DropsSubscriptionsOfDestroyedComponents) {
    struct Listener : Component {};
    Engine engine;
    CallbackList<> list;
    int calls = 0;
    GameObject& object = engine.CreateObject("listener");
    Listener& listener = object.AddComponent<Listener>();
    list.Add(&listener, [&] { ++calls; });
    list.Fire();
    object.Destroy();
    // Destroy is deferred to the end of a frame, so without this tick the second firing would
    // still find the listener alive.
    engine.Tick(0.01f);
    list.Fire();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.Count(), 0);
}
