/*
 * Connects the widgets of the character editor to one CharacterCustomization. CC_UI_Util hands the
 * character to the widgets below it through InitializeUIElement, which must come before they can
 * change anything, and has them read the stored look again through RefreshUIElement. Input goes
 * the other way: a widget's setter updates what it shows and then calls the character.
 * CC_UI_Manager stands above this, switching between characters and playing sounds, and is reached
 * through instance().
 */
#include "characters/editor/CustomizerUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/ui/Layout.h"

namespace foil::CC
{

namespace
{

struct ManagerInstance
{
    Ref<CC_UI_Manager> manager;
};

// A stored property is the one a widget edits when name, material and mesh all agree.
bool SameProperty(const CC_Property& a, const CC_Property& b)
{
    // The value is left out on purpose, since the stored one usually differs from the one the
    // widget holds.
    return a.propertyName == b.propertyName && a.materialIndex == b.materialIndex && a.meshTag == b.meshTag;
}

const CC_Property* Stored(const std::vector<CC_Property>& stored, const CC_Property& wanted)
{
    const auto found = std::ranges::find_if(stored, [&](const CC_Property& p) { return SameProperty(p, wanted); });
    return found == stored.end() ? nullptr : &*found;
}

int Wrap(int index, int count)
{
    // The remainder of a negative number is negative in C++, hence the second step: Wrap(-1, 5)
    // goes from -1 to 4, and Wrap(5, 5) gives 0. A count of 0 gives 0 and avoids dividing by zero.
    return count <= 0 ? 0 : ((index % count) + count) % count;
}

void ShowCount(ui::Label& label, int index, int count)
{
    // Shown counting from one, so index 0 of 5 reads 1/5, and an index of -1, meaning the stored
    // choice is not among the options, reads 0/5.
    label.SetPlainText(fmt::format("{}/{}", index + 1, count));
}

} // namespace

// The editor widgets below

void CC_UI_Util::Initialize(CharacterCustomization& customizerScript)
{
    customizer = customizerScript;
    // Widgets are found by their interface, so a new kind needs no registration here. One that
    // spawns further widgets initializes them itself, as Option_Proportional_Sliders does.
    for (const Ref<ICustomizerUI>& widget : GetObject().GetAllInChildren<ICustomizerUI>(Search::Everything))
        widget->InitializeUIElement(customizerScript, *this);
}

void CC_UI_Util::refreshUI()
{
    for (const Ref<ICustomizerUI>& widget : GetObject().GetAllInChildren<ICustomizerUI>(Search::Everything))
        widget->RefreshUIElement();
}

void CC_UI_Util::characterNext()
{
    if (const Ref<CC_UI_Manager> manager = CC_UI_Manager::instance())
        manager->characterNext();
}

void CC_UI_Util::characterPrev()
{
    if (const Ref<CC_UI_Manager> manager = CC_UI_Manager::instance())
        manager->characterPrev();
}

void CC_UI_Util::saveCharacter()
{
    if (customizer)
        customizer->SaveToJSON();
}

void CC_UI_Util::loadCharacter()
{
    if (!customizer)
        return;
    customizer->LoadFromJSON();
    // The widgets keep their own index, text or slider value, so they must read the look again
    // after it is replaced.
    refreshUI();
}

void CC_UI_Util::setCharacterName(const std::string& newName)
{
    if (customizer)
        customizer->setCharacterName(newName);
}

// The manager

Ref<CC_UI_Manager> CC_UI_Manager::instance()
{
    return PerRun<ManagerInstance>().manager;
}

void CC_UI_Manager::OnCreate()
{
    Ref<CC_UI_Manager>& first = PerRun<ManagerInstance>().manager;
    // The first manager stays; a later one destroys itself without touching the shared reference.
    if (first && first.Get() != this)
        return GetObject().Destroy();
    first = *this;
}

void CC_UI_Manager::OnDestroy()
{
    Ref<CC_UI_Manager>& first = PerRun<ManagerInstance>().manager;
    // A duplicate is destroyed as well, and must not clear the reference to the manager that
    // stays.
    if (first.Get() == this)
        first = {};
}

void CC_UI_Manager::SetActiveCharacter(int i)
{
    characterIndex = i;
    for (int k = 0; k < CharacterParent->ChildCount(); ++k)
    {
        Object& child = CharacterParent->Child(k);
        // Every child is visited, so exactly the one at index i ends up active, and its UI with
        // it. An index outside the children hides them all.
        child.SetActive(k == i);
        if (const Ref<CharacterCustomization> look = child.Get<CharacterCustomization>(); look && look->UI)
            look->UI->SetActive(k == i);
    }
}

void CC_UI_Manager::characterNext()
{
    const int count = CharacterParent->ChildCount();
    // Steps past the last child to the first. With no children the index becomes 0.
    SetActiveCharacter(characterIndex + 1 >= count ? 0 : characterIndex + 1);
}

void CC_UI_Manager::characterPrev()
{
    const int count = CharacterParent->ChildCount();
    // From 0 it goes to the last child; the max keeps the index at 0 rather than -1 when there are
    // no children.
    SetActiveCharacter(characterIndex - 1 < 0 ? std::max(count - 1, 0) : characterIndex - 1);
}

void CC_UI_Manager::playUIAudio(int Index)
{
    const Ref<AudioSource> source = GetObject().Get<AudioSource>();
    if (!source)
        return;
    // An index outside the list leaves the clip as it was, and the source plays that one.
    if (IsIndexOf(UISounds, Index))
        source->SetClip(UISounds[Index]);
    source->Play();
}

void UISound::playUISound(int index)
{
    if (const Ref<CC_UI_Manager> manager = CC_UI_Manager::instance())
        manager->playUIAudio(index);
}

// The name field

void CC_InputField::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& /*parentUI*/)
{
    customizer = customizerScript;
    m_Field->SetText(customizerScript.CharacterName);
    // Initializing again would otherwise add a second listener, and each edit would set the name
    // twice.
    m_Field->m_OnChanged.Remove(*this);
    m_Field->m_OnChanged.Add(*this, [this](const std::string& text) {
        if (customizer)
            customizer->setCharacterName(text);
    });
}

