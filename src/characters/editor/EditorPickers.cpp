/*
 * Turns pointer places, slider values and random draws into writes on the bound look. The square
 * picker knows nothing of a body: it clamps the pointer to its frame and sends a fraction of the
 * width and height through its signal, the form updateValue takes to set blend shapes or read a
 * colour. The colour picker keeps hue, saturation and value as its working state, and its three
 * setters meet in Apply, which builds the colour and stores it. Until InitializeUIElement has
 * bound a body, nothing is written to a look.
 */
#include "characters/editor/EditorPickers.h"

#include "engine/core/Random.h"

namespace foil::CC
{

// The square picker

void Grid_Picker::OnStart()
{
    Measure();
}

void Grid_Picker::Measure()
{
    rectSize = rectFrame->Size();
}

// Measures again on each press, since the frame may have changed size since the start, then runs
// the drag code so that a click without movement also reports a place.
void Grid_Picker::HandleDown(const ui::PointerEvent& event)
{
    Measure();
    HandleDrag(event);
}

void Grid_Picker::HandleDrag(const ui::PointerEvent& event)
{
    const Vec2 local = rectFrame->FromScreen(event.position) - rectFrame->LocalRect().min;
    const Vec2 clamped = glm::clamp(local, Vec2(0), rectSize);
    PlaceMarker(clamped);
    // A frame with no width or height reports 0 on that axis instead of dividing by zero.
    m_onPickerDrag(Vec2(rectSize.x > 0 ? clamped.x / rectSize.x : 0, rectSize.y > 0 ? clamped.y / rectSize.y : 0));
}

void Grid_Picker::randomize()
{
    Measure();
    const float r1 = Random::Float(0, 1);
    const float r2 = Random::Float(0, 1);
    m_onPickerDrag(Vec2(r1, r2));
    PlaceMarker(Vec2(r1, r2) * rectSize);
}

void Grid_Picker::PlaceMarker(Vec2 local)
{
    if (!rectFramePicker)
        return;
    // The inset is at most half the frame, so the lower bound of the clamp never passes the upper
    // one. On a 200 wide frame a pointer at 3 puts the marker at 10, though the reported fraction
    // stays 0.015; on a 12 wide frame the inset is 6 and the marker stays centred.
    const Vec2 inset(std::min(kMarkerInset, rectSize.x / 2), std::min(kMarkerInset, rectSize.y / 2));
    const Vec2 kept = glm::clamp(local, inset, rectSize - inset);
    rectFramePicker->Place(ui::kBottomLeft, kept).SetPivot(ui::kCenter);
}

// The blend-shape or colour square

void Option_Grid_Picker::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& /*parentUI*/)
{
    customizer = customizerScript;
}

void Option_Grid_Picker::updateValue(Vec2 coords)
{
    if (!customizer)
        return;
    if (CustomizationType == GridPickerType::Color)
    {
        if (!colorTexture)
            return;
        const Int2 size = colorTexture->Size();
        // A coordinate of 1 rounds to the size itself, one past the last pixel, so it is clamped:
        // on a 256 wide picture 256 becomes 255.
        const int x = std::clamp(RoundToInt(coords.x * static_cast<float>(size.x)), 0, std::max(size.x - 1, 0));
        const int y = std::clamp(RoundToInt(coords.y * static_cast<float>(size.y)), 0, std::max(size.y - 1, 0));
        // The picture's rows run from its top; the picker's from its bottom.
        const Vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(std::max(size.x, 1)),
                      1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(std::max(size.y, 1)));
        customizer->setColorProperty(ColorProperty, ToColor(colorTexture->At(uv)), true);
        return;
    }
    // Moves the centre of the square to 0, with each axis running from -1 to 1. A height of 0.25
    // gives y = -0.5, so the ShapesYNeg shapes get 0.5 and the ShapesYPos ones 0. Both sides are
    // written each time, so crossing the centre clears the side that was left.
    const float y = 2 * coords.y - 1;
    const float x = 2 * coords.x - 1;
    for (const std::string& shape : ShapesYNeg)
        customizer->setBlendshapeByName(shape, std::abs(std::clamp(y, -1.0f, 0.0f)), save);
    for (const std::string& shape : ShapesYPos)
        customizer->setBlendshapeByName(shape, std::clamp(y, 0.0f, 1.0f), save);
    for (const std::string& shape : ShapesXPos)
        customizer->setBlendshapeByName(shape, std::clamp(x, 0.0f, 1.0f), save);
    for (const std::string& shape : ShapesXNeg)
        customizer->setBlendshapeByName(shape, std::abs(std::clamp(x, -1.0f, 0.0f)), save);
}

