#pragma once

#include "characters/looks/CharacterCustomization.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

// The look editor: screens that shape, dress, colour and name one of the bodies under a parent, and save its look into
// the characters file. Every change goes into the body's stored look at once; the file changes only on Save.
//
// A body takes part when its `UI` names an object that carries a CC_UI_Util with the widgets below it. Initialising the
// body binds them; CC_UI_Manager shows one body and its screens at a time.
namespace foil::CC
{

class CC_UI_Util;

// Every editor widget: bound to a body once, and shown its current values again on a refresh.
class ICustomizerUI : public Component
{
public:
    virtual void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) = 0;
    virtual void RefreshUIElement() = 0;
};

class CC_UI_Util : public Component
{
public:
    // Binds every widget below, switched on or not.
    void Initialize(CharacterCustomization& customizerScript);
    void refreshUI();
    void characterNext();
    void characterPrev();
    void saveCharacter();
    void loadCharacter();
    void setCharacterName(const std::string& newName);

    Ref<CharacterCustomization> customizer;
};

class CC_UI_Manager : public Component
{
public:
    // The first one made; a later one removes its own object.
    static Ref<CC_UI_Manager> instance();

    void SetActiveCharacter(int i);
    void characterNext();
    void characterPrev();
    void playUIAudio(int Index);

    Required<Object> CharacterParent{*this, "CharacterParent"};
    std::vector<AudioClipPtr> UISounds;
    int characterIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override { SetActiveCharacter(0); }
    void OnDestroy() override;
};

// Plays one of the manager's sounds, for a control that has no other way to reach it.
class UISound : public Component
{
public:
    void playUISound(int index);
};

// The look's name, typed.
class CC_InputField : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override;

    Ref<CharacterCustomization> customizer;
    Required<ui::TextField> m_Field{*this, "m_Field"};
};

// One apparel slot at a time, with a button for every item and colour variant of it.
class Apparel_Menu : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override {}
    void setOption(int i);
    void navLeft();
    void navRight();

    Template<ui::Button> ButtonTemplate; // with a label below it
    Required<Object> Container{*this, "Container"};
    Required<ui::Label> OptionText{*this, "OptionText"};
    Ref<CharacterCustomization> customizer;
    int navIndex = 0;
    int optionsCount = 0;
};

class Grid_Icon : public Component
{
public:
    void setSelected(bool b);

    Ref<ui::Image> Icon;
    Ref<Object> SelectedIcon;
    Required<ui::Graphic> m_Image{*this, "m_Image"}; // the tile that takes the two colours
    Required<ui::Button> m_Button{*this, "m_Button"};
    Color ColorSelected = kWhite;
    Color ColorUnselected = kWhite;
};

enum class GridIconType
{
    Apparel,
    Hair,
};

// A grid of pictures of the hairstyles or items of one slot; the one worn is marked.
class Grid_Icon_Generator : public ICustomizerUI
{
public:
    static constexpr int kLeastIcons = 9;

    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override;

    GridIconType CustomizationType = GridIconType::Apparel;
    int Slot = 0;
    Template<Grid_Icon> IconTemplate;
    Ref<CharacterCustomization> customizer;
    RefList<Grid_Icon> gridIcons;

private:
    void Choose(Grid_Icon& icon);
};

enum class PickerType
{
    Blendshape,
    Texture,
    Hair,
};

// Steps through a list of options, shown as "n/m".
class Option_Picker : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setOption(int i);
    void navLeft();
    void navRight();
    void randomize();

    Ref<CharacterCustomization> customizer;
    PickerType CustomizationType = PickerType::Blendshape;
    CC_Property Property; // of a texture option: the material and mesh it goes on
    std::vector<CC_Property> Options;
    int Slot = 0;
    Required<ui::Label> OptionText{*this, "OptionText"};
    int navIndex = 0;
    int optionsCount = 0;

private:
    void ShowLabel();
};

struct MultiPicker
{
    CC_Property Property;
    std::vector<std::string> Objects; // texture resource names
};

// Several textures that change together, one option each.
class Option_MultiPicker : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setOption(int j);
    void navLeft();
    void navRight();
    void randomize();

    Ref<CharacterCustomization> customizer;
    Ref<CC_UI_Util> parentUI;
    std::vector<MultiPicker> Properties;
    Required<ui::Label> OptionText{*this, "OptionText"};
    int navIndex = 0;
    int optionsCount = 0;
};

enum class SliderType
{
    Blendshape,
    Scalar,
};

// A blend shape or a material float on a slider.
class Option_Slider : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override;
    void setProperty(float value);
    void randomize();

    SliderType CustomizationType = SliderType::Blendshape;
    CC_Property Property;
    Ref<ui::Slider> slider;
    Ref<ui::Label> m_Caption; // a proportional group writes its prefix here
    float defaultValue = 0;
    Ref<CharacterCustomization> customizer;
    Ref<CC_UI_Util> parentUI;
};

// Blend-shape sliders that add up to 1 at most: raising one lowers the others in proportion.
class Option_Proportional_Sliders : public ICustomizerUI
{
public:
    void InitializeUIElement(CharacterCustomization& customizerScript, CC_UI_Util& parentUI) override;
    void RefreshUIElement() override {}

    Ref<CharacterCustomization> customizer;
    Ref<CC_UI_Util> parentUI;
    std::vector<std::string> Objects;
    float SliderHeight = 60;
    float m_Spacing = 0; // the gap of the layout the sliders stand in
    std::string TextPrefix;
    bool RemoveText = false;
    float sliderSum = 0;
    Template<Option_Slider> SliderObject;
    RefList<ui::Slider> sliders;
    RefList<Option_Slider> sliderObjects;

private:
    void TakeExcess(int moved);
};

} // namespace foil::CC