void CC_InputField::RefreshUIElement()
{
    if (customizer)
        m_Field->SetText(customizer->CharacterName);
}

// The apparel list

void Apparel_Menu::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& /*parentUI*/)
{
    customizer = customizerScript;
    optionsCount = Count(customizerScript.ApparelTables);
    // Fills the list from the first table. This only builds buttons; the character's clothes
    // change when one is clicked.
    setOption(0);
}

void Apparel_Menu::setOption(int i)
{
    navIndex = i;
    if (!customizer || !IsIndexOf(customizer->ApparelTables, i))
        return;
    const scrObj_Apparel& table = customizer->ApparelTables[i];
    OptionText->SetText(table.Label);
    // Goes backwards, so the indexes still to come stay right even if a destroyed child leaves the
    // container at once.
    for (int k = Container->ChildCount() - 1; k >= 0; --k)
        Container->Child(k).Destroy();

    const auto addButton = [&](const std::string& text, const std::string& item, int material) {
        ui::Button& button = ButtonTemplate.Spawn(*Container);
        if (const Ref<ui::Label> label = button.GetObject().GetInChildren<ui::Label>(Search::Everything))
            label->SetPlainText(text);
        // The item's name, the table index and the material index are copied into the listener,
        // because it runs long after this loop and its references have ended.
        button.m_OnClick.Add(*this, [this, item, i, material] {
            if (customizer)
                customizer->setApparelByName(item, i, material);
        });
    };
    for (const Apparel& item : table.Items)
    {
        // An item without materials gets a single button that asks for material 0. One with three
        // materials gets three buttons, each with the material's label before the item's name.
        if (item.Materials.empty())
            addButton(item.DisplayName, item.Name, 0);
        for (int k = 0; k < Count(item.Materials); ++k)
            addButton(item.Materials[k].Label + " " + item.DisplayName, item.Name, k);
    }
}

void Apparel_Menu::navLeft()
{
    setOption(Wrap(navIndex - 1, optionsCount));
}

void Apparel_Menu::navRight()
{
    setOption(Wrap(navIndex + 1, optionsCount));
}

// The icon grid

void Grid_Icon::setSelected(bool b)
{
    m_Image->SetColor(b ? ColorSelected : ColorUnselected);
    if (SelectedIcon)
        SelectedIcon->SetActive(b);
}

