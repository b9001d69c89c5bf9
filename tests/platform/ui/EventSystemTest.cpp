/*
 * Feeds pointer input to the event system and checks which interface objects hear which events, in
 * which order. Recorder components write each event as "name:Event" into one journal owned by the
 * fixture; a test builds targets with Target, plays a gesture with the helpers of UiFixture, then
 * reads one object's share back through Events. The scenarios go from clicks and hovering to
 * drags, overlapping graphics, canvas groups, masks and selection. Several expected lists follow
 * from the geometry: a target covers half its size on either side of its centre, and the steps of
 * a gesture are either inside or outside that square.
 */
#include "UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"

using namespace Platform;
using namespace Platform::UI;
using UiTest::UiFixture;

namespace {

using Journal = std::vector<std::string>;

// Writes "name:Event" for every pointer event it hears.
class PointerRecorder final : public UIBehaviour,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IPointerMoveHandler,
                              public ISelectHandler,
                              public IDeselectHandler {
public:
    explicit PointerRecorder(Journal& journal_) : journal(journal_) {}
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerMove(PointerEventData&) override { Note("Move"); }
    void OnSelect(BaseEventData&) override { Note("Select"); }
    void OnDeselect(BaseEventData&) override { Note("Deselect"); }

private:
    // The colon matters: Events looks for "name:" at the start of a line and cuts it off again.
    void Note(const char* what) { journal.push_back(GetGameObject().Name() + ":" + what); }
    Journal& journal;
};

// Records the drag events apart from the pointer events, so a test chooses which objects can take
// a drag. Put on an object beside a PointerRecorder with the same journal, it shows how the two
// kinds of event interleave.
class DragRecorder final : public UIBehaviour,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    DragRecorder(Journal& journal_, bool wants_ = true) : journal(journal_), wants(wants_) {}
    void OnInitializePotentialDrag(PointerEventData&) override { Note("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Note("Drag");
        // Keeps the latest position, so after a drag it holds where the last Drag event was.
        lastPosition = e.Position;
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    // With false, the object declines the drag although it has all the handlers, and a parent can
    // take it instead.
    bool WantsDrag() const override { return wants; }
    Vector2 lastPosition;

private:
    void Note(const char* what) { journal.push_back(GetGameObject().Name() + ":" + what); }
    Journal& journal;
    bool wants;
};

class EventSystemTest : public UiFixture {
protected:
    // A square image that catches the pointer, with a recorder.
    GameObject& Target(GameObject& parent, const char* name, Vector2 center, float size = 200) {
        // Filled in inside Build, which has run the function by the time it returns; the reference
        // is taken from it afterwards.
        GameObject* object = nullptr;
        engine.Build([&] {
            object = &parent.AddChild(name);
            RectTransform& rect = RectTransform::Of(*object);
            rect.SetSizeDelta({size, size});
            // Turns a screen point into an offset from the parent's centre, which must therefore
            // lie at {540, 960}: a centre of {100, 100} becomes {-440, -860}. The parents used
            // here, the canvas roots and the centred list and viewport, all fulfil this; under a
            // parent centred elsewhere the target would land in another place.
            rect.SetAnchoredPosition(center - Vector2{540, 960});
            object->AddComponent<UI::Image>();
            object->AddComponent<PointerRecorder>(journal);
        });
        return *object;
    }
    // Returns one object's events in order without their prefix, so "row:Down" gives "Down" for
    // "row". An object that heard nothing gives an empty journal. Objects that share a name are
    // not told apart.
    Journal Events(const std::string& name) const {
        Journal out;
        for (const auto& line : journal) {
            if (line.starts_with(name + ":")) {
                out.push_back(line.substr(name.size() + 1));
            }
        }
        return out;
    }

    Journal journal;
};

} // namespace

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOverTheSameObject) {
    struct Case {
        const char* name;
        Vector2 press, release;
        Journal expected;
    };
    const Vector2 on{540, 960};
    const Vector2 off{100, 100};
    // The target covers 440 to 640 across and 860 to 1060 up, so {100, 100} is outside. A finger
    // leaves with its release, hence the closing Exit in the first case. In the last case the
    // object hears the pointer arrive, but neither Down nor Up, since the press was not its own.
    const std::vector<Case> cases{
        {"press and release on it", on, on, {"Enter", "Down", "Up", "Click", "Exit"}},
        // The pressed object keeps hearing the pointer's moves until the release.
        {"released elsewhere", on, off, {"Enter", "Down", "Exit", "Move", "Up"}},
        {"pressed elsewhere", off, on, {"Enter", "Move", "Exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& target = Target(*root, "target", on);
        // Cleared after the target is built, so that events from the previous case, its target's
        // removal included, do not count.
        journal.clear();
        Press(c.press);
        Release(c.release);
        EXPECT_EQ(Events("target"), c.expected);
        target.Destroy();
        // Lets a frame pass before the next case puts another object of the same name in the same
        // place.
        Frame();
    }
}

TEST_F(EventSystemTest, AMouseHoversWhileAFingerOnlyTouches) {
    Target(*root, "target", {540, 960});
    Move({540, 960}); // a mouse: moves without a press
    Move({545, 960});
    Tap({545, 960});
    // The mouse is still over the target after the tap, so no Exit follows the Click, unlike with
    // a finger. It comes only when the mouse moves away below.
    EXPECT_EQ(Events("target"), (Journal{"Enter", "Move", "Move", "Down", "Up", "Click"}));
    Move({50, 50});
    EXPECT_EQ(Events("target").back(), "Exit");
}

TEST_F(EventSystemTest, APressBecomesADragOnlyPastTheThreshold) {
    GameObject& target = Target(*root, "target", {540, 960});
    engine.Build([&] { target.AddComponent<DragRecorder>(journal); });
    events->DragThreshold = 10;

    Press({540, 960});
    // The offset is 6 across and 8 up, and the square root of 36 + 64 is 10. A distance equal to
    // the threshold is not yet a drag.
    Move({546, 968}); // exactly 10 pixels away
    EXPECT_EQ(Events("target"), (Journal{"Enter", "Down", "InitDrag", "Move"}));
    // Now 7 across and 8 up, about 10.6 pixels from the press. The distance counts from the press,
    // not from the previous move, and BeginDrag and the first Drag come with this same move.
    Move({547, 968});
    Release({547, 968});
    // The object that was pressed is also the one dragged, so it still gets its Click, after Up
    // and before EndDrag.
    EXPECT_EQ(Events("target"), (Journal{"Enter", "Down", "InitDrag", "Move", "Move", "BeginDrag", "Drag", "Up",
                                         "Click", "EndDrag", "Exit"}));
}

TEST_F(EventSystemTest, ADragTakenByAParentReleasesThePressedControlWithoutAClick) {
    GameObject& list = Target(*root, "list", {540, 960}, 800);
    DragRecorder* drag = nullptr;
    engine.Build([&] { drag = &list.AddComponent<DragRecorder>(journal); });
    Target(list, "row", {540, 960});

    // Five steps of 28 pixels: 988, 1016, 1044, 1072 and 1100. The row reaches up to 1060, so it
    // hears Exit before the fourth move. Its Up comes early, when the list takes the drag, and no
    // Click follows; yet it goes on hearing moves, as the pressed object.
    Drag({540, 960}, {540, 1100}, 5);

    // The first move passes the threshold: the row is released and hears the moves as they come.
    EXPECT_EQ(Events("row"), (Journal{"Enter", "Down", "Move", "Up", "Move", "Move", "Exit", "Move", "Move"}));
    const Journal listEvents = Events("list");
    // The drag starts once, however many moves follow the one that passed the threshold.
    EXPECT_EQ(std::count(listEvents.begin(), listEvents.end(), "BeginDrag"), 1);
    EXPECT_EQ(listEvents.back(), "Exit");
    EXPECT_EQ(drag->lastPosition, (Vector2{540, 1100}));
}

TEST_F(EventSystemTest, AControlThatDeclinesDragsLeavesThemToTheOneBehind) {
    GameObject& list = Target(*root, "list", {540, 960}, 800);
    GameObject& knob = Target(list, "knob", {540, 960});
    engine.Build([&] {
        list.AddComponent<DragRecorder>(journal);
        knob.AddComponent<DragRecorder>(journal, false);
    });

    // Four steps of 40 pixels: 920, 880, 840 and 800. The knob ends at 860, so Exit comes before
    // the third move.
    Drag({540, 960}, {540, 800}, 4);

    // The knob's DragRecorder writes to the same journal, so the absence of InitDrag, BeginDrag
    // and Drag shows that it was passed over, not just that the list was served too.
    EXPECT_EQ(Events("knob"), (Journal{"Enter", "Down", "Move", "Up", "Move", "Exit", "Move", "Move"}));
    const Journal listEvents = Events("list");
    EXPECT_NE(std::find(listEvents.begin(), listEvents.end(), "BeginDrag"), listEvents.end());
}

TEST_F(EventSystemTest, ThePressedObjectHearsMovesAfterThePointerLeftIt) {
    Target(*root, "target", {540, 960}, 100);
    Press({540, 960});
    Move({540, 1200});
    Move({540, 1300});
    EXPECT_EQ(Events("target"), (Journal{"Enter", "Down", "Exit", "Move", "Move"}));
}

TEST_F(EventSystemTest, TheFrontMostGraphicTakesThePointer) {
    Target(*root, "back", {540, 960}, 400);
    Target(*root, "front", {600, 960}, 200);
    // The point is inside both squares: the back one spans 340 to 740 across and the front one 500
    // to 700. The later sibling wins, and the one behind hears nothing at all.
    Tap({600, 960});
    EXPECT_TRUE(Events("back").empty());
    EXPECT_FALSE(Events("front").empty());

    // A canvas of a higher sort order is in front, whatever the order the canvases came in.
    InterfaceCanvas* overlay = nullptr;
    engine.Build([&] { overlay = &DefaultControls::CreateCanvas(engine, "overlay"); });
    overlay->SortOrder = 5;
    canvas->SortOrder = 1;
    Target(overlay->GetGameObject(), "overlaid", {600, 960}, 50);
    // Without this the events of the first tap would still stand under "front" and fail the check
    // that it is empty.
    journal.clear();
    Tap({600, 960});
    EXPECT_TRUE(Events("front").empty());
    EXPECT_FALSE(Events("overlaid").empty());
}

TEST_F(EventSystemTest, GroupsAndCoversDecideWhatThePointerReaches) {
    Button* button = nullptr;
    int clicks = 0;
    engine.Build([&] {
        button = &DefaultControls::CreateButton(*root, "button", "Go");
        button->OnClick.Add(this, [&] { ++clicks; });
    });
    // Added after the button, so in front of it, and large enough to cover it wholly.
    GameObject& cover = Target(*root, "cover", {540, 960}, 2000);
    CanvasGroup* group = nullptr;
    engine.Build([&] { group = &cover.AddComponent<CanvasGroup>(); });
    UI::Image* coverImage = cover.GetComponent<UI::Image>();
    ASSERT_NE(coverImage, nullptr);
    const Vector2 at = Center(*button);

    Tap(at);
    EXPECT_EQ(clicks, 0) << "an opaque cover catches the pointer";

    coverImage->RaycastTarget = false;
    Tap(at);
    EXPECT_EQ(clicks, 1) << "a cover that lets the pointer through";

    // Catching is switched on again, so that the group alone accounts for the next tap getting
    // through.
    coverImage->RaycastTarget = true;
    group->BlocksRaycasts = false;
    Tap(at);
    EXPECT_EQ(clicks, 2) << "a group that does not block raycasts";

    CanvasGroup* buttonGroup = nullptr;
    // This group is on the root, above the button and the cover. The click count staying at 2
    // means the tap was refused, and the button shows it through its Disabled state.
    engine.Build([&] { buttonGroup = &root->AddComponent<CanvasGroup>(); });
    buttonGroup->Interactable = false;
    Tap(at);
    EXPECT_EQ(clicks, 2) << "a group above the button that is not interactable";
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, AnObjectScaledToNothingCatchesNoPointer) {
    GameObject& target = Target(*root, "target", {100, 100}, 100);
    // The square collapses onto its centre. Neither a tap on that centre nor one at the screen's
    // origin may reach it.
    target.SetLocalScale({0, 0, 1});
    Tap({100, 100});
    Tap({0, 0});
    EXPECT_TRUE(Events("target").empty());
}

TEST_F(EventSystemTest, AMaskHidesItsChildrenOutsideItsRectangle) {
    GameObject& viewport = Target(*root, "viewport", {540, 960}, 400);
    engine.Build([&] { viewport.AddComponent<RectMask>(); });
    Target(viewport, "inside", {540, 960}, 100);
    // The viewport covers 760 to 1160 up and this child 1250 to 1350, so it lies wholly outside
    // the mask although it is a child of the viewport.
    Target(viewport, "outside", {540, 1300}, 100);

    Tap({540, 1300});
    Tap({540, 960});

    EXPECT_TRUE(Events("outside").empty());
    EXPECT_FALSE(Events("inside").empty());
}

TEST_F(EventSystemTest, APressSelectsAControlAndAPressOnNothingClearsTheSelection) {
    Button* first = nullptr;
    Button* second = nullptr;
    engine.Build([&] {
        first = &DefaultControls::CreateButton(*root, "first", "1");
        second = &DefaultControls::CreateButton(*root, "second", "2");
        // Moves the second button off the first, so that each centre belongs to one button.
        RectTransform::Of(second->GetGameObject()).SetAnchoredPosition({0, 300});
        first->GetGameObject().AddComponent<PointerRecorder>(journal);
    });

    Tap(Center(*first));
    EXPECT_EQ(events->CurrentSelectedGameObject(), &first->GetGameObject());
    Tap(Center(*second));
    EXPECT_EQ(events->CurrentSelectedGameObject(), &second->GetGameObject());
    Tap({10, 10});
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
    const Journal firstEvents = Events("first");
    // One Select from the first tap and one Deselect from the second; the tap on nothing takes the
    // selection from the second button and leaves the first alone.
    EXPECT_EQ(std::count(firstEvents.begin(), firstEvents.end(), "Select"), 1);
    EXPECT_EQ(std::count(firstEvents.begin(), firstEvents.end(), "Deselect"), 1);
}

TEST_F(EventSystemTest, AReleaseIsReportedInItsFrameOnly) {
    bool releasedInFrame = false;
    engine.GetInput().PushPointer({3, PointerPhase::Down, {5, 5}});
    Frame();
    engine.GetInput().PushPointer({3, PointerPhase::Up, {5, 5}});
    engine.GetInput().PushPointer({4, PointerPhase::Move, {5, 5}});
    // Asked before the frame that handles the queued release, and already true. Pointer 4 has only
    // moved, so it does not count, and after the next frame the release of pointer 3 is over as
    // well.
    releasedInFrame = events->PointerReleasedThisFrame(3);
    EXPECT_TRUE(releasedInFrame);
    EXPECT_FALSE(events->PointerReleasedThisFrame(4));
    Frame();
    EXPECT_FALSE(events->PointerReleasedThisFrame(3));
}
