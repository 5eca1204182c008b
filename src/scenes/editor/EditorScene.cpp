/*
 * Sets up the character look editor: a lit turntable, an orbiting camera and a window of controls
 * for each body in kSitters. BuildEditorScene spawns a body, builds its window, links the two and
 * then initialises the body, in that order. The widgets in a window's four tabs carry the name of
 * a property or blend shape, or the number of a hair slot, so the data set here decides what a
 * control changes. Drags on the square pickers reach their options through an event, while arrows
 * and dice call a widget's method directly.
 */
#include "scenes/editor/EditorScene.h"

#include "characters/editor/EditorPickers.h"
#include "characters/editor/EditorView.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Layout.h"
#include "scenes/kit/Kit.h"
#include "scenes/people/People.h"

namespace foil
{

namespace
{

using kit::Style;

constexpr float kWindowWidth = 430;
constexpr float kWindowHeight = 672;
constexpr float kFoldedHeight = 64;
constexpr float kPickerSize = 132;
constexpr float kScrollStep = 60;
constexpr float kIconTile = 72;
constexpr float kSliderHeight = 44;
constexpr Color kTabOn = kit::kAccent;
constexpr Color kTabOff = Rgb(0x4A3D5C);

// The bodies on the turntable: the look each starts with, and how its body is made.
struct Sitter
{
    // Also becomes the body's CharacterName and the end of its window's name.
    const char* look;
    bool isFemale;
    int workerIndex; // below 0: a customer
};
// The first two are customers, one of each sex; the last is the worker with index 0.
constexpr Sitter kSitters[] = {{"Male0", false, -1}, {"Female0", true, -1}, {"Worker0", false, 0}};

// Moves a list's content by the wheel while the pointer is over it.
class WheelScroll : public Component
{
public:
    // Set by the builder; while it is empty the wheel does nothing. The component itself belongs
    // on the frame that stays still, as that box decides where the pointer counts.
    Ref<ui::Box> m_Content;

private:
    void OnFrame() override
    {
        ui::Box& view = ui::Box::Of(GetObject());
        const float wheel = Input::WheelNotches();
        if (wheel == 0 || !m_Content || !view.IsShown() || !view.ScreenRect().Contains(Input::PointerPosition()))
            return;
        // Room is the part of the content that does not fit: 500 units in a view of 300 leave 200,
        // so single notches down give offsets of 60, 120, 180 and then 200. Content that fits
        // gives 0 and stays at the top.
        const float room = std::max(m_Content->Size().y - view.Size().y, 0.0f);
        m_Offset = std::clamp(m_Offset - wheel * kScrollStep, 0.0f, room);
        // Offsets count y upward, so a positive one lifts the content and uncovers what lies
        // below.
        m_Content->SetOffset({0, m_Offset});
    }