void Grid_Icon_Generator::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& /*parentUI*/)
{
    customizer = customizerScript;
    const auto addIcon = [&](const std::string& name, const std::string& picture) {
        Grid_Icon& icon = IconTemplate.Spawn(GetObject());
        // The object's name is the tile's key: Choose passes it to the character, and
        // RefreshUIElement compares it with what is worn.
        icon.GetObject().SetName(name);
        if (icon.Icon)
        {
            // A tile whose picture is unnamed or does not exist hides its picture but can still be
            // chosen.
            const bool hasPicture = !picture.empty() && Texture::Exists(picture);
            if (hasPicture)
                icon.Icon->SetTexture(Texture::Load(picture));
            icon.Icon->GetObject().SetActive(hasPicture);
        }
        icon.m_Button->m_OnClick.Add(*this, [this, &icon] { Choose(icon); });
        gridIcons.push_back(icon);
    };
    // The type lets only one of these two blocks run. A slot outside its tables adds no icons, and
    // the refresh below then fills the grid with blanks.
    if (CustomizationType == GridIconType::Hair && IsIndexOf(customizerScript.HairTables, Slot))
        for (const Hairstyle& style : customizerScript.HairTables[Slot].Hairstyles)
            addIcon(style.Name, style.Icon);
    if (CustomizationType == GridIconType::Apparel && IsIndexOf(customizerScript.ApparelTables, Slot))
        for (const Apparel& item : customizerScript.ApparelTables[Slot].Items)
            addIcon(item.Name, item.Icon);
    RefreshUIElement();
}

void Grid_Icon_Generator::Choose(Grid_Icon& icon)
{
    if (!customizer)
        return;
    const std::string& name = icon.GetObject().Name();
    if (CustomizationType == GridIconType::Hair)
        customizer->setHairByName(name, Slot);
    else
        customizer->setApparelByName(name, Slot, 0);
    // Marks by identity and not by name, so one tile alone is selected after a click.
    for (const Ref<Grid_Icon>& other : gridIcons)
        if (other)
            other->setSelected(other.Get() == &icon);
}

void Grid_Icon_Generator::RefreshUIElement()
{
    if (!customizer)
        return;
    const CC_CharacterData& look = customizer->StoredCharacterData;
    const std::vector<std::string>& names =
        CustomizationType == GridIconType::Hair ? look.HairNames : look.ApparelNames;
    // The look may hold fewer names than there are slots, so the index is checked before it is
    // read.
    const std::string worn = IsIndexOf(names, Slot) ? names[Slot] : std::string();
    for (const Ref<Grid_Icon>& icon : gridIcons)
        if (icon)
            icon->setSelected(icon->GetObject().Name() == worn);

    // Blank tiles fill the grid's first rows, so that a short table still reads as a grid.
    while (GetObject().ChildCount() < kLeastIcons)
    {
        Grid_Icon& blank = IconTemplate.Spawn(GetObject());
        blank.GetObject().SetName("Blank");
        blank.m_Button->SetInteractable(false);
        blank.setSelected(false);
        if (blank.Icon)
            blank.Icon->GetObject().SetActive(false);
    }
}

// The option picker

void Option_Picker::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& /*parentUI*/)
{
    customizer = customizerScript;
    RefreshUIElement();
}

void Option_Picker::RefreshUIElement()
{
    if (!customizer)
        return;
    const CC_CharacterData& look = customizer->StoredCharacterData;
    switch (CustomizationType)
    {
    case PickerType::Hair: {
        // Stands in when the slot has no hair table. It is a named variable because styles is a
        // reference to it in that case.
        const std::vector<Hairstyle> none;
        const auto& styles = IsIndexOf(customizer->HairTables, Slot) ? customizer->HairTables[Slot].Hairstyles : none;
        optionsCount = Count(styles);
        const std::string worn = IsIndexOf(look.HairNames, Slot) ? look.HairNames[Slot] : std::string();
        const auto found = std::ranges::find(styles, worn, &Hairstyle::Name);
        // A hairstyle that is not in the table shows as the first one.
        navIndex = found == styles.end() ? 0 : static_cast<int>(found - styles.begin());
        break;
    }
    case PickerType::Texture: {
        optionsCount = Count(Options);
        if (const CC_Property* stored = Stored(look.TextureProperties, Property))
        {
            const auto found = std::ranges::find(Options, stored->stringValue, &CC_Property::stringValue);
            // Two cases are kept apart: a stored texture missing from the options gives -1, shown
            // as 0, while no stored texture at all counts as the first option.
            navIndex = found == Options.end() ? -1 : static_cast<int>(found - Options.begin());
        }
        else
            navIndex = 0;
        break;
    }
    case PickerType::Blendshape:
        optionsCount = Count(Options);
        // The first stored shape that is also an option decides the index. If none is, navIndex
        // keeps its value.
        for (const CC_Property& shape : look.Blendshapes)
        {
            const auto found = std::ranges::find(Options, shape.propertyName, &CC_Property::propertyName);
            if (found != Options.end())
            {
                navIndex = static_cast<int>(found - Options.begin());
                break;
            }
        }
        break;
    }
    ShowLabel();
}

