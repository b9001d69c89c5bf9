#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>
#include <vector>

namespace Platform {
class GameObject;
}

// One arrangement of the level screen: the objects shown while it is in force.
struct Layout {
    std::vector<Platform::GameObject*> elements;
};

// Switches between the level screen's layouts and remembers the choice.
class LayoutManager : public Platform::Component {
public:
    static inline Platform::Ref<LayoutManager> Instance;
    static constexpr std::string_view saveKey = "layoutIndex";

    std::vector<Layout> layouts;

    static int LayoutIndex() { return layoutIndex; }
    // The next layout, or the first when there is no next one.
    static void SwitchLayout();
    // Applies and persists a layout; an index outside the list is ignored.
    static void SetLayout(int index);

protected:
    void Awake() override;

private:
    void ApplyLayoutSetup(int index);

    static inline int layoutIndex = 0;
};
