/*
 * Drives the character editor through its real scene: tests click, drag and type as a user would,
 * or set a widget directly, then read the outcome from the shown body's StoredCharacterData.
 * Shown() and Find() search the scene afresh on each call, because switching bodies or tabs
 * changes what is there to be found. The last test follows a look out of the editor, through Save
 * and into a customer's body that loads it by name.
 */
#include "characters/editor/EditorPickers.h"
#include "characters/editor/EditorView.h"
#include "engine/ui/Inspect.h"
#include "scenes/editor/EditorScene.h"
#include "scenes/people/People.h"
#include "support/UiTest.h"

namespace foil::CC
{
namespace
{

// Returns -1 for a shape that the look does not store, which keeps it apart from one stored at 0.
float Shape(const CharacterCustomization& body, std::string_view name)
{
    const auto& shapes = body.StoredCharacterData.Blendshapes;
    const auto found = std::ranges::find(shapes, name, &CC_Property::propertyName);
    return found == shapes.end() ? -1 : found->floatValue;
}

// The editor's own scene, as foilhouse-characters opens it.
struct LookEditorTest : UiTest
{
    LookEditorTest()
    {
        // The scene is loaded by its key, so it must be registered first. A few frames then pass
        // before a test looks for widgets.
        Scene::Register({kEditorScene, BuildEditorScene});
        Scene::Load(kEditorScene);
        RunFrames(3);
    }

    // Returns the first body found and throws when there is none, so a test stops with a reason.
    // Call it again after changing bodies rather than keeping the reference.
    static CharacterCustomization& Shown()
    {
        for (const Ref<CharacterCustomization>& body : Scene::FindAll<CharacterCustomization>())
            return *body;
        throw std::runtime_error("no body is shown");
    }

