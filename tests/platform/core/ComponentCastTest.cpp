/*
 * Compares ComponentCast with dynamic_cast for an exact match, a derived type and an unrelated
 * one, asking twice about each component.
 */
#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

class Marked : public Component {};
class Later final : public Marked {};
class Plain final : public Component {};

} // namespace

TEST(ComponentCast, AnswersAsDynamicCastForEveryTypeAndEveryAsking) {
    Engine engine;
    GameObject& object = engine.CreateObject("o");
    // The second Later asks about an already seen type through another object; Plain is the case
    // that has to give null.
    Component* components[] = {&object.AddComponent<Marked>(), &object.AddComponent<Later>(),
                               &object.AddComponent<Plain>(), &object.AddComponent<Later>()};
    for (int round = 0; round < 2; ++round) { // the first asking fills the table, the second reads it
        for (Component* component : components) {
            EXPECT_EQ(ComponentCast<Marked>(*component), dynamic_cast<Marked*>(component));
        }
    }
}
