#pragma once

#include "characters/editor/CustomizerUI.h"
#include "engine/ui/Control.h"
#include "ui/widgets/SliderUI.h"

// The look editor's two-dimensional and colour pickers.
namespace foil::CC
{

// A square that is pressed or dragged on. Its marker follows the pointer, kept a little inside the edges, and every
// move reports where it is as fractions of the width and height, from the bottom left.
class Grid_Picker : public ui::Control
{
public:
    static constexpr float kMarkerInset = 10;

    void randomize();

    Required<ui::Box> rectFrame{*this, "rectFrame"};
    Ref<ui::Box> rectFramePicker; // the marker
    Vec2 rectSize{0};
    Ref<Object> Picker;
    Signal<Vec2> m_onPickerDrag;

private:
    void OnStart() override;
    void HandleDown(const ui::PointerEvent& event) override;
    void HandleDrag(const ui::PointerEvent& event) override;
    void Measure();
    void PlaceMarker(Vec2 local);
};

enum class GridPickerType
{
    Blendshape,
    Color,
};

// Turns a Grid_Picker's place into four lists of blend shapes, or into a colour read from a picture.
class Option_Grid_Picker : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override {}
    void updateValue(Vec2 coords);

    Ref<CharacterCustomization> customizer;
    std::vector<std::string> ShapesYNeg;
    std::vector<std::string> ShapesYPos;
    std::vector<std::string> ShapesXNeg;
    std::vector<std::string> ShapesXPos;
    bool save = true;
    TexturePtr colorTexture; // made from a bitmap, so that its pixels can be read
    GridPickerType CustomizationType = GridPickerType::Blendshape;
    CC_Property ColorProperty;
};

// A colour by hue, saturation and value sliders, for hair or a material colour, with an optional opacity.
class Option_Color_Picker : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setHue(float v);
    void setSat(float v);
    void setVal(float v);
    void setOpacity(float v);
    void randomize(bool RandomizeOpacity);

    Ref<CharacterCustomization> customizer;
    Ref<CC_UI_Util> parentUI;
    CC_Property Property;
    CC_Property OpacityProperty;
    bool Hair = false;
    int HairSlot = -1; // all slots
    Ref<ui::Graphic> ColorPreview;
    Required<SliderUI> HueSlider{*this, "HueSlider"};
    Required<SliderUI> SatSlider{*this, "SatSlider"};
    Required<SliderUI> ValSlider{*this, "ValSlider"};
    Ref<ui::Slider> OpacitySlider;
    Color color = kWhite;
    float hue = 0;
    float sat = 0.5f;
    float val = 0.5f;

private:
    void Apply();
};

} // namespace foil::CC
