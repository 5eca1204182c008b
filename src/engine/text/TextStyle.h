/*
 * Describes how Shaper sets a text and whether it reads its tags.
 */
#pragma once

namespace foil
{

enum class Weight
{
    Regular = 500,
    Bold = 700,
    Heavy = 800,
};

struct TextStyle
{
    float size = 20;
    Weight weight = Weight::Regular;
    bool hasTags = true;
};

} // namespace foil
