/*
 * Turns one line of text into an action on the driver and a JSON answer. The line is split into a
 * name and words, the name is looked up in a table that also bounds the number of words, and the
 * handler found there gets a Call, from which it reads its words and into which it writes its
 * results. Handlers and parsing report failure by throwing, and Answer turns the exception into an
 * answer with "ok" false and the message.
 */
#include "drive/Protocol.h"

#include "drive/GameStart.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputNames.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Inspect.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace foil
{

namespace
{

using Reply = nlohmann::ordered_json;

// Screen points in commands and answers count from the top left.
float FlipY(float y)
{
    // The flip is its own inverse, so it serves commands and answers alike: on a screen 1080 high,
    // 100 becomes 980 and 980 becomes 100.
    return static_cast<float>(Application::ScreenSize().y) - y;
}

// One command being carried out.
class Call
{
public:
    Call(Driver& driver, std::vector<std::string> words) : driver(driver), m_Words(std::move(words)) {}

    bool Has(int index) const { return IsIndexOf(m_Words, index); }
    // An index past the end throws, so a handler asks Has first for a word that its command leaves
    // optional.
    const std::string& Word(int index) const { return m_Words.at(index); }
    Vec2 Point(int index) const { return {Number(index), FlipY(Number(index + 1))}; }

    float Number(int index) const
    {
        constexpr float kLargest = 1e5f;
        const std::string& word = Word(index);
        // Starting from infinity makes the range check catch what the end check misses: an empty
        // word, or a value too large for a float, leaves the number untouched. "12x" fails because
        // parsing stops before the x, and the negated comparison also turns away "nan".
        float number = kInfinity;
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, number).ptr != end || !(std::abs(number) <= kLargest))
            throw std::runtime_error(fmt::format("\"{}\" is not a number in range", word));
        return number;
    }

    // The position of the word among those allowed.
    int Choice(int index, std::initializer_list<std::string_view> allowed) const
    {
        // The match is exact, and the order of the list decides the result: "down" among "up" and
        // "down" gives 1.
        const auto found = std::ranges::find(allowed, Word(index));
        if (found == allowed.end())
            throw std::runtime_error(fmt::format("expected {}, not \"{}\"", fmt::join(allowed, " or "), Word(index)));
        return static_cast<int>(found - allowed.begin());
    }

    Driver& driver;
    Reply reply = {{"ok", true}};

private:
    std::vector<std::string> m_Words;
};

// Without a second word the key is tapped. With one, only that half of the press is sent, so a key
// sent "down" needs an "up" of its own later.
void PressKey(Call& call, Key key)
{
    if (key == Key::None)
        throw std::runtime_error(fmt::format("there is no key named \"{}\"", call.Word(0)));
    if (call.Has(1))
        call.driver.Send(KeyEvent{key, call.Choice(1, {"up", "down"}) == 1});
    else
        call.driver.Tap(key);
}

void TouchScreen(Call& call)
{
    // The position is cast straight to the enum, so these words have to stay in the order of
    // TouchEvent::Kind.
    const auto kind = static_cast<TouchEvent::Kind>(call.Choice(1, {"down", "move", "up"}));
    call.driver.Send(TouchEvent{TruncateToInt(call.Number(0)), kind, call.Point(2)});
}

void UsePad(Call& call)
{
    // The number of words tells the two forms apart: one word plugs or unplugs the pad, two name a
    // control and its value.
    if (!call.Has(1))
        return call.driver.Send(PadPlugEvent{call.Choice(0, {"disconnect", "connect"}) == 1});
    const auto event = PadEventFromPlatformName(call.Word(0), call.Number(1));
    if (!event)
        throw std::runtime_error(fmt::format("a pad has no control named \"{}\"", call.Word(0)));
    if (!Input::HasPad())
        throw std::runtime_error("no pad is connected");
    call.driver.Send(*event);
}

void ListTexts(Call& call)
{
    // This reference points into the reply, which keeps its keys in a vector, so no other key may
    // be added to the reply while the list is being filled.
    Reply& texts = call.reply["texts"] = Reply::array();
    for (const ui::VisibleText& shown : ui::VisibleTexts())
    {
        const Rect& rect = shown.rect;
        // Left, top, width and height. The top comes from max.y because y grows upwards in the
        // rectangle: on a screen 1080 high, a text from y 100 to 140 is reported with top 940 and
        // height 40.
        const Reply box = {RoundToInt(rect.min.x), RoundToInt(FlipY(rect.max.y)), RoundToInt(rect.Size().x),
                           RoundToInt(rect.Size().y)};
        Reply& text = texts.emplace_back(
            Reply{{"text", shown.text}, {"name", shown.name}, {"rect", box}, {"clipped", shown.isClipped}});
        // The keys from here on are added only where they apply, so a reader has to take a missing
        // one as "no".
        if (!shown.key.empty())
            text["key"] = shown.key;
        if (shown.isPastScreen && shown.isInWorld)
            text["past_screen"] = true;
        if (!shown.coveredBy.empty())
            text["covered_by"] = shown.coveredBy;
    }
}

