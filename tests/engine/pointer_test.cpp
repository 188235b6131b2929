// Where presses, drags and drops go.
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/ui_harness.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

class Piece : public Component, public IPressHandler, public IDragHandler {
public:
    Piece(Object& owner, Notes& notes) : Component(owner), _notes(notes) {}

private:
    void OnPointerDown(const PointerEvent&) override { _notes.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { _notes.push_back("up"); }
    // Lets the pointer reach what lies beneath the piece. Otherwise the piece, which follows the
    // pointer, would itself be in the way of the drop.
    void OnBeginDrag(const PointerEvent&) override { Owner().SetBlocksInput(false); }
    void OnDrag(const PointerEvent& event) override { Owner().SetPosition(event.position); }
    void OnEndDrag(const PointerEvent&) override { _notes.push_back("end"); }

    Notes& _notes;
};

class Slot : public Component, public IDropHandler {
public:
    Slot(Object& owner, Notes& notes) : Component(owner), _notes(notes) {}

private:
    // Reads the dragged object's name, so the drop has to arrive while that object is still alive.
    void OnDrop(const PointerEvent& event) override { _notes.push_back("drop " + event.dragged->Name()); }

    Notes& _notes;
};

struct PointerTest : testing::Test, UiHarness, Tracked {
    // Sets the button's action, so each accepted click adds the button's name to the notes.
    Button& NoteClicks(const std::string& name) {
        Button& button = *root.Find(name).Get<Button>();
        button.SetAction([this, name] { notes.push_back(name); });
        return button;
    }
    // The position at the time of the call. For an object that has been dragged, it is the place
    // where it was left.
    Vec2 At(const std::string& name) { return root.Find(name).Position(); }

