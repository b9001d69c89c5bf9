/*
 * Checks that a catalog is indexed by position and that variable objects notify their subscribers
 * on each write until they are reset.
 */
#include "platform/core/LogCapture.h"
#include "services/Catalog.h"
#include "services/FloatVariableSo.h"
#include "services/IntVariableSo.h"

#include <gtest/gtest.h>

using namespace Tovan::Utilities;

namespace {

struct Placement : CatalogItem {
    const char* name = "";
};

} // namespace

TEST(CatalogTest, GetsByPositionNotById) {
    Catalog<Placement> catalog;
    // The inner braces fill the CatalogItem base. The ids differ from the positions on purpose: a
    // lookup of 0 by id would find "popup", not "top".
    catalog.items = {{{7}, "top"}, {{3}, "bottom"}, {{0}, "popup"}};
    ASSERT_NE(catalog.Get(2), nullptr);
    EXPECT_STREQ(catalog.Get(2)->name, "popup");
    EXPECT_STREQ(catalog.Get(0)->name, "top");

    Platform::LogCapture log;
    EXPECT_EQ(catalog.Get(3), nullptr);
    EXPECT_EQ(catalog.Get(-1), nullptr);
    EXPECT_EQ(log.Count("Catalog has no item at position 3; it holds 3"), 1);
}

TEST(VariableSoTest, EveryWriteNotifiesUntilReset) {
    FloatVariableSo speed;
    int updates = 0;
    speed.onUpdate.Add(&updates, [&] { ++updates; });
    speed.SetRuntimeValue(2.5f);
    speed.SetRuntimeValue(2.5f); // the same value notifies as well
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(speed.RuntimeValue(), 2.5f);

    speed.initialValue = 1.0f;
    // This puts the initial value into the runtime value and notifies like a write, hence the
    // third update.
    speed.OnBeforeSerialize();
    EXPECT_FLOAT_EQ(speed.RuntimeValue(), 1.0f);
    EXPECT_EQ(updates, 3);

    // Reset drops the subscriber without notifying it, so the count stays at 3 through the next
    // write.
    speed.Reset();
    speed.SetRuntimeValue(4.0f);
    EXPECT_EQ(updates, 3);

    IntVariableSo count;
    count.SetRuntimeValue(5);
    EXPECT_EQ(count.RuntimeValue(), 5);
}