// The colour picker

void Option_Color_Picker::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI_)
{
    customizer = customizerScript;
    parentUI = parentUI_;
    // Removing first keeps a second initialisation from adding the same listeners twice.
    HueSlider->m_SliderEvent.Remove(*this);
    SatSlider->m_SliderEvent.Remove(*this);
    ValSlider->m_SliderEvent.Remove(*this);
    HueSlider->m_SliderEvent.Add(*this, &Option_Color_Picker::setHue);
    SatSlider->m_SliderEvent.Add(*this, &Option_Color_Picker::setSat);
    ValSlider->m_SliderEvent.Add(*this, &Option_Color_Picker::setVal);
    if (OpacitySlider)
    {
        OpacitySlider->m_OnChanged.Remove(*this);
        OpacitySlider->m_OnChanged.Add(*this, &Option_Color_Picker::setOpacity);
    }
    RefreshUIElement();
}

void Option_Color_Picker::RefreshUIElement()
{
    if (!customizer)
        return;
    const CC_CharacterData& look = customizer->StoredCharacterData;
    std::optional<std::string> text;
    if (Hair)
    {
        // A HairSlot of -1 writes to all slots but can show just one, so slot 0 is read.
        const int slot = HairSlot < 0 ? 0 : HairSlot;
        if (IsIndexOf(look.HairColor, slot))
            text = look.HairColor[slot].stringValue;
    }
    else
        for (const CC_Property& stored : look.ColorProperties)
            if (stored.propertyName == Property.propertyName && stored.materialIndex == Property.materialIndex &&
                stored.meshTag == Property.meshTag)
                text = stored.stringValue;

    // The stored text has no leading "#", so one is added for parsing. When nothing is stored or
    // the text does not parse, the sliders and the preview stay as they were.
    if (const std::optional<Color> parsed = text ? ParseColor("#" + *text) : std::nullopt)
    {
        color = *parsed;
        if (ColorPreview)
            ColorPreview->SetColor(color.WithAlpha(1));
        const Hsv hsv = ToHsv(color);
        hue = hsv.h;
        sat = hsv.s;
        val = hsv.v;
        HueSlider->SetSliderPosByPercent(hue);
        SatSlider->SetSliderPosByPercent(sat);
        ValSlider->SetSliderPosByPercent(val);
    }
    if (!OpacitySlider)
        return;
    for (const CC_Property& stored : look.FloatProperties)
        if (stored.propertyName == OpacityProperty.propertyName &&
            stored.materialIndex == OpacityProperty.materialIndex && stored.meshTag == OpacityProperty.meshTag)
            OpacitySlider->SetValueSilently(stored.floatValue);
}

void Option_Color_Picker::setHue(float v)
{
    hue = v;
    Apply();
}

void Option_Color_Picker::setSat(float v)
{
    sat = v;
    Apply();
}

void Option_Color_Picker::setVal(float v)
{
    val = v;
    Apply();
}

void Option_Color_Picker::Apply()
{
    // Alpha is fixed at 1 here; opacity travels apart from the colour, as a float property through
    // setOpacity.
    color = FromHsv({hue, sat, val}, 1);
    if (ColorPreview)
        ColorPreview->SetColor(color);
    if (!customizer)
        return;
    if (Hair)
        customizer->setHairColor(Property, color, HairSlot, true);
    else
        customizer->setColorProperty(Property, color, true);
}

void Option_Color_Picker::setOpacity(float v)
{
    OpacityProperty.floatValue = v;
    if (customizer)
        customizer->setFloatProperty(OpacityProperty, true);
}

void Option_Color_Picker::randomize(bool RandomizeOpacity)
{
    hue = Random::Float(0, 1);
    val = Random::Float(0, 1);
    sat = Random::Float(0, 1);
    // Stores the colour directly, so it does not depend on the sliders' listeners. The events
    // raised below pass through setHue, setSat and setVal and apply it again, with the same result
    // because all three fields are already drawn.
    Apply();
    const auto show = [](SliderUI& slider, float value) {
        slider.SetSliderPosByPercent(value);
        slider.m_SliderEvent(value);
    };
    show(*HueSlider, hue);
    show(*SatSlider, sat);
    show(*ValSlider, val);
    if (RandomizeOpacity)
    {
        const float opacity = Random::Float(0, 1);
        setOpacity(opacity);
        if (OpacitySlider)
            OpacitySlider->SetValueSilently(opacity);
    }
}

} // namespace foil::CC