    Notes notes;
    Object& root = Show(TestTemplate("Widgets"));
};

TEST_F(PointerTest, ATapReachesOnlyAnUncoveredInteractableButton) {
    Button& free = NoteClicks("Free");
    NoteClicks("Covered");
    player.Tap("Free");
    player.Tap("Covered");
    // Pressing on the button and letting go elsewhere is no click. With the covered tap and the
    // disabled one, three of the four attempts must leave no note.
    player.Drag(At("Free"), At("Piece"), 0.2);
    free.SetInteractable(false);
    player.Tap("Free");
    EXPECT_THAT(notes, ElementsAre("Free"));
}

TEST_F(PointerTest, ASortOverrideLiftsAnObjectAboveItsCoverWithoutMovingAnything) {
    NoteClicks("Covered");
    const Vec2 covered = At("Covered");
    const Vec2 neighbour = At("Slot2");
    root.Find("Covered").SetSortOverride(1);
    // Slot2 stands next to this one. Lifting an object has to change only what lies on top, so
    // neither its neighbour nor the lifted button may shift.
    root.Find("Slot1").SetSortOverride(1);
    player.Tap("Covered");
    EXPECT_EQ(root.Find("Covered").Bounds().Center(), covered);
    EXPECT_EQ(At("Slot2"), neighbour);

    // Clearing the override puts the button back under its cover, so the second tap adds nothing.
    root.Find("Covered").SetSortOverride(std::nullopt);
    player.Tap("Covered");
    EXPECT_THAT(notes, ElementsAre("Covered"));
}

TEST_F(PointerTest, ALongPressTakesThePlaceOfTheClick) {
    Button& button = NoteClicks("Free");
    button.SetLongPressAction([this] { notes.push_back("long"); });
    button.SetPointerUpAction([this] { notes.push_back("up"); });
    player.Hold(At("Free"), 0.3);
    player.Hold(At("Free"), 0.7);
    // The hold of 0.3 seconds is an ordinary click and gives "up" and then "Free". The hold of 0.7
    // passes the long press time, gives "long" while still held, and at its release only "up".
    EXPECT_THAT(notes, ElementsAre("up", "Free", "long", "up"));
}

TEST_F(PointerTest, AReleaseRunsPointerUpThenDropThenDragEnd) {
    root.Find("Piece").Add<Piece>(notes);
    root.Find("Slot1").Add<Slot>(notes);
    player.Drag(At("Piece"), At("Slot1"), 0.2);
    EXPECT_THAT(notes, ElementsAre("down", "up", "drop Piece", "end"));
    // The piece moved itself to the pointer on each drag event, so it ends on the slot where it
    // was let go.
    EXPECT_EQ(root.Find("Piece").Bounds().Center(), At("Slot1"));
}

TEST_F(PointerTest, AnObjectMayDieMidDragOrInItsOwnClick) {
    Input::PointerReleased().Subscribe(this, [this] { notes.push_back("released"); });
    root.Find("Piece").Add<Piece>(notes);
    root.Find("Slot1").Add<Slot>(notes);
    // Press, move and release are sent one by one so that the piece can be destroyed between them.
    // The release must then bring no "up", "drop" or "end", but the global signal still fires.
    window.Press(At("Piece"));
    window.Move(At("Slot2"));
    root.Find("Piece").Destroy();
    RunFrame();
    window.Release(At("Slot1"));
    EXPECT_THAT(notes, ElementsAre("down", "released"));

    // The button is below this root, so its own action destroys it while the click is being
    // handled. Afterwards the root reference is dead, and nothing below may use it.
    root.Find("Free").Get<Button>()->SetAction([this] { root.Destroy(); });
    player.Tap("Free");
    EXPECT_TRUE(Object::Roots().empty());
}

TEST_F(PointerTest, AListScrollsInsteadOfClickingAndComesToRestWithinItsEnds) {
    NoteClicks("Row1");
    NoteClicks("Row2");
    player.Hold(At("Row2"), 0);  // Clipped away.
    // A quick drag of 300 units in a tenth of a second. It starts on a button but must turn into
    // scrolling, so no click follows, and the list has to run on by more than 100 after the
    // release.
    player.Drag(At("Row1"), At("Row1") + Vec2{0, 300}, 0.1);
    const ScrollView& list = *ScrollView::Of(root.Find("ScrollView"));
    const float released = list.ContentPosition().y;
    player.Step(5);
    EXPECT_TRUE(notes.empty());
    EXPECT_GT(list.ContentPosition().y, released + 100);

    window.Wheel(list.Owner().Position(), -100);
    // The wheel asks for far more than is left, and the list stops exactly at its end. Here 0 is
    // the far end and 1 the one where the list begins.
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
    player.Drag(At("Row9"), At("Row9") + Vec2{0, 300}, 0.2);
    // A drag may pull the content past its end, which gives a value below 0. Once released, it
    // returns to 0 within two seconds.
    EXPECT_LT(list.VerticalNormalizedPosition(), 0);
    player.Step(2);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
}

TEST_F(PointerTest, AListHeldPastAnEndStaysUntilThePlayerScrollsIt) {
    ScrollView& list = *ScrollView::Of(root.Find("ScrollView"));
    list.HoldContentAt({0, -150});
    player.Step(2);
    // Such a place past the end would normally not last, as the test above shows. Held there, it
    // has to stay for as long as nobody touches the list.
    EXPECT_EQ(list.ContentPosition().y, -150);

    player.Drag(At("Row0"), At("Row0") + Vec2{0, 20}, 0.2);
    player.Step(2);
    // A short drag of 20 units is enough to end the hold, after which the list comes back to the
    // end where it begins.
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
}

TEST_F(PointerTest, APopupBlocksFromItsShowUntilItIsDestroyed) {
    NoteClicks("Free");
    const Ref<Popup> popup = Show(TestTemplate("Dialog")).Get<Popup>();
    // The popup exists but has not been shown, so its button cannot be found and taps still reach
    // what is beneath.
    EXPECT_FALSE(player.TryFind("Close"));
    player.Tap("Free");
    EXPECT_EQ(notes.size(), 1);

    popup->Show();
    player.Await("Close", 1);
    player.Tap("Free");
    player.Tap("Close");
    player.Tap("Free");
    // The tap on "Close" only starts the hiding, and the popup blocks until that is over. Neither
    // the tap before it nor the one after it reaches the button.
    EXPECT_EQ(popup->GetState(), Popup::State::Hiding);
    EXPECT_EQ(notes.size(), 1);

    player.Step(0.2);
    EXPECT_FALSE(popup);
    player.Tap("Free");
    EXPECT_EQ(notes.size(), 2);
}

TEST_F(PointerTest, APopupThatTakesNoInputLetsTapsThroughAndMayHideItself) {
    NoteClicks("Free");
    const Ref<Popup> popup = Show(TestTemplate("Dialog")).Get<Popup>();
    // Both are set before the popup is shown.
    popup->Owner().Set("modal", false);
    popup->Owner().Set("autoHideSeconds", 1);
    popup->Show();
    player.Step(1);
    player.Tap("Free");
    // A second after showing, the popup is still there although it hides itself after one. Half a
    // second later it has to be gone.
    EXPECT_TRUE(popup);
    EXPECT_THAT(notes, ElementsAre("Free"));
    player.Step(0.5);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace pipfort