    // Without a condition the first widget of the type is taken, which suits only types that are
    // shown once or whose instances are interchangeable. Pass a condition to pick out one of
    // several.
    template <class Widget>
    static Widget& Find(const std::function<bool(const Widget&)>& which = {})
    {
        for (const Ref<Widget>& widget : Scene::FindAll<Widget>())
            if (!which || which(*widget))
                return *widget;
        throw std::runtime_error("no such widget is shown");
    }
};

TEST_F(LookEditorTest, OneBodyAndItsWindowAreShownAtATimeAndTheArrowsWrapRound)
{
    EXPECT_EQ(Shown().CharacterName, "Male0");
    EXPECT_EQ(Scene::FindAll<CC_UI_Util>().size(), 1u);
    Click("PreviousBody");
    EXPECT_EQ(Shown().CharacterName, "Worker0") << "back from the first is the last";
    Click("NextBody");
    // From Worker0, the last, the first click wraps to Male0 and the second reaches Female0.
    Click("NextBody");
    EXPECT_EQ(Shown().CharacterName, "Female0");
    EXPECT_EQ(Scene::FindAll<CharacterCustomization>().size(), 1u);
}

TEST_F(LookEditorTest, RaisingOneFigureSliderLowersTheOthersInProportion)
{
    auto& group = Find<Option_Proportional_Sliders>();
    ASSERT_EQ(group.sliders.size(), 3u);
    group.sliders[1]->SetValue(0.3f);
    group.sliders[2]->SetValue(0.1f);
    // The three values may add up to 1 at most. Raising this one to 0.8 leaves 0.2 for the others,
    // shared in their old ratio of 0.3 to 0.1, which makes 0.15 and 0.05.
    group.sliders[0]->SetValue(0.8f);
    EXPECT_NEAR(group.sliders[1]->Value(), 0.15f, 1e-5f);
    EXPECT_NEAR(group.sliders[2]->Value(), 0.05f, 1e-5f);
    EXPECT_NEAR(Shape(Shown(), "Slim"), 0.15f, 1e-5f) << "the look follows the sliders";
    EXPECT_NEAR(Shape(Shown(), "Heavy"), 0.8f, 1e-5f);
    EXPECT_EQ(group.sliders[0]->GetObject().Parent()->Parent()->Name(), "FigureSlider");
    const std::vector<ui::VisibleText> texts = ui::VisibleTexts();
    // Captions count from 1, so the third slider is Figure 3.
    EXPECT_TRUE(std::ranges::any_of(texts, [](const ui::VisibleText& t) { return t.text == "Figure 3"; }));
}

TEST_F(LookEditorTest, TheFaceSquareSetsItsShapesFromWhereItIsDragged)
{
    // The tab is opened before its pickers are looked up.
    Click("Head");
    auto& face = Find<Option_Grid_Picker>(
        [](const Option_Grid_Picker& picker) { return picker.CustomizationType == GridPickerType::Blendshape; });
    // The middle of the square is neutral. The shapes read 0 and not -1, so they are stored even
    // when they have no effect.
    face.updateValue({0.5f, 0.5f});
    for (const char* shape : {"JawWide", "HeadLong", "EarsOut"})
        EXPECT_EQ(Shape(Shown(), shape), 0) << shape;
    // The far corner is full on both axes: x drives JawWide, and the upper half of y drives
    // HeadLong.
    face.updateValue({1, 1});
    EXPECT_EQ(Shape(Shown(), "JawWide"), 1);
    EXPECT_EQ(Shape(Shown(), "HeadLong"), 1);
    EXPECT_EQ(Shape(Shown(), "EarsOut"), 0);
    // Below the middle, y drives EarsOut instead: 0.25 is half of the way from 0.5 down to 0,
    // hence 0.5. Crossing the middle also takes HeadLong back to 0, so the two opposites never
    // mix.
    face.updateValue({0.5f, 0.25f});
    EXPECT_EQ(Shape(Shown(), "EarsOut"), 0.5f);
    EXPECT_EQ(Shape(Shown(), "HeadLong"), 0);
}

TEST_F(LookEditorTest, PickersStepThroughTheirOptionsAndShowWhereTheyAre)
{
    Click("Head");
    auto& prints = Find<Option_Picker>(
        [](const Option_Picker& picker) { return picker.CustomizationType == PickerType::Texture; });
    EXPECT_EQ(prints.OptionText->Text(), "1/5");
    // A step left from the first option wraps to the last. The caption counts from 1 and the list
    // from 0, so 5/5 is entry 4.
    prints.navLeft();
    EXPECT_EQ(prints.OptionText->Text(), "5/5");
    const auto& textures = Shown().StoredCharacterData.TextureProperties;
    ASSERT_FALSE(textures.empty());
    EXPECT_EQ(textures.back().stringValue, people::kFacePrints[4]);

    // A blend-shape picker keeps only the chosen shape.
    Option_Picker* picker = nullptr;
    {
        // The wiring ends with this block, before the picker is used, which is why the pointer is
        // declared outside it.
        const Object::Wiring wiring;
        picker = &Object::Create("Shapes").Add<Option_Picker>();
        // This picker is made without a window of its own, so it borrows the caption of the other.
        picker->OptionText = *prints.OptionText;
    }
    Option_Picker& shapes = *picker;
    shapes.customizer = Shown();
    shapes.Options = {{.propertyName = "NoseBig"}, {.propertyName = "Smile"}};
    shapes.setOption(0);
    shapes.setOption(1);
    // The shape chosen first stays in the look with weight 0, as a missing one would read -1.
    EXPECT_EQ(Shape(Shown(), "NoseBig"), 0);
    EXPECT_EQ(Shape(Shown(), "Smile"), 1);
}

TEST_F(LookEditorTest, TheHairGridMarksWhatIsWornAndFillsItsRowsWithBlanks)
{
    Click("Hair");
    auto& grid = Find<Grid_Icon_Generator>();
    const int styles = Count(Shown().HairTables[0].Hairstyles);
    // gridIcons holds only the real styles. The blanks that fill up the rows are children of the
    // grid but are not in this list, so the two counts may differ.
    EXPECT_EQ(Count(grid.gridIcons), styles);
    EXPECT_GE(grid.GetObject().ChildCount(), Grid_Icon_Generator::kLeastIcons);
    const std::string worn = Shown().StoredCharacterData.HairNames[0];
    // An icon's object carries the name of its hairstyle, and that name is what ties it to the
    // look.
    for (const Ref<Grid_Icon>& icon : grid.gridIcons)
        EXPECT_EQ(icon->SelectedIcon->IsActiveInScene(), icon->GetObject().Name() == worn) << icon->GetObject().Name();

    // Takes an icon that is not worn yet, the second if the first is worn and otherwise the first,
    // so that the click has something to change. This needs at least two styles.
    Grid_Icon& other = *grid.gridIcons[worn == grid.gridIcons[0]->GetObject().Name() ? 1 : 0];
    other.m_Button->Click();
    EXPECT_EQ(Shown().StoredCharacterData.HairNames[0], other.GetObject().Name());
    EXPECT_TRUE(other.SelectedIcon->IsActiveInScene());
}

TEST_F(LookEditorTest, TheColourSlidersAreDraggedShowTheirValueAndComeBackOnARefresh)
{
    Click("Hair");
    auto& colour = Find<Option_Color_Picker>();
    // Pressed a little past an end, inside the track, a slider takes that end.
    const auto pressPast = [this](SliderUI& slider, Object& end, float beyond) {
        // The pointer must be in place before the button goes down, since the key events carry no
        // position.
        Send(MouseMoveEvent{ui::Box::Of(end).ScreenRect().Center() + Vec2(beyond, 0)});
        Send(KeyEvent{Key::Mouse0, true});
        Send(KeyEvent{Key::Mouse0, false});
        RunFrames(1);
        return std::string(slider.m_PercentText->Text());
    };
    EXPECT_EQ(pressPast(*colour.HueSlider, *colour.HueSlider->m_StartPoint, -6), "0");
    EXPECT_EQ(pressPast(*colour.SatSlider, *colour.SatSlider->m_EndPoint, 6), "255");
    EXPECT_EQ(pressPast(*colour.ValSlider, *colour.ValSlider->m_EndPoint, 6), "255");
    // Hue 0 with full saturation and full value is pure red, and the last FF is the alpha.
    EXPECT_EQ(Shown().StoredCharacterData.HairColor[0].stringValue, "FF0000FF");
    EXPECT_EQ(Shown().StoredCharacterData.HairColor[1].stringValue, "FF0000FF") << "every slot";

    // This moves the slider without touching the stored colour. The refresh then reads hue 0 back
    // from the look, and the number, the caption and the knob must all follow.
    colour.HueSlider->SetSliderPosByPercent(0.5f);
    colour.RefreshUIElement();
    EXPECT_FLOAT_EQ(colour.HueSlider->m_Percent, 0);
    EXPECT_EQ(colour.HueSlider->m_PercentText->Text(), "0");
    EXPECT_FLOAT_EQ(colour.HueSlider->m_SliderIcon->Position().x, colour.HueSlider->m_StartPoint->Position().x);
}

TEST_F(LookEditorTest, TheWheelZoomsTowardTheBodyAndFPutsTheViewBack)
{
    CameraController& orbit = *CameraController::instance();
    Send(MouseMoveEvent{{900, 360}});
    Send(WheelEvent{1});
    // One notch takes a tenth off the zoom target, from 1 to 0.9.
    EXPECT_NEAR(orbit.zoomTarget, 0.9f, 1e-5f);
    // The whole way in is 2.5 long, from -3.1 to -0.6, so a tenth of it moves the camera by 0.25
    // to -2.85.
    EXPECT_NEAR(orbit.cameraOffset.z, -3.1f + 0.25f, 1e-4f) << "10 % of the way toward the nearest";
    Tap(Key::F);
    EXPECT_EQ(orbit.zoomTarget, 1);
}

TEST_F(LookEditorTest, ASavedLookIsWornByThatPersonInTheShop)
{
    Find<Option_Slider>([](const Option_Slider& s) {
        return s.Property.propertyName == "Hips";
    }).slider->SetValue(0.7f);
    Click("Save");

    Object& holder = Object::Create("Shop");
    // The holder is inactive, so the customer is dressed while out of the scene, and Initialize()
    // is called by hand once the name is set. The name has to come first, as the saved look is
    // found by it.
    holder.SetActive(false);
    CharacterCustomization& customer = CustomerBody(false).Spawn(holder);
    customer.CharacterName = "Male0";
    customer.Initialize();
    EXPECT_NEAR(Shape(customer, "Hips"), 0.7f, 1e-5f);

    // A new name saves a look of its own beside the old one.
    Click("Name");
    Send(TextEvent{"Male5"});
    // Return commits the typed name, and the shown body then goes by it.
    Tap(Key::Return);
    EXPECT_EQ(Shown().CharacterName, "Male5");
    Find<Option_Slider>([](const Option_Slider& s) {
        return s.Property.propertyName == "Hips";
    }).slider->SetValue(0.2f);
    Click("Save");
    // Both looks are read after the second save, which shows that it added Male5 and left Male0's
    // 0.7 alone. Each is put on a fresh body, so no value can linger from the one before.
    for (const auto& [name, hips] : {std::pair{"Male0", 0.7f}, {"Male5", 0.2f}})
    {
        CharacterCustomization& other = CustomerBody(false).Spawn(holder);
        other.CharacterName = name;
        other.Initialize();
        EXPECT_NEAR(Shape(other, "Hips"), hips, 1e-5f) << name;
    }
}

} // namespace
} // namespace foil::CC
