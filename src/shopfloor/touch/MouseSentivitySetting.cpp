/*
 * Connects three sliders to the stored settings and the live game. Sensitivity goes through the
 * store to the camera, while volumes change live in SoundManager and reach the store on
 * confirming. A second stored sensitivity holds the value that undo returns to.
 */
#include "shopfloor/touch/MouseSentivitySetting.h"

#include "engine/storage/StoredSettings.h"
#include "framework/sound/SoundManager.h"
#include "shopfloor/player/InteractionPlayerController.h"
#include "shopfloor/player/LookCameraController.h"

namespace foil
{

namespace
{

constexpr std::string_view kSensitivity = "SV";
constexpr std::string_view kPreviousSensitivity = "PSV";
constexpr std::string_view kMusicVolume = "MM";
constexpr std::string_view kEffectsVolume = "SM";
constexpr float kDefault = 0.5f;
constexpr float kFastestTurningSpeed = 4;

float Stored(std::string_view key)
{
    // A missing value reads as one half, and one out of range is brought back to 0 to 1.
    return Clamp01(StoredSettings::GetFloat(key, kDefault));
}

void SetVolume(float& volume, float value)
{
    // The reference is to SoundManager's own value, so it must be written before the volumes are
    // evaluated.
    volume = value;
    if (const Ref<SoundManager> sound = SoundManager::Existing())
        sound->EvaluateSoundVolume();
}

} // namespace

void MouseSentivitySetting::ApplyStoredSensitivity(LookCameraController& camera)
{
    // The slider's range of 0 to 1 becomes a speed of 0 to 4, so the default of 0.5 turns at 2.
    camera.m_TurningSpeed = Stored(kSensitivity) * kFastestTurningSpeed;
}

void MouseSentivitySetting::OnEnable()
{
    senstivityValue = Stored(kSensitivity);
    senstivitySlider->SetValueSilently(senstivityValue);
    musicSlider->SetValueSilently(SoundManager::MusicVolume());
    sfxSlider->SetValueSilently(SoundManager::SFXVolume());
}

void MouseSentivitySetting::ChangeSliderValue(float sensitivity)
{
    // Stored first, because the camera's speed is then read back from the store.
    StoredSettings::SetFloat(kSensitivity, sensitivity);
    if (const auto player = InteractionPlayerController::Existing())
        ApplyStoredSensitivity(*player->m_CameraController);
}

void MouseSentivitySetting::OnMusicSliderChange(float volume)
{
    SetVolume(SoundManager::MusicVolume(), volume);
}

void MouseSentivitySetting::OnSFXSliderChange(float volume)
{
    SetVolume(SoundManager::SFXVolume(), volume);
}

void MouseSentivitySetting::OnPressConfirm()
{
    StoredSettings::SetFloat(kMusicVolume, SoundManager::MusicVolume());
    StoredSettings::SetFloat(kEffectsVolume, SoundManager::SFXVolume());
    // The old value must be saved before the field takes the new one. If the panel opened at 0.5
    // and the slider went to 0.8, undo after confirming returns to 0.5.
    StoredSettings::SetFloat(kPreviousSensitivity, senstivityValue);
    senstivityValue = Stored(kSensitivity);
}

void MouseSentivitySetting::OnReset()
{
    // With the default as the previous value, undoing amounts to a reset.
    StoredSettings::SetFloat(kPreviousSensitivity, kDefault);
    OnUndo();
}

// The stored volumes go back to their default; the live ones follow at the next start or cancel.
void MouseSentivitySetting::OnUndo()
{
    ShowSensitivity(Stored(kPreviousSensitivity));
    StoredSettings::SetFloat(kMusicVolume, kDefault);
    StoredSettings::SetFloat(kEffectsVolume, kDefault);
}

void MouseSentivitySetting::OnPressCancel()
{
    musicSlider->SetValue(Stored(kMusicVolume));
    sfxSlider->SetValue(Stored(kEffectsVolume));
}

void MouseSentivitySetting::ShowSensitivity(float sensitivity)
{
    senstivityValue = sensitivity;
    // Silent, since the change is applied explicitly on the next line.
    senstivitySlider->SetValueSilently(sensitivity);
    ChangeSliderValue(sensitivity);
}

} // namespace foil
