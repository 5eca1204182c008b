/*
 * Builds the brand pieces of a screen: a backdrop that fills its parent, a logo scaled to a given
 * width, and a row of cards moved by one looping clip.
 */
#include "scenes/run/Branding.h"

#include "engine/anim/ClipPlayer.h"
#include "scenes/kit/Kit.h"

namespace foil
{

ui::Node BuildBrandBackdrop(ui::Node parent)
{
    ui::Node backdrop = parent.AddChild("Backdrop");
    backdrop->Fill().BlockPointer();
    backdrop.Add<ui::Image>(Texture::Load("brand/Backdrop"), ui::Scaling::Cover);
    return backdrop;
}

// The height follows from the picture's proportions: one of 1000 by 400 at a width of 620 comes
// out 248 high.
ui::Node BuildLogo(ui::Node parent, float width)
{
    const TexturePtr logo = Texture::Load("brand/Logo");
    return kit::Picture(parent, Vec2(logo->Size()) * (width / static_cast<float>(logo->Size().x)), logo);
}

ui::Node BuildShufflingCards(ui::Node parent)
{
    constexpr Vec2 kCardSize{34, 48};
    constexpr float kHopTime = 0.5f;
    constexpr float kStagger = 0.16f;
    constexpr Color kColors[] = {kit::kAccent, kit::kGold, kit::kBad};

    ui::Node row = kit::Row(parent);
    Clip hop("Hop");
    for (int i = 0; i < Count(kColors); ++i)
    {
        // The clip's tracks find each card by this name, so the names must differ.
        const std::string name = fmt::format("Card{}", i);
        ui::Node place = row.AddChild("Place");
        place->SetSize(kCardSize);
        ui::Node card = place.AddChild(name);
        card->SetSize(kCardSize);
        card.Add<ui::Panel>(kColors[i], kit::kSmallGap).SetBorder(kit::kPaper, 3);

        // Hops start at 0, 0.16 and 0.32 s, so the last card lands at 0.82 s and the 1.2 s clip
        // rests before it loops.
        const float start = kStagger * static_cast<float>(i);
        const float top = start + kHopTime / 2;
        hop.Position(name, {{start, Vec3(0)}, {top, kUp * kit::kMargin}, {start + kHopTime, Vec3(0)}});
        hop.Rotation(name, {{start, Vec3(0)}, {top, kForward * -12.0f}, {start + kHopTime, Vec3(0)}});
    }
    // Real time keeps the cards hopping while game time is slowed or stopped.
    row.Add<ClipPlayer>(std::vector<ClipPtr>{hop.Lasting(1.2f).Loop()}, ClipPlayer::Start::OnEnable).m_UsesRealTime =
        true;
    return row;
}

} // namespace foil
