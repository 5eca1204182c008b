#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a .sound file describes. data/sounds/README.md explains the format. Times are seconds, pitches hertz.
namespace foil::sound
{

struct Partial
{
    float ratio = 1;
    float gain = 1;
    float fade = 1; // how many times faster than the note it dies away
};

struct Instrument
{
    std::vector<Partial> partials;
    float noise = 0;     // hiss in a band round the pitch
    float sharpness = 1; // how narrow that band is
    float crackle = 0;   // random jumps of loudness a second
    float attack = 0.003f;
    float decay = 0; // 0: it holds
    float release = 0.05f;
    float vibrato = 0;
};

struct Note
{
    Instrument instrument;
    float start = 0;
    float length = 0;
    float pitch = 0;
    float endPitch = 0;
    float gain = 1;
    float pan = 0;
};

struct Recipe
{
    std::string name;
    std::vector<Note> notes;
    float loopLength = 0; // 0: it plays once
    float room = 0;       // the share of reverberation
    float loudness = 1;
    bool isStereo = false;
};

// Throws with the file and line of a mistake.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

} // namespace foil::sound
