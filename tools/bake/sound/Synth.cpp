/*
 * Renders a Recipe into 16-bit samples. Each note is played into a track of its own and added to
 * one track per ear, and then each ear gets its reverberation. A loop has its tail folded back
 * onto its start, while other sounds are cut where they become inaudible. Loudness is measured
 * after that, since folding changes it, and one gain serves both ears. A single random source runs
 * through the notes in order, so adding or changing a note can alter the random details of those
 * after it.
 */
#include "Synth.h"

#include "engine/core/Random.h"

namespace foil::sound
{

namespace
{

using Track = std::vector<float>;

constexpr float kStep = 1.0f / kSampleRate;
constexpr float kRoomTail = 2;
constexpr float kTargetLevel = 0.16f;
constexpr float kHighestPeak = 0.85f;
constexpr float kVibratoRate = 5.2f;
constexpr float kLargestGain = 100;
constexpr float kEndFade = 0.01f;

int Samples(float seconds)
{
    return RoundToInt(seconds * kSampleRate);
}

// Noise through a state-variable band-pass filter, at about the same loudness for any band.
class Hiss
{
public:
    float Next(float pitch, float sharpness, RandomSource& random)
    {
        // The cap keeps the angle below a quarter turn, where the tangent would run off to
        // infinity.
        const float g = std::tan(kPi * std::min(pitch * kStep, 0.45f));
        // The two members carry the filter's state from sample to sample, so each note needs a
        // Hiss of its own, called once a sample.
        const float band = (m_Band + g * (random.Float(-1, 1) - m_Low)) / (1 + g * (g + 1 / sharpness));
        m_Low += 2 * g * band;
        m_Band = 2 * band - m_Band;
        // The power of the band grows with both its pitch and its sharpness; dividing by the root
        // of the two evens that out.
        return band / std::sqrt(g * sharpness);
    }

private:
    float m_Band = 0;
    float m_Low = 0;
};

Track PlayNote(const Note& note, RandomSource& random)
{
    const Instrument& instrument = note.instrument;
    Track out(Samples(note.length + instrument.release));
    // The level falls to 1/e after `decay` seconds at rate 1, and after half that time at rate 2.
    const auto fade = [&](float t, float rate) {
        return instrument.decay > 0 ? std::exp(-t * rate / instrument.decay) : 1;
    };

    Hiss hiss;
    // Phase is summed up step by step because the pitch moves; time multiplied by the current
    // pitch would jump. A double keeps the fraction exact enough in long notes.
    double turns = 0;
    float grain = 1;
    float grainTarget = 1;
    for (int i = 0; i < Count(out); ++i)
    {
        const float t = static_cast<float>(i) * kStep;
        // Vibrato grows from nothing to its full depth over the first half second.
        const float wobble = 1 + instrument.vibrato * Clamp01(2 * t) * std::sin(2 * kPi * kVibratoRate * t);
        // The glide is even to the ear, not in hertz: from 220 to 880 it passes 440 halfway. It
        // ends with the note's length, and the release stays at the end pitch.
        const float pitch = note.pitch * std::pow(note.endPitch / note.pitch, Clamp01(t / note.length)) * wobble;
        turns += pitch * kStep;

        float value =
            instrument.noise > 0 ? instrument.noise * hiss.Next(pitch, instrument.sharpness, random) * fade(t, 1) : 0;
        // Partials close to half the sample rate are left out, as above it they would fold back as
        // false tones.
        for (const Partial& partial : instrument.partials)
            if (pitch * partial.ratio < kSampleRate * 0.45f)
                value += partial.gain * fade(t, partial.fade) *
                         static_cast<float>(std::sin(2 * kPi * turns * partial.ratio));

        // The chance per sample is crackle / kSampleRate, which makes about `crackle` jumps a
        // second. Easing towards the new level below avoids a click.
        if (random.Float(0, kSampleRate) < instrument.crackle)
            grainTarget = std::pow(random.Float(0.2f, 1), 2.0f);
        grain = Lerp(grain, grainTarget, 0.05f);
        out[i] = value * grain * SmoothStep(t / instrument.attack) *
                 (1 - SmoothStep((t - note.length) / instrument.release));
    }
    return out;
}

// Damped echoes side by side, smeared by two all-pass filters. `spread` makes the two ears differ.
void AddRoom(Track& track, float share, int spread)
{
    Track wet(track.size());
    for (const int delay : {809, 863, 929, 983, 1031, 1087, 1129, 1171})
    {
        Track echo(delay + spread);
        float damped = 0;
        for (size_t i = 0; i < track.size(); ++i)
        {
            // The slot still holds what was stored one full turn of the buffer ago, so it must be
            // read before it is overwritten.
            float& slot = echo[i % echo.size()];
            wet[i] += slot / 8;
            // Smoothing the feedback makes high tones die sooner than low ones, and the factor 0.8
            // below 1 makes the echo fade out.
            damped = Lerp(damped, slot, 0.55f);
            slot = track[i] + 0.8f * damped;
        }
    }
    for (const int delay : {401, 163})
    {
        Track smear(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i)
        {
            float& slot = smear[i % smear.size()];
            const float stored = wet[i] + 0.5f * slot;
            wet[i] = slot - 0.5f * stored;
            slot = stored;
        }
    }
    for (size_t i = 0; i < track.size(); ++i)
        track[i] += share * wet[i];
}

std::vector<Track> Mix(const Recipe& recipe)
{
    // The tracks are at least as long as the loop, which WrapTail relies on, with room after the
    // last note for the echoes to ring.
    float end = recipe.loopLength;
    for (const Note& note : recipe.notes)
        end = std::max(end, note.start + note.length + note.instrument.release);
    std::vector<Track> tracks(recipe.isStereo ? 2 : 1, Track(Samples(end + kRoomTail)));

    RandomSource random;
    for (const Note& note : recipe.notes)
    {
        // No player strikes two notes alike.
        const float gain = note.gain * random.Float(0.88f, 1);
        const Track played = PlayNote(note, random);
        for (int ear = 0; ear < Count(tracks); ++ear)
        {
            // The squares of both sides add up to 2 for any pan from -1 to 1, so a note keeps its
            // power as it moves across.
            const float side = std::sqrt(1 + (ear == 0 ? -note.pan : note.pan));
            for (int i = 0, at = Samples(note.start); i < Count(played); ++i)
                tracks[ear][at + i] += played[i] * gain * side;
        }
    }
    for (int ear = 0; ear < Count(tracks); ++ear)
        AddRoom(tracks[ear], recipe.room, 23 * ear);
    return tracks;
}

// What rings past the end of a loop is heard at its start.
void WrapTail(Track& track, int length)
{
    // The remainder lets a tail longer than the loop wrap several times: with a length of 32000,
    // sample 70000 lands on 6000.
    for (int i = length; i < Count(track); ++i)
        track[i % length] += track[i];
    track.resize(length);
}

float Peak(const Track& track)
{
    // The tiny floor lets callers divide by the peak of a silent track.
    return std::max({std::ranges::max(track), -std::ranges::min(track), 1e-9f});
}

// The level of the loudest stretch, about as long as the ear takes to judge one.
float Level(const Track& track)
{
    const int window = Samples(0.1f);
    double energy = 0;
    double most = 0;
    for (int i = 0; i < Count(track); ++i)
    {
        // A running sum over the window: the newest square comes in and the one that drops out of
        // the window is taken off.
        energy += track[i] * track[i] - (i >= window ? track[i - window] * track[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

int AudibleLength(const Track& track)
{
    const float silence = Peak(track) / 400;
    const auto last = std::find_if(track.rbegin(), track.rend(), [silence](float x) { return std::abs(x) > silence; });
    // Counts up to and including the last sample above 1/400 of the peak; a silent track gives 0.
    return static_cast<int>(track.rend() - last);
}

} // namespace

std::vector<std::int16_t> Synthesise(const Recipe& recipe)
{
    const bool isLoop = recipe.loopLength > 0;
    std::vector<Track> tracks = Mix(recipe);
    const int length = isLoop ? Samples(recipe.loopLength) : AudibleLength(tracks[0]);

    float gain = kLargestGain;
    for (Track& track : tracks)
    {
        if (isLoop)
            WrapTail(track, length);
        // The strictest limit of both ears wins, which keeps their balance. At loudness 1, a level
        // of 0.4 allows a gain of 0.4 and a peak of 0.9 allows 0.94, so 0.4 is used.
        gain = std::min({gain, kTargetLevel * recipe.loudness / Level(track), kHighestPeak / Peak(track)});
    }

    std::vector<std::int16_t> samples;
    for (int i = 0; i < length; ++i)
    {
        // The last 10 ms slope down to exactly 0 to avoid a click. A loop must not fade, or its
        // seam would be heard.
        const float fadeOut = isLoop ? 1 : Clamp01(static_cast<float>(length - 1 - i) * kStep / kEndFade);
        for (const Track& track : tracks)
            samples.push_back(static_cast<std::int16_t>(RoundToInt(track[i] * gain * fadeOut * INT16_MAX)));
    }
    return samples;
}

} // namespace foil::sound
