#pragma once

#include "bake/creatures/Figure.h"

#include "engine/core/Bitmap.h"

namespace foil
{

// One creature, posed, and the three SVG pictures made of it.
class Portrait
{
public:
    Portrait(const PartLibrary& library, const Recipe& creature, const Recipe& backdrop);

    std::string InScenery() const;
    std::string CutOut() const;
    std::string AsGhost() const;

    // What SVG masks would do, for a fraction of their time.
    static void FadeTopAndBottom(Bitmap& scenery);
    static void FadeFeet(Bitmap& ghost);

private:
    Figure Framed(float share) const;

    Figure m_Creature;
    Figure m_Scenery;
    Color m_SkyTop;
    Color m_SkyBottom;
    float m_Size;
    bool m_IsAfloat;
};

} // namespace foil