    // Kept between notches and clamped again at the next one, so a list that has become shorter is
    // pulled back then.
    float m_Offset = 0;
};

// Pointer pictures, drawn here: a pointer for the scene and a cross-hair over the pickers.
std::shared_ptr<const Bitmap> ArrowCursor()
{
    constexpr int kSize = 24;
    Bitmap arrow(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            // A triangle from the top left, and its outline.
            const bool inside = x <= y * 0.62f && y < 20;
            // Row 10 spans x from 0 to 6, since 10 * 0.62 is 6.2: pixels 0, 5 and 6 are dark and 1
            // to 4 light. Row 19 is dark all along and closes the triangle at the bottom.
            const bool edge = inside && (x == 0 || x >= static_cast<int>(y * 0.62f) - 1 || y >= 19);
            if (inside)
                arrow.At(x, y) = edge ? Pixel{26, 19, 38, 255} : Pixel{255, 248, 236, 255};
        }
    return std::make_shared<const Bitmap>(std::move(arrow));
}

std::shared_ptr<const Bitmap> CrossCursor()
{
    // An odd size gives the cross a true middle pixel, 12, on which the arms are centred.
    constexpr int kSize = 25;
    Bitmap cross(kSize, kSize);
    for (int i = 0; i < kSize; ++i)
        for (int w = -1; w <= 1; ++w)
        {
            const int j = kSize / 2 + w;
            const Pixel ink = w == 0 ? Pixel{255, 248, 236, 255} : Pixel{26, 19, 38, 255};
            // Pixels 9 to 15 stay open, so that the spot under the pointer can be seen; the arms
            // cover 0 to 8 and 16 to 24.
            if (std::abs(i - kSize / 2) > 3)
            {
                // One pass draws both bars, since swapping the coordinates turns the horizontal
                // one into the vertical one.
                cross.At(i, j) = ink;
                cross.At(j, i) = ink;
            }
        }
    return std::make_shared<const Bitmap>(std::move(cross));
}

// The palette the skin square reads its colour from: lighter to the left, warmer toward the top.
TexturePtr SkinPalette()
{
    constexpr Int2 kSize{64, 32};
    Bitmap palette(kSize.x, kSize.y);
    for (int y = 0; y < kSize.y; ++y)
        for (int x = 0; x < kSize.x; ++x)
        {
            // Dividing by the size less one makes the last column reach exactly 1. Row 0 is the
            // top and has a warmth of 1.
            const float depth = static_cast<float>(x) / (kSize.x - 1);
            const float warmth = 1 - static_cast<float>(y) / (kSize.y - 1);
            // The top left corner gets hue 0.085, saturation 0.3 and brightness 0.97, the bottom
            // right 0.055, 0.55 and 0.37. Saturation peaks at 0.65 in the top right, so all three
            // parts stay between 0 and 1.
            palette.At(x, y) =
                ToPixel(FromHsv({0.055f + 0.03f * warmth, 0.2f + 0.35f * depth + 0.1f * warmth, 0.97f - 0.6f * depth}));
        }
    return Texture::FromBitmap(std::move(palette));
}

void BuildStage()
{
    Object& sky = Object::Create("Sky");
    sky.Add<Light>(Light::Kind::Ambient, Rgb(0xE4ECFF), 0.55f).m_GroundColor = Rgb(0xF0D8C0);
    sky.AddChild("Sun", {}, Euler(45, 150, 0)).Add<Light>(Light::Kind::Sun, Rgb(0xFFF0D6), 1.6f).m_Shadows =
        Shadows::Soft;
    // Faces half a circle away from the sun, -30 against 150 degrees, and so lights the edges that
    // the sun leaves dark.
    sky.AddChild("Rim", {}, Euler(20, -30, 0)).Add<Light>(Light::Kind::Sun, Rgb(0xB8C8FF), 0.5f);

    MeshBuilder stage;
    stage.Paint(Rgb(0x3C3350)).Sides(48).Cylinder({0, -0.06f, 0}, {0, 0, 0}, 1.1f);
    // This disc is 4 cm wider than the first and ends 1 cm lower, so it shows as a coloured rim
    // around it. The top of the stage is at height 0.
    stage.Paint(kit::kAccent).Sides(48).Cylinder({0, -0.07f, 0}, {0, -0.01f, 0}, 1.14f);
    Object::Create("Stage").Add<MeshRenderer>(stage.Build());
}

// The orbit rig: the camera looks at the body's chest from its front.
void BuildCameraRig()
{
    Object& rig = Object::Create("CameraRig");
    // The half turn puts the camera, which hangs 3.1 behind the rig's centre, on the +z side. The
    // tilt of 6 degrees lifts it by about 0.32, to a height of 1.37. Turning the rig carries the
    // camera around the body at an unchanged distance.
    rig.SetPose({0, 1.05f, 0}, Euler(6, 180, 0));
    auto& orbit = rig.Add<CC::CameraController>();
    orbit.cursorTexture = ArrowCursor();
    Camera& camera = rig.AddChild("Camera", {0, 0, -3.1f}).Add<Camera>();
    camera.m_FieldOfView = 34;
    camera.m_ShowsSky = false;
    camera.m_Background = Rgb(0x272035);
    camera.m_Priority = 1;
}

// Three arrows and a count: the steps of a picker.
template <class Picker>
Picker& Stepper(ui::Node parent, std::string_view caption)
{
    // Works for a picker type that has navLeft, navRight, randomize and an OptionText. What it
    // steps through is left to the caller, who fills in the returned picker.
    const ui::Node row = kit::CaptionedRow(parent, caption);
    auto& picker = row.Add<Picker>();
    kit::IconButton(row, "Previous", Icon::ChevronLeft, {picker, &Picker::navLeft}, Style::Quiet);
    picker.OptionText = kit::Text(row, {}, kit::Type::Strong);
    // A fixed width keeps the buttons from shifting when the text changes its length.
    picker.OptionText->GetBox().SetWidth(52);
    picker.OptionText->SetAlignment(ui::kCenter);
    kit::IconButton(row, "Next", Icon::ChevronRight, {picker, &Picker::navRight}, Style::Quiet);
    kit::IconButton(row, "Random", Icon::Dice5, {picker, &Picker::randomize}, Style::Quiet);
    return picker;
}

// The widget sits on the row and is told which kind of value to drive and under which name; the
// slider inside is its input. The callers pass 0.9 to 1.1, starting at 1, for scalars, and 0 to 1,
// starting at 0, for blend shapes.
CC::Option_Slider& LookSlider(ui::Node parent, std::string_view caption, CC::SliderType type, std::string property,
                              float min, float max, float start)
{
    const ui::Node row = kit::CaptionedRow(parent, caption);
    auto& widget = row.Add<CC::Option_Slider>();
    widget.CustomizationType = type;
    widget.Property.propertyName = std::move(property);
    ui::Slider& slider = kit::Slider(row, "Slider");
    kit::Grown(slider, 2);
    slider.SetRange(min, max);
    // Set silently, so that placing the knob during building does not count as a change of the
    // look.
    slider.SetValueSilently(start);
    widget.slider = slider;
    kit::IconButton(row, "Random", Icon::Dice5, {widget, &CC::Option_Slider::randomize}, Style::Quiet);
    return widget;
}

// A square that is dragged on, with a cross-hair pointer over it.
CC::Grid_Picker& Square(ui::Node parent, const std::string& name)
{
    // Gives the bare square and its marker; the callers add a background and the option that
    // listens to m_onPickerDrag.
    const ui::Node square = parent.AddChild(name);
    square->SetSize(Vec2(kPickerSize)).BlockPointer();
    auto& picker = square.Add<CC::Grid_Picker>();
    picker.rectFrame = square;
    square.Add<CC::SetCursor>().cursorTexture = CrossCursor();
    const ui::Node marker = square.AddChild("Marker");
    marker->SetSize(Vec2(18)).Float();
    // A corner radius of 9 on a square of 18 makes the marker a round ring, through which the
    // background stays visible.
    marker.Add<ui::Panel>(kClear, 9).SetBorder(kWhite, 3);
    picker.rectFramePicker = marker;
    picker.Picker = marker.GetObject();
    // With the pivot in its middle, the marker's position is the picked point itself and not one
    // of its corners.
    marker->Place(ui::kCenter).SetPivot(ui::kCenter);
    return picker;
}

// A template pairs a name with a function that furnishes an object and returns its main component,
// so the icons can be made later, by the generator that holds the template.
Template<CC::Grid_Icon> IconTemplate()
{
    return {"Icon", [](Object& root) -> CC::Grid_Icon& {
                const ui::Node tile(root);
                tile->SetSize(Vec2(kIconTile));
                auto& surface = tile.Add<ui::Panel>(kit::kTile, kit::kRadius);
                auto& group = tile.Add<ui::Group>();
                auto& button = tile.Add<ui::Button>();
                // The captured references stay good because surface, group and button sit on the
                // same object. Hovering changes the border and disabling the opacity, which leaves
                // the surface's colour free to mark the selection.
                button.SetLook([&surface, &group](ui::ControlState state) {
                    surface.SetBorder(kit::kAccent.WithAlpha(0.6f), state == ui::ControlState::Hovered ? 2.0f : 0.0f);
                    group.SetOpacity(state == ui::ControlState::Disabled ? 0.35f : 1.0f);
                });
                const ui::Node picture = tile.AddChild("Picture");
                picture->Fill(kit::kSmallGap);
                auto& image = picture.Add<ui::Image>();
                const ui::Node ring = tile.AddChild("Selected");
                ring->Fill();
                ring.Add<ui::Panel>(kClear, kit::kRadius).SetBorder(kit::kAccent, 4);
                auto& icon = root.Add<CC::Grid_Icon>();
                icon.Icon = image;
                icon.SelectedIcon = ring.GetObject();
                icon.m_Image = surface;
                icon.m_Button = button;
                icon.ColorSelected = Rgb(0xDDF3EF);
                icon.ColorUnselected = kit::kTile;
                return icon;
            }};
}

// Caption and action are left empty, for whoever makes buttons from the template to fill in.
Template<ui::Button> ChoiceTemplate()
{
    return {"Choice", [](Object& root) -> ui::Button& {
                const ui::Node holder(root);
                ui::Button& button = kit::Button(holder, {}, {}, Style::Plain);
                button.GetBox().Fill();
                holder->SetHeight(40);
                kit::CaptionOf(button).SetFontSize(15);
                return button;
            }};
}

// Sets neither a property nor a range, unlike LookSlider, because these sliders are made and
// driven as a group by the widget that holds the template.
Template<CC::Option_Slider> FigureSliderTemplate()
{
    return {"FigureSlider", [](Object& root) -> CC::Option_Slider& {
                const ui::Node row = kit::Row(root);
                row->Fill();
                auto& widget = root.Add<CC::Option_Slider>();
                widget.m_Caption = kit::Text(row, {});
                widget.m_Caption->GetBox().Grow();
                ui::Slider& slider = kit::Slider(row, "Slider");
                kit::Grown(slider, 2);
                widget.slider = slider;
                // Takes the place of the dice that ends the other slider rows, so that the sliders
                // line up.
                row.AddChild("Spacer")->SetWidth(kit::kTouchSize);
                return widget;
            }};
}

void BuildBodyTab(ui::Node menu)
{
    LookSlider(menu, "Height", CC::SliderType::Scalar, "Height", 0.9f, 1.1f, 1);
    LookSlider(menu, "Width", CC::SliderType::Scalar, "Width", 0.9f, 1.1f, 1);
    kit::Text(menu, "Figure: 1 heavy, 2 slim, 3 broad. Together they make at most a whole.", kit::Type::Caption);
    const ui::Node group = kit::Column(menu, 0);
    auto& figure = group.Add<CC::Option_Proportional_Sliders>();
    // The order has to match the text above, which calls heavy 1, slim 2 and broad 3, as the
    // captions show a number and not these names.
    figure.Objects = {"Heavy", "Slim", "Broad"};
    figure.SliderHeight = kSliderHeight;
    figure.TextPrefix = "Figure ";
    figure.SliderObject = FigureSliderTemplate();
    LookSlider(menu, "Hips", CC::SliderType::Blendshape, "Hips", 0, 1, 0);

    const ui::Node row = kit::Row(menu);
    CC::Grid_Picker& square = Square(row, "SkinSquare");
    auto& palette = square.GetObject().Add<ui::Image>(SkinPalette(), ui::Scaling::Stretch);
    palette.SetRadius(kit::kRadius);
    auto& skin = square.GetObject().Add<CC::Option_Grid_Picker>();
    skin.CustomizationType = CC::GridPickerType::Color;
    // The picture on show is also the one that the colour is read from, so the shade under the
    // marker and the skin agree.
    skin.colorTexture = palette.GetTexture();
    skin.ColorProperty = {.propertyName = "_Tint", .meshTag = std::string(people::kBodyTag)};
    // The square knows about positions and the option about colours; this link turns a drag on one
    // into a change by the other.
    square.m_onPickerDrag.Add(skin, &CC::Option_Grid_Picker::updateValue);
    const ui::Node words = kit::Grown(kit::Column(row, kit::kSmallGap, ui::Align::Start));
    kit::Text(words, "Skin", kit::Type::Strong);
    kit::Text(words, "Lighter to the left, warmer toward the top.", kit::Type::Caption);
    kit::IconButton(words, "RandomSkin", Icon::Dice5, {square, &CC::Grid_Picker::randomize}, Style::Quiet);
}

void BuildFaceTab(ui::Node menu)
{
    const ui::Node row = kit::Row(menu);
    CC::Grid_Picker& square = Square(row, "FaceSquare");
    square.GetObject().Add<ui::Panel>(kit::kWell, kit::kRadius).SetGradient(Rgb(0xE6D6BE));
    auto& face = square.GetObject().Add<CC::Option_Grid_Picker>();
    face.CustomizationType = CC::GridPickerType::Blendshape;
    // The two directions are independent: right drives one shape, and up and down have one each.
    // Left has none, as the text beside the square tells the player.
    face.ShapesXPos = {"JawWide"};
    face.ShapesYPos = {"HeadLong"};
    face.ShapesYNeg = {"EarsOut"};
    square.m_onPickerDrag.Add(face, &CC::Option_Grid_Picker::updateValue);
    const ui::Node words = kit::Grown(kit::Column(row, kit::kSmallGap, ui::Align::Start));
    kit::Text(words, "Head shape", kit::Type::Strong);
    kit::Text(words, "Right for a wider jaw, up for a longer head, down for ears that stand out.", kit::Type::Caption);
    kit::IconButton(words, "RandomFace", Icon::Dice5, {square, &CC::Grid_Picker::randomize}, Style::Quiet);

    LookSlider(menu, "Nose", CC::SliderType::Blendshape, "NoseBig", 0, 1, 0);
    LookSlider(menu, "Smile", CC::SliderType::Blendshape, "Smile", 0, 1, 0);

    auto& prints = Stepper<CC::Option_Picker>(menu, "Face paint");
    prints.CustomizationType = CC::PickerType::Texture;
    prints.Property = {.propertyName = "_Print", .meshTag = std::string(people::kBodyTag)};
    // The options all write the same property on the same mesh and differ in their string, the
    // name of a print.
    for (std::string_view print : people::kFacePrints)
        prints.Options.push_back(
            {.propertyName = "_Print", .stringValue = std::string(print), .meshTag = std::string(people::kBodyTag)});

    auto& details = Stepper<CC::Option_MultiPicker>(menu, "Complexion");
    // One entry with a list of names is enough, since a step changes a single texture property of
    // the body.
    CC::MultiPicker skin{.Property = {.propertyName = "_Texture", .meshTag = std::string(people::kBodyTag)}};
    for (std::string_view detail : people::kSkinDetails)
        skin.Objects.emplace_back(detail);
    details.Properties = {skin};
}

// The heading with a swatch of the colour and a dice, and a full-width slider a component, each showing its value.
CC::Option_Color_Picker& ColourPicker(ui::Node parent, std::string_view heading)
{
    const ui::Node column = kit::Column(parent, 0);
    auto& picker = column.Add<CC::Option_Color_Picker>();
    const ui::Node top = kit::Row(column);
    kit::Grown(kit::Text(top, heading, kit::Type::Strong));
    const ui::Node swatch = top.AddChild("Preview");
    swatch->SetSize({kit::kTouchSize * 2, kit::kTouchSize * 0.75f});
    picker.ColorPreview = swatch.Add<ui::Panel>(kWhite, kit::kRadius);
    // Wrapped in a lambda because randomize is passed an argument here, which a plain method
    // reference could not supply.
    kit::IconButton(top, "RandomColour", Icon::Dice5, {picker, [&picker] { picker.randomize(false); }}, Style::Quiet);
    picker.HueSlider = kit::ValueSliderRow(column, "Hue");
    picker.SatSlider = kit::ValueSliderRow(column, "Saturation");
    picker.ValSlider = kit::ValueSliderRow(column, "Brightness");
    return picker;
}

void BuildHairTab(ui::Node menu, bool hasBeards)
{
    const ui::Node grid = kit::Grid(menu, 5, kit::kSmallGap);
    auto& styles = grid.Add<CC::Grid_Icon_Generator>();
    styles.CustomizationType = CC::GridIconType::Hair;
    styles.Slot = 0;
    styles.IconTemplate = IconTemplate();

    // Hair styles use slot 0 and beards slot 1, so the beard row makes sense for a body with a
    // second hair table and is left out for others.
    if (hasBeards)
    {
        auto& beard = Stepper<CC::Option_Picker>(menu, "Beard");
        beard.CustomizationType = CC::PickerType::Hair;
        beard.Slot = 1;
    }
    CC::Option_Color_Picker& colour = ColourPicker(menu, "Hair colour");
    colour.Hair = true;
    colour.HairSlot = -1;
    colour.Property = {.propertyName = "_Hair_Color", .meshTag = std::string(people::kHairTag)};
}

void BuildClothesTab(ui::Node menu)
{
    const ui::Node row = kit::Row(menu);
    auto& apparel = row.Add<CC::Apparel_Menu>();
    kit::IconButton(row, "Previous", Icon::ChevronLeft, {apparel, &CC::Apparel_Menu::navLeft}, Style::Quiet);
    apparel.OptionText = kit::CenteredText(row, {}, kit::Type::Heading);
    apparel.OptionText->GetBox().Grow();
    kit::IconButton(row, "Next", Icon::ChevronRight, {apparel, &CC::Apparel_Menu::navRight}, Style::Quiet);
    const kit::ScrollFrame list = kit::ScrollArea(menu, 3);
    list.panel.Add<WheelScroll>().m_Content = list.content;
    // The menu gets an empty container and a template for its buttons, so the list of clothes is
    // filled while the editor runs and not here.
    apparel.Container = list.content.GetObject();
    apparel.ButtonTemplate = ChoiceTemplate();
}

// A tab is a coloured surface that its manager recolours.
ui::Button& Tab(ui::Node tabs, const char* key)
{
    const ui::Node tab = tabs.AddChild(key);
    tab->SetHeight(40).Grow();
    tab.Add<ui::Panel>(kTabOff, kit::kRadius);
    ui::Button& button = tab.Add<ui::Button>();
    ui::Label& label = kit::CenteredText(tab, key, kit::Type::Light);
    label.GetBox().Fill();
    return button;
}

// The window that edits one body.
ui::Node BuildEditorWindow(ui::Node canvas, const Sitter& sitter, const CC::CharacterCustomization& body)
{
    // The windows for all bodies are placed in the same corner. The body itself is needed here
    // just for the number of its hair tables, so it must have been spawned but not yet
    // initialised.
    const ui::Node window = canvas.AddChild(std::string("Editor") + sitter.look);
    window->Float().Place(ui::kTopLeft, {kit::kMargin, -kit::kMargin}).SetPivot(ui::kTopLeft);
    // Clipping is what makes the fold work: the column inside keeps its full height, and whatever
    // lies below the folded 64 units is cut off.
    window->SetSize({kWindowWidth, kWindowHeight}).Clip().BlockPointer();
    window.Add<ui::Panel>(kit::kPaper, kit::kLargeRadius).SetShadow({kit::kNight.WithAlpha(0.4f), {0, -6}, 18});
    auto& util = window.Add<CC::CC_UI_Util>();
    auto& folding = window.Add<CC::ExpandableWindow>();
    folding.ExpandedHeight = kWindowHeight;
    folding.ClosedHeight = kFoldedHeight;

    auto& sound = window.Add<CC::UISound>();
    // As tall as the open window even while it folds, so that folding only hides it.
    const ui::Node column = kit::Column(window, kit::kGap);
    column->Span({ui::kTopLeft, ui::kTopRight}).SetPivot(ui::kTop).SetHeight(kWindowHeight);

    // The title bar drags the window; its buttons step between bodies and fold it.
    const ui::Node items = kit::Header(column, "Look editor", {}, Icon::Palette);
    // The header returns the holder of its buttons; the parent of that is the whole title bar,
    // which is the part to drag by.
    auto& drag = ui::Node(*items.GetObject().Parent()).Add<CC::DragHandle>();
    drag.WindowToDrag = window;
    kit::IconButton(items, "PreviousBody", Icon::ChevronLeft, {util, &CC::CC_UI_Util::characterPrev}, Style::Dark);
    kit::IconButton(items, "NextBody", Icon::ChevronRight, {util, &CC::CC_UI_Util::characterNext}, Style::Dark);
    kit::IconButton(items, "Fold", Icon::ChevronUp, {folding, &CC::ExpandableWindow::setExpandedState}, Style::Dark);

    const ui::Node body_ = kit::Grown(kit::Column(column, kit::kGap));
    body_->SetMinSize({0, 0});
    body_.GetObject().Get<ui::Layout>()->SetPadding({kit::kMargin - kit::kSmallGap, 0});
    const ui::Node nameRow = kit::Row(body_);
    auto& name = nameRow.Add<CC::CC_InputField>();
    name.m_Field = kit::Grown(kit::Field(nameRow, "Name", "Look name")).GetObject().Get<ui::TextField>();
    kit::Button(nameRow, "Load", {util, &CC::CC_UI_Util::loadCharacter}, Style::Plain, Icon::Refresh);
    kit::Button(nameRow, "Save",
                {util,
                 [&util, &sound] {
                     util.saveCharacter();
                     sound.playUISound(1);
                 }},
                Style::Primary, Icon::ContentSave);

    const ui::Node tabs = kit::Row(body_, kit::kSmallGap);
    auto& tabManager = tabs.Add<CC::Tab_Manager>();
    tabManager.TabColorActive = kTabOn;
    tabManager.TabColorInactive = kTabOff;
    for (const char* tab : {"Body", "Head", "Hair", "Clothes"})
        Tab(tabs, tab).m_OnClick.Add(sound, [&sound] { sound.playUISound(0); });
    const ui::Node menus = kit::Grown(kit::Column(body_, 0));
    tabManager.TabParent = menus.GetObject();
    // The menus are added in the order of the tabs: Body, Head, Hair, Clothes. Position is the one
    // thing that pairs them here, so a new tab needs its menu at the same place in the row.
    BuildBodyTab(kit::Grown(kit::Column(menus, kit::kSmallGap)));
    BuildFaceTab(kit::Grown(kit::Column(menus, kit::kSmallGap)));
    BuildHairTab(kit::Grown(kit::Column(menus, kit::kSmallGap)), body.HairTables.size() > 1);
    BuildClothesTab(kit::Grown(kit::Column(menus, kit::kSmallGap)));
    return window;
}

void BuildHelp(ui::Node canvas)
{
    const ui::Node plate = kit::Plate(canvas);
    kit::Pin(plate, ui::kBottomRight);
    kit::Text(plate, "Right drag: turn    Middle drag: move    Wheel: zoom    F: reset view", kit::Type::Light);
}

} // namespace

void BuildEditorScene()
{
    BuildStage();
    BuildCameraRig();

    Object& editor = Object::Create("Editor");
    auto& manager = editor.Add<CC::CC_UI_Manager>();
    editor.Add<AudioSource>();
    for (const char* sound : {"SFX_ButtonLightTap", "SFX_Popup2", "SFX_WhipSoft"})
        if (const AudioClipPtr clip = AudioClip::Find(sound))
            manager.UISounds.push_back(clip);

    Object& parent = Object::Create("CharacterParent");
    // Set before the loop, so that the manager knows the parent by the time bodies are spawned
    // under it.
    manager.CharacterParent = parent;
    const ui::Node canvas = kit::ScreenCanvas(editor, "Canvas");
    for (const Sitter& sitter : kSitters)
    {
        // An index of 0 or more takes that worker's body, and isFemale is not read; -1 takes a
        // customer of the given sex.
        CC::CharacterCustomization& body = sitter.workerIndex >= 0 ? WorkerBody(sitter.workerIndex).Spawn(parent)
                                                                   : CustomerBody(sitter.isFemale).Spawn(parent);
        body.CharacterName = sitter.look;
        body.UI = BuildEditorWindow(canvas, sitter, body).GetObject();
        // Comes last, when the body has its name and its window is complete, so that it starts up
        // with its controls in place.
        body.Initialize();
    }
    BuildHelp(canvas);
}

} // namespace foil