void Option_Picker::ShowLabel()
{
    ShowCount(*OptionText, navIndex, optionsCount);
}

void Option_Picker::setOption(int i)
{
    navIndex = i;
    // The label is updated even without a character; only the calls below need one.
    ShowLabel();
    if (!customizer)
        return;
    switch (CustomizationType)
    {
    case PickerType::Hair:
        customizer->setHair(i, Slot);
        break;
    case PickerType::Texture:
        if (IsIndexOf(Options, i))
            customizer->setTextureProperty(Options[i], true);
        break;
    case PickerType::Blendshape:
        // The options exclude each other, so all shapes go to 0 before the chosen one goes to 1.
        // Picking the second of three ends with 0, 1, 0.
        for (const CC_Property& option : Options)
            customizer->setBlendshapeByName(option.propertyName, 0, true);
        if (IsIndexOf(Options, i))
            customizer->setBlendshapeByName(Options[i].propertyName, 1, true);
        break;
    }
}

void Option_Picker::navLeft()
{
    setOption(Wrap(navIndex - 1, optionsCount));
}

void Option_Picker::navRight()
{
    // From -1 this goes to the first option, and from the last it wraps round to the first.
    setOption(Wrap(navIndex + 1, optionsCount));
}

void Option_Picker::randomize()
{
    // With no options there is nothing to draw from. Going through setOption changes the label and
    // the character together.
    if (optionsCount > 0)
        setOption(Random::Int(0, optionsCount));
}

// The texture multi-picker

void Option_MultiPicker::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI_)
{
    customizer = customizerScript;
    parentUI = parentUI_;
    RefreshUIElement();
}

void Option_MultiPicker::RefreshUIElement()
{
    if (!customizer || Properties.empty())
        return;
    // The first entry speaks for the whole group: its list gives the count, and its stored texture
    // gives the index.
    const MultiPicker& first = Properties.front();
    optionsCount = Count(first.Objects);
    if (const CC_Property* stored = Stored(customizer->StoredCharacterData.TextureProperties, first.Property))
    {
        const auto found = std::ranges::find(first.Objects, stored->stringValue);
        navIndex = found == first.Objects.end() ? -1 : static_cast<int>(found - first.Objects.begin());
    }
    else
        navIndex = 0;
    ShowCount(*OptionText, navIndex, optionsCount);
}

void Option_MultiPicker::setOption(int j)
{
    navIndex = j;
    ShowCount(*OptionText, navIndex, optionsCount);
    if (!customizer)
        return;
    for (MultiPicker& picker : Properties)
    {
        // The lists may differ in length. Option 3 with lists of five and three sets the first
        // property and leaves the second as it is.
        if (!IsIndexOf(picker.Objects, j))
            continue;
        // Writing the value into the widget's own property does not disturb later lookups, because
        // SameProperty ignores it.
        picker.Property.stringValue = picker.Objects[j];
        customizer->setTextureProperty(picker.Property, true);
    }
}

void Option_MultiPicker::navLeft()
{
    setOption(Wrap(navIndex - 1, optionsCount));
}

void Option_MultiPicker::navRight()
{
    setOption(Wrap(navIndex + 1, optionsCount));
}

void Option_MultiPicker::randomize()
{
    if (optionsCount > 0)
        setOption(Random::Int(0, optionsCount));
}

// The slider

void Option_Slider::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI_)
{
    customizer = customizerScript;
    parentUI = parentUI_;
    if (!slider)
        slider = GetObject().GetInChildren<ui::Slider>(Search::Everything);
    if (!slider)
        return Log::Warning("The look slider {} has no slider", GetObject().Name());
    // The slider's own starting value is what a look without a stored value shows, so it must be
    // read before the refresh below changes the slider.
    defaultValue = slider->Value();
    slider->m_OnChanged.Remove(*this);
    slider->m_OnChanged.Add(*this, &Option_Slider::setProperty);
    RefreshUIElement();
}

