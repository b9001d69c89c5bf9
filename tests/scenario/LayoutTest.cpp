#include "LevelApp.h"
#include "ScratchDir.h"

#include "display/LayoutManager.h"
#include "platform/backends/native/SqliteSettingsStore.h"
#include "platform/core/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Platform;

namespace {

constexpr Vector3 kTopRaised30{0, -0.5f, -0.8660254f};

// Layout 0 is the large round vial over a row of readouts; layout 1 the three vials.
void ExpectLayout(const LevelApp& app, int index) {
    EXPECT_EQ(LayoutManager::LayoutIndex(), index);
    for (const char* group : {"LargeRoundVial", "ReadoutRow"}) {
        EXPECT_EQ(app.engine.Find(group)->ActiveInHierarchy(), index == 0) << group;
    }
    for (const char* group : {"HorizontalVial", "RoundVial", "VerticalVial"}) {
        EXPECT_EQ(app.engine.Find(group)->ActiveInHierarchy(), index == 1) << group;
    }
}

std::unique_ptr<SettingsStore> Database(const ScratchDir& dir) {
    return std::make_unique<SqliteSettingsStore>(dir / "settings.db");
}

} // namespace

TEST(Layouts, TheLayoutButtonCyclesTheLayoutsAndStoresTheChoice) {
    ScratchDir dir;
    LevelApp app(kTopRaised30, Database(dir));
    app.Start(0.5);
    ExpectLayout(app, 1);
    EXPECT_FALSE(app.engine.Settings().HasKey("layoutIndex")) << "the layout at start is not written back";

    app.Tap("layoutButton");
    ExpectLayout(app, 0);
    EXPECT_EQ(app.engine.Settings().GetInt("layoutIndex", -1), 0);
    app.Step();
    EXPECT_EQ(app.Readout("ReadoutRow", "VerticalReadout"), "30.0°");
    EXPECT_EQ(app.Readout("ReadoutRow", "HorizontalReadout"), "0.0°");
    EXPECT_EQ(app.Readout("LargeRoundVial", "CenterReadout"), "30.0°");

    app.Tap("layoutButton");
    ExpectLayout(app, 1);
    EXPECT_EQ(app.engine.Settings().GetInt("layoutIndex", -1), 1);
}

TEST(Layouts, TheAppStartsAgainInTheLayoutLastChosen) {
    ScratchDir dir;
    {
        LevelApp app(kTopRaised30, Database(dir));
        app.Start(0.5);
        app.Tap("layoutButton");
    }
    {
        LevelApp app(kTopRaised30, Database(dir));
        app.Start(0.5);
        ExpectLayout(app, 0);
    }
    // The layout index lives as long as the process; a store that holds none still starts in 1.
    LevelApp fresh;
    fresh.Start(0.5);
    ExpectLayout(fresh, 1);
}

// As after an update that has fewer layouts, or a value damaged in the store: nothing shows until
// the user switches, and the switch then goes to the first layout.
TEST(Layouts, AStoredLayoutThatDoesNotExistHidesAllUntilTheButtonGoesToTheFirst) {
    for (const int stored : {5, 2, -2, -7}) {
        SCOPED_TRACE(stored);
        auto store = std::make_unique<MemorySettingsStore>();
        store->SetInt("layoutIndex", stored);
        LevelApp app(kTopRaised30, std::move(store));
        app.Start(0.5);
        EXPECT_EQ(LayoutManager::LayoutIndex(), stored);
        for (const char* group : {"LargeRoundVial", "ReadoutRow", "HorizontalVial", "RoundVial", "VerticalVial"}) {
            EXPECT_FALSE(app.engine.Find(group)->ActiveInHierarchy()) << group;
        }
        app.Tap("layoutButton");
        ExpectLayout(app, 0);
        EXPECT_EQ(app.engine.Settings().GetInt("layoutIndex", -1), 0);
    }
}
