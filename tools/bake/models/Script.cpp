/*
 * Turns recipe text into nested statements, and a statement's words into values. ParseScript
 * builds the tree and keeps the words raw. Arguments later puts in the variables, works out the
 * sums and parts positional words from named ones. Its getters read numbers from the positional
 * texts, and Calculate decides at both stages what counts as a number.
 */
#include "bake/models/Script.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace foil
{

namespace
{

// Recursive descent. A fault leaves NaN or unread text behind.
struct Sum
{
    std::string_view rest;

    bool Skip(char sign)
    {
        const bool isThere = rest.starts_with(sign);
        rest.remove_prefix(isThere);
        return isThere;
    }

    float Factor()
    {
        // Signs may pile up once variables are put in: 3-$a with a at -2 reads 3--2, which gives
        // 5.
        if (Skip('-'))
            return -Factor();
        if (Skip('('))
        {
            const float inner = Terms();
            return Skip(')') ? inner : NAN;
        }
        float value = NAN;
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return value;
    }

    float Product()
    {
        float value = Factor();
        // Works from left to right: 8/4/2 is 1, not 4.
        while (rest.starts_with('*') || rest.starts_with('/'))
            value = Skip('*') ? value * Factor() : (Skip('/'), value / Factor());
        return value;
    }

    float Terms()
    {
        float value = Product();
        // A minus is not skipped here but left for Factor to take as a sign: 7-2-1 adds up 7, -2
        // and -1 to 4.
        while (Skip('+') || rest.starts_with('-'))
            value += Product();
        return value;
    }
};

std::string Substituted(std::string_view word, const Variables& variables)
{
    std::string result;
    for (size_t at = 0; at < word.size();)
    {
        if (word[at] != '$')
        {
            result += word[at++];
            continue;
        }
        const size_t start = ++at;
        // The name takes all letters and digits that follow, so $w2 is the variable w2, not w and
        // a 2.
        while (at < word.size() && std::isalnum(static_cast<unsigned char>(word[at])))
            ++at;
        const auto found = variables.find(word.substr(start, at - start));
        if (found == variables.end())
            throw std::runtime_error(fmt::format("{} names an unknown variable", word));
        result += found->second;
    }
    return result;
}

// Sums are worked out at once, so that a variable holding "a+b" can be multiplied.
std::string ValueOf(std::string_view word, const Variables& variables)
{
    // With a given as 1+2, $a*2 reads 3*2 and gives 6, where 1+2*2 would give 5.
    const std::string text = Substituted(word, variables);
    const std::optional<float> number = Calculate(text);
    return number ? fmt::format("{}", *number) : Replace(text, "\"", "");
}

} // namespace

std::vector<Statement> ParseScript(std::string_view text, const std::string& fileName)
{
    // The innermost open statement is last; the first holds the file.
    std::vector<Statement> open(1);
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);)
    {
        const std::string where = fmt::format("{}:{}", fileName, ++lineNumber);
        // A statement ends with its line, so a block's opening brace must stand on the same line
        // as its verb.
        bool isInStatement = false;
        for (const std::string& word : SplitWords(line, "{};"))
        {
            std::vector<Statement>& siblings = open.back().body;
            if ((word == "{" && !isInStatement) || (word == "}" && open.size() == 1))
                throw std::runtime_error(fmt::format("{}: a stray {}", where, word));

            // The block is filled in a copy of its statement, which replaces the original at the
            // closing brace. Growing the list may leave siblings dangling, so it is fetched anew
            // for each word.
            if (word == "{")
                open.push_back(siblings.back());
            else if (word == "}")
            {
                open[open.size() - 2].body.back() = std::move(open.back());
                open.pop_back();
            }
            else if (word != ";" && isInStatement)
                siblings.back().words.push_back(word);
            else if (word != ";")
                siblings.push_back({where, word});
            isInStatement = word != "{" && word != "}" && word != ";";
        }
    }
    if (open.size() > 1)
        throw std::runtime_error(fmt::format("{}: this block is never closed", open.back().where));
    return std::move(open.front().body);
}

std::optional<float> Calculate(std::string_view text)
{
    Sum sum{text};
    const float value = sum.Terms();
    // The text 14,-24,0 stops at the first comma and so stays text, which Components splits later.
    // A division by zero is not finite and yields nothing either.
    return sum.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Arguments::Arguments(const std::vector<std::string>& words, const Variables& variables)
{
    for (const std::string& word : words)
    {
        const size_t equals = word.find('=');
        // An equals sign counts only ahead of any quote, so one inside quoted text does not make a
        // name. Without the sign, npos is less than nothing and the word is positional.
        if (equals < word.find('"'))
            m_Named[word.substr(0, equals)] = ValueOf(word.substr(equals + 1), variables);
        else
            m_Values.push_back(ValueOf(word, variables));
    }
}

const std::string& Arguments::Text(int index) const
{
    if (index >= Size())
        throw std::runtime_error(fmt::format("argument {} is missing", index + 1));
    return m_Values[index];
}

float Arguments::Number(int index, std::optional<float> fallback) const
{
    return index >= Size() && fallback ? *fallback : Components(index, 1).x;
}

Vec2 Arguments::Pair(int index) const
{
    return Components(index, 2);
}

Vec3 Arguments::Triple(int index, std::optional<Vec3> fallback) const
{
    return index >= Size() && fallback ? *fallback : Components(index, 3);
}

std::vector<Vec2> Arguments::PairsFrom(int first) const
{
    std::vector<Vec2> pairs;
    for (int index = first; index < Size(); ++index)
        pairs.push_back(Pair(index));
    return pairs;
}

std::vector<Vec3> Arguments::TriplesFrom(int first) const
{
    std::vector<Vec3> triples;
    for (int index = first; index < Size(); ++index)
        triples.push_back(Triple(index));
    return triples;
}

Vec3 Arguments::Components(int index, int count) const
{
    std::vector<float> numbers;
    std::istringstream pieces(Text(index));
    for (std::string piece; std::getline(pieces, piece, ',');)
        numbers.push_back(Calculate(piece).value_or(NAN));
    // The cast makes a copy, since assign must not be given a reference into its own vector. For a
    // triple, 2 becomes 2,2,2, while 1,2 is refused below.
    if (numbers.size() == 1)
        numbers.assign(count, float(numbers.front()));
    if (Count(numbers) != count || std::ranges::any_of(numbers, [](float number) { return std::isnan(number); }))
        throw std::runtime_error(fmt::format("expected {} number(s), found {}", count, Text(index)));
    numbers.resize(3);
    return {numbers[0], numbers[1], numbers[2]};
}

} // namespace foil
