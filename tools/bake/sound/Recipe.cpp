/*
 * Turns a text file, one command a line, into Recipes. Each line is split into words and
 * name=value options, and the first word picks the method that handles it. Instruments and phrases
 * are stored by name, so a line can use just those defined above it. A "sound" line opens a new
 * recipe and sets the beat and swing, and the "play" and "tune" lines after it add their notes to
 * that newest recipe. Any mistake on a line surfaces as an exception, which gets the file and line
 * number put before it.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace foil::sound
{

namespace
{

// Empty pieces are dropped, so several spaces in a row count as one and an empty text gives no
// parts at all.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// "440", "A4", "F#3" or "Bb5".
float ReadPitch(const std::string& text)
{
    // The place of the letter in this string is its semitone above C: D is 2, F is 5, B is 11.
    // Text that starts with none of these letters is read as hertz.
    const size_t letter = std::string_view("C D EF G A B").find(text.at(0));
    if (letter == std::string_view::npos)
        return std::stof(text);
    const int shift = text.at(1) == '#' ? 1 : (text.at(1) == 'b' ? -1 : 0);
    // Semitones count from C0. "A4" gives 9 + 48 = 57, the reference of 440 Hz; "F#3" gives 5 + 1
    // + 36 = 42, which is 15 semitones lower, about 185 Hz.
    const int semitone = static_cast<int>(letter) + shift + 12 * std::stoi(text.substr(shift ? 2 : 1));
    return 440 * std::exp2(static_cast<float>(semitone - 57) / 12);
}

// The words of one line, and its name=value options apart.
struct Line
{
    explicit Line(const std::string& text)
    {
        for (const std::string& word : Split(text, ' '))
        {
            // The first '=' divides name from value, and a name given twice keeps its last value.
            if (const size_t sign = word.find('='); sign != std::string::npos)
                options[word.substr(0, sign)] = word.substr(sign + 1);
            else
                words.push_back(word);
        }
    }

    std::string Take(const std::string& name, const std::string& fallback)
    {
        // Taking an option also removes it, so whatever is left when a line has been handled is an
        // option that nobody asked for.
        const auto option = options.extract(name);
        return option ? option.mapped() : fallback;
    }

    float Take(const std::string& name, float fallback) { return std::stof(Take(name, std::to_string(fallback))); }

    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

class Reader
{
public:
    void Read(Line line)
    {
        const std::map<std::string, void (Reader::*)(Line&)> kinds = {{"instrument", &Reader::ReadInstrument},
                                                                      {"phrase", &Reader::ReadPhrase},
                                                                      {"sound", &Reader::ReadSound},
                                                                      {"play", &Reader::ReadPlay},
                                                                      {"tune", &Reader::ReadTune}};
        (this->*Find(kinds, line.words.at(0)))(line);
        // Has to come after the handler, which takes out the options it knows. A misspelt name is
        // thus reported, not silently ignored.
        if (!line.options.empty())
            throw std::runtime_error("unknown option " + line.options.begin()->first);
    }

    std::vector<Recipe> m_Recipes;

private:
    template <class Value>
    static const Value& Find(const std::map<std::string, Value>& known, const std::string& name)
    {
        const auto found = known.find(name);
        if (found == known.end())
            throw std::runtime_error("unknown name " + name);
        return found->second;
    }

    void ReadInstrument(Line& line)
    {
        // A second line for the same name goes on from the first: it adds partials and keeps each
        // value it does not mention. Notes made earlier hold their own copy and do not change.
        Instrument& instrument = m_Instruments[line.words.at(1)];
        for (const std::string& partial : Split(line.Take("partials", ""), ','))
        {
            // The added ":1" supplies a fade where none is given: "2:0.5" becomes ratio 2, gain
            // 0.5, fade 1. In "2:0.5:3" it is a fourth piece and is ignored. A ratio without a
            // gain has too few pieces and throws.
            const auto numbers = Split(partial + ":1", ':');
            instrument.partials.push_back({std::stof(numbers[0]), std::stof(numbers[1]), std::stof(numbers.at(2))});
        }
        for (auto [name, value] : {std::pair{"noise", &instrument.noise},
                                   {"sharpness", &instrument.sharpness},
                                   {"crackle", &instrument.crackle},
                                   {"attack", &instrument.attack},
                                   {"decay", &instrument.decay},
                                   {"release", &instrument.release},
                                   {"vibrato", &instrument.vibrato}})
            *value = line.Take(name, *value);
    }

    // Phrases are stored already written out, so one may be built from earlier ones, and a later
    // change to those does not reach it.
    void ReadPhrase(Line& line) { m_Phrases[line.words.at(1)] = Steps(line, 2); }

    void ReadSound(Line& line)
    {
        // Seconds in a beat: tempo 120 gives 0.5, and then a loop of 16 beats lasts 8 seconds. It
        // must be set before the loop length below is worked out.
        m_Beat = 60 / line.Take("tempo", 60);
        m_Swing = line.Take("swing", 0.0f);
        m_Recipes.push_back({.name = line.words.at(1),
                             .loopLength = line.Take("loop", 0.0f) * m_Beat,
                             .room = line.Take("room", 0.0f),
                             .loudness = line.Take("loudness", 1),
                             .isStereo = line.Take("channels", 1) == 2});
    }

    Note NoteOf(Line& line) const
    {
        return {.instrument = Find(m_Instruments, line.words.at(2)),
                .start = std::stof(line.words.at(1)) * m_Beat,
                .length = std::stof(line.words.at(3)) * m_Beat,
                .gain = line.Take("gain", 1),
                .pan = line.Take("pan", 0.0f)};
    }

    // Without a recipe the index wraps round to a huge number and at() throws, so a note before
    // the first "sound" line is an error.
    std::vector<Note>& Notes() { return m_Recipes.at(m_Recipes.size() - 1).notes; }

    void ReadPlay(Line& line)
    {
        Note note = NoteOf(line);
        note.pitch = ReadPitch(line.words.at(4));
        // Without "to" the end pitch equals the start, and the note does not glide.
        note.endPitch = ReadPitch(line.Take("to", line.words[4]));
        Notes().push_back(note);
    }

    void ReadTune(Line& line)
    {
        // For a tune the length word is that of one step, and its start, gain and pan serve as the
        // pattern for each note.
        const Note first = NoteOf(line);
        const std::vector<std::string> steps = Steps(line, 4);
        for (size_t step = 0; step < steps.size(); ++step)
        {
            // A "." is a rest. A "-" was already counted by the note before it, in the loop below.
            if (steps[step] == "." || steps[step] == "-")
                continue;
            Note note = first;
            // Swing delays every second step by a share of a step. With steps of 0.5 s and swing
            // 0.2, step 3 starts 0.5 * 3.2 = 1.6 s after the tune does.
            note.start += first.length * (static_cast<float>(step) + (step % 2 ? m_Swing : 0));
            for (size_t next = step + 1; next < steps.size() && steps[next] == "-"; ++next)
                note.length += first.length;
            // "C4+E4+G4" is a chord: three notes with the same start and length.
            for (const std::string& pitch : Split(steps[step], '+'))
            {
                note.pitch = note.endPitch = ReadPitch(pitch);
                Notes().push_back(note);
            }
        }
    }

    // The line's words from `first` on, with phrases written out and bar lines dropped.
    std::vector<std::string> Steps(const Line& line, size_t first) const
    {
        std::vector<std::string> steps;
        for (size_t i = first; i < line.words.size(); ++i)
        {
            const auto parts = Split(line.words[i], '*');
            // "@riff*2" plays a phrase twice and "C4*3" a note three times. One lookup is enough,
            // as stored phrases hold no further '@'.
            const auto once = parts.at(0)[0] == '@' ? Find(m_Phrases, parts[0].substr(1)) : std::vector{parts[0]};
            for (int times = parts.size() > 1 ? std::stoi(parts[1]) : 1; times > 0; --times)
                steps.insert(steps.end(), once.begin(), once.end());
        }
        std::erase(steps, "|");
        return steps;
    }

    std::map<std::string, Instrument> m_Instruments;
    std::map<std::string, std::vector<std::string>> m_Phrases;
    float m_Beat = 1;
    float m_Swing = 0;
};

} // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    Reader reader;
    int number = 0;
    for (std::string text; std::getline(stream, text);)
    {
        ++number;
        try
        {
            if (!text.empty() && !text.starts_with('#'))
                reader.Read(Line(text));
        }
        catch (const std::exception& mistake)
        {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, mistake.what()));
        }
    }
    return reader.m_Recipes;
}

} // namespace foil::sound