void ListObjects(Call& call)
{
    Reply& objects = call.reply["objects"] = Reply::array();
    for (const Ref<Component>& component : Driver::FindByClass(call.Word(0)))
    {
        const Vec3 at = component->GetObject().Position();
        objects.push_back({{"name", component->GetObject().Name()}, {"position", {at.x, at.y, at.z}}});
    }
}

void ReportStats(Call& call)
{
    const Renderer::Stats& drawn = Renderer::LastStats();
    // Merging keeps the "ok" that the reply started with.
    call.reply.update({{"errors", Log::ErrorCount()},
                       {"step_ms", call.driver.MedianStepMilliseconds()},
                       {"draw_ms", drawn.milliseconds},
                       {"draw_calls", drawn.drawCalls},
                       {"triangles", drawn.triangles},
                       {"programs_linked", Renderer::ProgramsLinked()}});
}

struct Command
{
    std::string_view name;
    std::string_view usage;
    // Both bounds count the words after the name and are checked before the handler runs, so it
    // may read the first fewestWords of them without asking Has.
    int fewestWords;
    int mostWords;
    void (*run)(Call&);
};

// A handler that adds nothing to the reply answers with just "ok". The state is parsed again so
// that it nests in the answer as an object and not as one long string.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](Call& c) { c.driver.Wait(c.Number(0)); }},
    {"until", "TEXT [SECONDS]", 1, 2,
     [](Call& c) { c.Has(1) ? c.driver.WaitForText(c.Word(0), c.Number(1)) : c.driver.WaitForText(c.Word(0)); }},
    {"key", "NAME [down|up]", 1, 2, [](Call& c) { PressKey(c, KeyFromPlatformName(c.Word(0))); }},
    {"mouse", "left|right [down|up]", 1, 2,
     [](Call& c) {
         PressKey(c, c.Choice(0, {"left", "right"}) == 0 ? Key::Mouse0 : Key::Mouse1);
     }},
    {"pointer", "X Y", 2, 2, [](Call& c) { c.driver.MovePointer(c.Point(0)); }},
    {"look", "YAW PITCH", 2, 2, [](Call& c) { c.driver.Look(c.Number(0), c.Number(1)); }},
    {"wheel", "N", 1, 1, [](Call& c) { c.driver.Send(WheelEvent{c.Number(0)}); }},
    {"type", "TEXT", 1, 1, [](Call& c) { c.driver.Send(TextEvent{c.Word(0)}); }},
    {"touch", "ID down|move|up X Y", 4, 4, TouchScreen},
    {"pad", "connect|disconnect, or pad CONTROL VALUE", 1, 2, UsePad},
    {"press", "TEXT", 1, 1, [](Call& c) { c.driver.Press(c.Word(0)); }},
    {"aim", "NAME", 1, 1, [](Call& c) { c.driver.Aim(Driver::FindNearest(c.Word(0))); }},
    {"walk", "NAME", 1, 1, [](Call& c) { c.driver.Walk(Driver::FindNearest(c.Word(0))); }},
    {"texts", "", 0, 0, ListTexts},
    {"objects", "CLASS", 1, 1, ListObjects},
    {"state", "", 0, 0, [](Call& c) { c.reply["state"] = Reply::parse(SaveAsJson()); }},
    {"log", "", 0, 0, [](Call& c) { c.reply["log"] = Log::TakeLines(); }},
    {"shot", "FILE", 1, 1, [](Call& c) { c.driver.Shot(c.Word(0)); }},
    {"stats", "", 0, 0, ReportStats},
    {"background", "", 0, 0, [](Call& c) { c.driver.GetEngine().SetInBackground(true); }},
    {"foreground", "", 0, 0, [](Call& c) { c.driver.GetEngine().SetInBackground(false); }},
    {"quit", "", 0, 0, [](Call& c) { c.driver.GetEngine().Quit(); }},
};

Reply CarryOut(Driver& driver, std::string_view line)
{
    std::istringstream stream{std::string(line)};
    std::string name;
    stream >> name;
    std::vector<std::string> words;
    // Skipping blanks first lets trailing spaces end the loop instead of adding an empty word.
    // Quotes keep spaces inside a word: until "New Game" 5 gives the two words New Game and 5. An
    // empty line gets past here with an empty name and fails at the lookup.
    while (!(stream >> std::ws).eof())
        if (!(stream >> std::quoted(words.emplace_back())))
            throw std::runtime_error("a quotation is not closed");

    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
        throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    if (Count(words) < command->fewestWords || Count(words) > command->mostWords)
        throw std::runtime_error(fmt::format("usage: {} {}", name, command->usage));

    Call call(driver, std::move(words));
    command->run(call);
    // A member is not moved on return by itself, and a state or a list of texts can be large.
    return std::move(call.reply);
}

} // namespace

std::string Answer(Driver& driver, std::string_view line)
{
    Reply reply;
    try
    {
        reply = CarryOut(driver, line);
    }
    catch (const std::exception& failure)
    {
        // The whole reply is replaced, so nothing that a handler had gathered before it failed is
        // sent.
        reply = {{"ok", false}, {"error", failure.what()}};
    }
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced because the default
    // is to throw, and here, outside the try block, that would reach the caller.
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

} // namespace foil