void Option_Slider::RefreshUIElement()
{
    if (!customizer || !slider)
        return;
    const CC_CharacterData& look = customizer->StoredCharacterData;
    const CC_Property* stored = nullptr;
    if (CustomizationType == SliderType::Blendshape)
    {
        // Blendshapes are matched by name alone, while the float properties below must agree in
        // material and mesh too.
        const auto found = std::ranges::find(look.Blendshapes, Property.propertyName, &CC_Property::propertyName);
        stored = found == look.Blendshapes.end() ? nullptr : &*found;
    }
    else
        stored = Stored(look.FloatProperties, Property);
    // Set silently, so that showing a stored value does not run setProperty and write it back to
    // the character.
    slider->SetValueSilently(stored ? stored->floatValue : defaultValue);
}

void Option_Slider::setProperty(float value)
{
    Property.floatValue = value;
    if (!customizer)
        return;
    if (CustomizationType == SliderType::Scalar)
    {
        Log::Info("{} = {}", Property.propertyName, value);
        customizer->setFloatProperty(Property, true);
    }
    else
        customizer->setBlendshapeByName(Property.propertyName, value, true);
}

void Option_Slider::randomize()
{
    // Not silent, unlike the refresh: the change event is what carries the new value to
    // setProperty and on to the character.
    if (slider)
        slider->SetValue(Random::Float(slider->Min(), slider->Max()));
}

// The proportional sliders

void Option_Proportional_Sliders::InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI_)
{
    customizer = customizerScript;
    parentUI = parentUI_;
    for (int i = 0; i < Count(Objects); ++i)
    {
        Option_Slider& widget = SliderObject.Spawn(GetObject());
        widget.CustomizationType = SliderType::Blendshape;
        widget.Property.propertyName = Objects[i];
        widget.InitializeUIElement(customizerScript, parentUI_);
        // A widget without a slider is left out of both lists, which keeps sliders and
        // sliderObjects in step index by index.
        if (!widget.slider)
            continue;
        sliders.push_back(widget.slider);
        sliderObjects.push_back(widget);
        // The place in the lists, not i. If the second of three objects has no slider, the third
        // is at place 1, though its caption still ends in 3.
        const int moved = Count(sliders) - 1;
        widget.slider->m_OnChanged.Add(*this, [this, moved](float) { TakeExcess(moved); });
        if (widget.m_Caption)
        {
            if (RemoveText)
                widget.m_Caption->GetObject().Destroy();
            else
                widget.m_Caption->SetPlainText(TextPrefix + std::to_string(i + 1));
        }
        ui::Box::Of(widget.GetObject()).SetHeight(SliderHeight);
    }
    ui::Box& box = ui::Box::Of(GetObject());
    // Grows the box from its present height by one row for each slider kept, so four rows of
    // height 30 with a spacing of 5 add 140.
    box.SetHeight(box.Size().y + (SliderHeight + m_Spacing) * static_cast<float>(sliders.size()));
}

void Option_Proportional_Sliders::TakeExcess(int moved)
{
    float total = 0;
    for (const Ref<ui::Slider>& slider : sliders)
        total += slider ? slider->Value() : 0;
    sliderSum = total;
    // The sum may stay below 1; the other sliders are only ever lowered, never raised to fill it.
    if (total <= 1 || !IsIndexOf(sliders, moved))
        return;
    const float others = total - sliders[moved]->Value();
    for (int k = 0; k < Count(sliders); ++k)
    {
        if (k == moved || !sliders[k])
            continue;
        const float value = sliders[k]->Value();
        // Each other slider gives up a part of the excess in proportion to its value. With the
        // moved one at 0.6 and two others at 0.3 the total is 1.2, so each loses 0.3 / 0.6 * 0.2 =
        // 0.1 and the sum is 1. If the others add up to 0, the division is skipped.
        const float lowered = others > 0 ? value - value / others * (total - 1) : value;
        sliders[k]->SetValueSilently(lowered);
        // The silent change above keeps this method from being called again for each lowered
        // slider, so the character has to be told here directly.
        if (sliderObjects[k])
            sliderObjects[k]->setProperty(lowered);
    }
    sliderSum = 1;
}

} // namespace foil::CC
