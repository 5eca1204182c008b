#pragma once

#include "engine/ui/Slider.h"

namespace foil
{

class LookCameraController;

// The settings panel for look sensitivity and the two volumes. Sensitivity is stored as it changes, the volumes only on
// confirming.
class MouseSentivitySetting : public Component
{
public:
    // For the start of a level, whether or not the panel is ever opened.
    static void ApplyStoredSensitivity(LookCameraController& camera);

    void ChangeSliderValue(float sensitivity);
    void OnMusicSliderChange(float volume);
    void OnSFXSliderChange(float volume);
    void OnPressConfirm();
    void OnReset();
    void OnUndo(); // back to the sensitivity before the last confirm
    void OnPressCancel();

    Required<ui::Slider> senstivitySlider{*this, "senstivitySlider"};
    Required<ui::Slider> musicSlider{*this, "musicSlider"};
    Required<ui::Slider> sfxSlider{*this, "sfxSlider"};

private:
    void OnEnable() override;
    void ShowSensitivity(float sensitivity);

    float senstivityValue = 0; // as loaded or last confirmed
};

} // namespace foil
