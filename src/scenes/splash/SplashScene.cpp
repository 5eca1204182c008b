#include "scenes/splash/SplashScene.h"

#include "engine/anim/ClipPlayer.h"
#include "framework/flow/StartUp.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/Branding.h"
#include "scenes/run/MobileServices.h"

namespace foil
{

namespace
{

constexpr const char* kSlogan[] = {"Stock the shelves.", "Open the packs.", "Grow your shop."};

// A line that keeps its room while it waits to pop in.
Object& AddSloganLine(ui::Node row, const char* key)
{
    constexpr Vec2 kLineSize{290, 56};
    ui::Node place = row.AddChild("Line");
    place->SetSize(kLineSize);
    ui::Node line = kit::CenteredText(place, key, kit::Type::Overlay);
    line->Fill();
    line.Add<ClipPlayer>(std::vector<ClipPtr>{Clip("PopIn").Scale("", {{0, 0}, {0.4f, 1, Ease::Overshoot}})},
                         ClipPlayer::Start::OnEnable);
    line.GetObject().SetActive(false);
    return line.GetObject();
}

} // namespace

// There is no game manager here: it would take any scene but the title for the shop, and start a game.
void BuildSplashScene()
{
    BuildMobileServices();
    Object& root = Object::Create("Splash");
    root.Add<SplashManager>();
    root.Add<TargetFrameRate>();
    Start_Enable_Delay& startUp = root.Add<Start_Enable_Delay>();
    startUp.Logs_android = true;
    startUp.delayBetweenEnable = 2.8f;

    // The loading screen takes over with the logo in the same place.
    ui::Node column =
        kit::Column(BuildBrandBackdrop(kit::ScreenCanvas(root, "Canvas")), kit::kMargin, ui::Align::Center);
    BuildLogo(column, 620);
    BuildShufflingCards(column);
    ui::Node slogan = kit::Row(column);
    for (const char* key : kSlogan)
        startUp.gameObjects.emplace_back(AddSloganLine(slogan, key));

    slogan.Add<ui::Group>();
    AnimatorGraph fade;
    fade.State("Shown").State("FadeOut", Clip("FadeOut").Float("", &ui::Group::SetOpacity, {{0, 1}, {1, 0}}));
    startUp.anim = slogan.Add<Animator>(fade.Share());
}

} // namespace foil
