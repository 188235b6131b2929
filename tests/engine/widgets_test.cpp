// Templates, the canvas and the widgets, on a real offscreen window.
#include <QBuffer>
#include <QImage>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/qt/item_view.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/virtual_list.h"
#include "tests/support/ui_harness.h"

namespace pipfort {
namespace {

using testing::ElementsAre;

// QImage::save opens the closed buffer for writing by itself.
Bytes Png(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return {buffer.data().begin(), buffer.data().end()};
}

// The harness is a base class, so it is built before the members, and root can be initialised
// through its Show.
struct WidgetsTest : testing::Test, UiHarness {
    template <class T>
    T& Find(std::string_view name) {
        return root.Find(name).GetOrAdd<T>();
    }
    QColor ColorAt(const Object& object) {
        const Vec2 pixel = window.ToPixels(object.Position());
        return window.Picture().pixelColor(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::vector<std::string> notes;
    Object& root = Show(TestTemplate("Widgets"));
};

// The canvas is 1080 units wide, so 540 pixels make 2 units a pixel. Its height stops growing at
// 2520 units, or 1260 pixels: of 1460 pixels 200 are left over, 100 of them above. At 940 by 960
// the height sets the scale, the canvas takes 540 pixels and 200 stay free on each side.
TEST(Canvas, KeepsItsWidthGrowsTallerAndThenLetterboxes) {
    const struct {
        int width, height;
        float canvasHeight;
        Vec2 topLeft;
    } cases[] = {{540, 960, 1920, {0, 0}},
                 {540, 1260, 2520, {0, 0}},
                 {540, 1460, 2520, {0, 100}},
                 {940, 960, 1920, {200, 0}}};
    for (const auto& each : cases) {
        UiHarness ui(each.width, each.height);
        EXPECT_EQ(ui.Show(TestTemplate("Widgets")).Size(), (Vec2{1080, each.canvasHeight}));
        // The origin is the middle of the canvas and y points up, so this is the top left corner.
        EXPECT_EQ(ui.window.ToPixels({-540, each.canvasHeight / 2}), each.topLeft);
    }
}

TEST_F(WidgetsTest, NamedItemsBecomeObjectsInTheirOwnFirstState) {
    EXPECT_TRUE(root.Find("ShownInside").IsActiveSelf());
    EXPECT_FALSE(root.Find("HiddenInside").IsActiveSelf());
    EXPECT_EQ(root.Find("Slots/Slot1").Position(), (Vec2{-240, 60}));

    root.Find("Slot1").SetSiblingIndex(0);
    // No frame runs between the reordering and the reading of the position, so the layout is
    // forced.
    Object::LayOutNow();
    EXPECT_EQ(root.Find("Slot1").Position(), (Vec2{-440, 60}));
    EXPECT_THROW(root.Set("noSuchProperty", 1), std::logic_error);
    EXPECT_THROW(Show("no/SuchTemplate"), std::runtime_error);
}

TEST(Scenes, AViewMadeReadyStaysHiddenUntilItsSceneLoads) {
    UiHarness ui;
    const auto middle = [&ui] { return ui.window.Picture().pixelColor(270, 480); };
    SceneManager::SetScenes({{"Empty", {}}, {"Backdrop", TestTemplate("Backdrop")}});
    // With 0 frames the load follows MakeReady at once; with 30 the waiting view has had time to
    // appear, and must not. The second pass starts with Backdrop active, so loading Empty has to
    // take it off the screen first.
    for (const int framesBetween : {0, 30}) {
        SceneManager::Load("Empty");
        ui.RunFrame();
        SceneManager::MakeReady("Backdrop");
        for (int frame = 0; frame < framesBetween; ++frame) ui.RunFrame();
        EXPECT_NE(middle(), QColor(Qt::blue)) << framesBetween;

        SceneManager::Load("Backdrop");
        ui.RunFrame();
        ASSERT_EQ(SceneManager::ActiveScene().name, "Backdrop");
        const Ref<Object> scene = Object::Roots().back();
        EXPECT_EQ(middle(), QColor(Qt::blue)) << framesBetween;
        EXPECT_TRUE(scene->Find("Shown").IsActiveSelf());
        EXPECT_FALSE(scene->Find("Hidden").IsActiveSelf());
    }
    EXPECT_THROW(SceneManager::MakeReady("Nowhere"), std::invalid_argument);
}

// Each view taken is made again, hidden, once it has gone; a scene change drops the one in waiting.
TEST(Scenes, AViewKeptReadyIsMadeAgainAfterEachUseWhileItsSceneLasts) {
    UiHarness ui;
    const auto middle = [&ui] { return ui.window.Picture().pixelColor(270, 480); };
    const std::string backdrop = TestTemplate("Backdrop");
    SceneManager::SetScenes({{"Empty", {}}, {"Next", {}}});
    SceneManager::Load("Empty");
    ui.RunFrame();
    // The probe serves only to reach the item that views share as their parent. The reference is
    // to that layer, not to the probe's own item, as it is still read after the scene changes.
    QQuickItem& layer = *ItemView::Of(Object::CreateGroup("Probe"))->Item().parentItem();
    const auto hiddenInLayer = [&layer] {
        return std::ranges::count_if(layer.childItems(),
                                     [](const QQuickItem* item) { return !item->isVisible(); });
    };
    ui.window.Views().KeepReady(backdrop);
    for (int use = 0; use < 3; ++use) {
        for (int frame = 0; frame < 30; ++frame) ui.RunFrame();
        EXPECT_NE(middle(), QColor(Qt::blue)) << use;
        // Checked by ASSERT, because the next line takes the last child to be the waiting view.
        ASSERT_EQ(hiddenInLayer(), 1) << use;
        const QQuickItem* waiting = layer.childItems().back();

        Object& shown = ui.Show(backdrop);
        // The same item proves that Show took the waiting view and did not build another.
        EXPECT_EQ(&ItemView::Of(shown)->Item(), waiting) << use;
        EXPECT_EQ(middle(), QColor(Qt::blue)) << use;
        EXPECT_TRUE(shown.Find("Shown").IsActiveSelf()) << use;
        EXPECT_FALSE(shown.Find("Hidden").IsActiveSelf()) << use;
        shown.Destroy();
        ui.RunFrame();
    }
    for (int frame = 0; frame < 30; ++frame) ui.RunFrame();
    SceneManager::Load("Next");
    for (int frame = 0; frame < 30; ++frame) ui.RunFrame();
    // The change of scene drops the waiting view and ends the keeping: the view shown below is
    // built afresh, and none is made after it goes.
    EXPECT_EQ(hiddenInLayer(), 0);
    Object& made = ui.Show(backdrop);
    EXPECT_EQ(middle(), QColor(Qt::blue));
    made.Destroy();
    for (int frame = 0; frame < 30; ++frame) ui.RunFrame();
    EXPECT_EQ(hiddenInLayer(), 0);
}

// The second write of each takes the short way, past QML's own, unless QML has bound the property again.
TEST_F(WidgetsTest, TheGameWritesOverBindingsAndThroughAliases) {
    const auto get = [&](const Object& object, std::string_view name) { return object.GetView()->Get(name); };
    // 5 is the first write and 6 the second; before 7, bindAgain makes QML bind the property anew.
    // Each time followed is written last, and bound must keep its own value.
    for (const int value : {5, 6, 7}) {
        if (value == 7) root.Call("bindAgain", {});
        root.Set("bound", value);
        root.Set("followed", value * 10);
        EXPECT_EQ(get(root, "bound"), ViewValue(value));
    }
    for (const char* text : {"one", "two"}) {
        root.Set("aliased", std::string(text));
        EXPECT_EQ(get(root.Find("AliasTarget"), "text"), ViewValue(std::string(text)));
    }
}

TEST_F(WidgetsTest, QmlAnimationsAndTimersFollowTheSteppedClock) {
    root.cue.Subscribe([this](const std::string& name) { notes.push_back(name); });
    player.Step(50);
    // Adding 540, half the canvas width, measures the distance from the left edge.
    EXPECT_NEAR(root.Find("Mover").Position().x + 540, 500, 1);
    player.Step(149);
    EXPECT_TRUE(notes.empty());
    // The steps now add up to 201; at 199 the cue had not yet come.
    player.Step(2);
    EXPECT_THAT(notes, ElementsAre("late"));
}

TEST_F(WidgetsTest, OnlyRichTextReadsMarkup) {
    Text& label = Find<Text>("Label");
    const std::string markup = "<color=#ff0000>Hi</color>";
    label.SetRichText(markup);
    const float rich = label.Owner().Size().x;
    label.SetText(markup);
    // Read as plain text, all 25 characters of the markup are drawn and not just the two of "Hi",
    // hence the far greater width.
    EXPECT_GT(label.Owner().Size().x, rich * 4);
    EXPECT_EQ(label.GetText(), markup);
    label.SetRichText("<sprite name=Mana>Hi");
    EXPECT_THAT(label.Owner().Size().x - rich, testing::AllOf(testing::Gt(40), testing::Lt(80)));
}

TEST_F(WidgetsTest, ADownloadedPictureIsDrawnTintedGreyedOrNotAtAll) {
    EXPECT_FALSE(Sprite::FromEncodedImage(Bytes{1, 2, 3}));
    // A valid PNG is refused too when it is 5000 pixels wide.
    EXPECT_FALSE(Sprite::FromEncodedImage(Png(5000, 1, Qt::red)));

    Image& image = Find<Image>("Picture");
    image.SetSprite(Sprite::FromEncodedImage(Png(8, 8, Qt::yellow)));
    EXPECT_EQ(ColorAt(image.Owner()), QColor(Qt::yellow));
    // The tint multiplies each channel: yellow (1, 1, 0) by (1, 0, 1) leaves (1, 0, 0), red.
    image.SetColor({1, 0, 1, 1});
    EXPECT_EQ(ColorAt(image.Owner()), QColor(Qt::red));
    root.SetGrey(true);
    EXPECT_EQ(ColorAt(image.Owner()), QColor(87, 87, 87));
    image.SetEnabled(false);
    EXPECT_EQ(ColorAt(image.Owner()), QColor(Qt::blue));
}

// First is already on, so tapping it changes nothing. Tapping Second turns First off, and that is
// reported before Second's own change. Setting Second on again is no change, and the silent call
// turns Second off without a note from either.
TEST_F(WidgetsTest, TogglesOfAGroupNotifyOnlyOfChanges) {
    for (const std::string name : {"First", "Second"}) {
        Find<Toggle>(name).changed.Subscribe(
            [this, name](bool on) { notes.push_back(name + (on ? " on" : " off")); });
    }
    player.Tap("First");
    player.Tap("Second");
    Find<Toggle>("Second").SetOn(true);
    Find<Toggle>("First").SetOnSilently(true);
    EXPECT_THAT(notes, ElementsAre("First off", "Second on"));
    EXPECT_FALSE(Find<Toggle>("Second").IsOn());
}

TEST_F(WidgetsTest, ABarFollowsTheFingerAndReportsItsTrigger) {
    Slider& slider = Find<Slider>("Slider");
    bool reached = false;
    slider.targetActions.push_back({10, [&](bool now) { reached = now; }});
    player.Tap("Slider");
    EXPECT_NEAR(slider.Value(), 5, 0.01);
    // The animation from 5 to 10 lasts 1, so the trigger at 10 is still unreached after 0.5 and
    // reached after 1.1.
    slider.AnimateValue(10, 1);
    player.Step(0.5);
    EXPECT_FALSE(reached);
    player.Step(0.6);
    EXPECT_TRUE(reached);
}

TEST_F(WidgetsTest, AnInputFieldTakesKeysOnlyWhileItHasTheKeyboard) {
    InputField& field = Find<InputField>("InputField");
    field.submitted.Subscribe([this](const std::string& text) { notes.push_back(text); });
    field.SetCharacterLimit(6);
    window.Type("lost");
    player.Tap("InputField");
    // The x is the sixth character and fills the limit; \b removes it, "т" takes its place and ",
    // мир" no longer fits. The limit counts characters, as "Привет" is 12 bytes in UTF-8. The line
    // break submits.
    window.Type("Привеx\bт, мир\n");
    player.Tap("Free");
    window.Type("\b");
    EXPECT_THAT(notes, ElementsAre("Привет"));
    EXPECT_EQ(field.GetText(), "Привет");
}

TEST_F(WidgetsTest, AVirtualListReusesAFewRows) {
    VirtualList& list = Find<VirtualList>("List");
    list.rowTemplate = {{}, TestTemplate("Cell")};
    list.height = [](int) { return 100; };
    // Naming each row after its entry lets the lookups below tell which entries have a row at the
    // moment.
    list.fill = [](int index, Object& row) { row.SetName(fmt::format("Entry{}", index)); };
    list.InitData(1000);
    EXPECT_TRUE(player.TryFind("Entry3"));
    EXPECT_FALSE(player.TryFind("Entry4"));

    list.MoveToIndex(500);
    // The entry moved to is centred in the list. The last one cannot be, so the list stops at its
    // end, with Entry996 still in reach.
    EXPECT_EQ(player.Find("Entry500").Position(), list.Owner().Position());
    list.MoveToIndex(999);
    EXPECT_TRUE(player.TryFind("Entry996"));
    EXPECT_EQ(list.FillCount(), 6);
}

}  // namespace
}  // namespace pipfort
