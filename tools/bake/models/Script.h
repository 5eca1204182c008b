#pragma once

#include "bake/svg/Baking.h"
#include "engine/core/Math.h"

#include <vector>

namespace foil
{

// One statement of a recipe, as data/models/README.md describes them.
struct Statement
{
    std::string where; // "file:line"
    std::string verb;
    std::vector<std::string> words; // with their quotes
    std::vector<Statement> body;
};

std::vector<Statement> ParseScript(std::string_view text, const std::string& fileName);

// Works out + - * / and brackets; nothing if the text is not a sum.
std::optional<float> Calculate(std::string_view text);

// A statement's words with the variables put in. Whatever is missing or malformed throws std::runtime_error.
class Arguments
{
public:
    Arguments(const std::vector<std::string>& words, const Variables& variables);

    int Size() const { return Count(m_Values); }
    const std::string& Text(int index) const;
    float Number(int index, std::optional<float> fallback = {}) const;
    // A single number stands for all components.
    Vec2 Pair(int index) const;
    Vec3 Triple(int index, std::optional<Vec3> fallback = {}) const;
    std::vector<Vec2> PairsFrom(int first) const;
    std::vector<Vec3> TriplesFrom(int first) const;

    // Those written as name=value.
    const Variables& Named() const { return m_Named; }

private:
    Vec3 Components(int index, int count) const;

    std::vector<std::string> m_Values;
    Variables m_Named;
};

} // namespace foil
