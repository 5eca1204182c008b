/*
 * Builds the objects that the run needs before play: the event bus, the game's managers, sound,
 * the loading screen, input, the card spawner and the streamed card pictures. The public function
 * makes them in turn, once, and the helpers above it fill in the sound manager's sources and the
 * loading screen's parts.
 */
#include "scenes/run/RunServices.h"

#include "cards/art/LoadStreamTexture.h"
#include "cards/ui/CardFaceParts.h"
#include "framework/events/CEventManager.h"
#include "framework/flow/CGameManager.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/GameInstance.h"
#include "scenes/InputServices.h"
#include "scenes/cards/Card3d.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/Branding.h"

namespace foil
{

namespace
{

// The number of one-shot sources made up front, and so how many effects can have a source each at
// once.
constexpr int kEffectSources = 16;

AudioSource& AddLoopingSource(Object& parent, std::string name)
{
    AudioSource& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.SetLooping(true);
    return source;
}

// The source has its clip from the start but is disabled, so it stays silent until it is enabled.
AudioSource& AddLoopEffect(Object& parent, const std::string& clip)
{
    AudioSource& source = AddLoopingSource(parent, clip);
    source.SetClip(SoundManager::FindClip(clip));
    source.SetEnabled(false);
    return source;
}

void BuildSoundManager(Object& root)
{
    SoundManager& sound = root.Add<SoundManager>();
    sound.m_MusicSrc01 = AddLoopingSource(root, "Music1");
    sound.m_MusicSrc02 = AddLoopingSource(root, "Music2");
    for (int i = 0; i < kEffectSources; ++i)
        sound.m_AudioSrcList.emplace_back(root.AddChild("Effect").Add<AudioSource>());

    // Three counters share one clip but not a source, so each loop can start and stop without
    // cutting off the others.
    sound.m_ExpIncrease = AddLoopEffect(root, "SFX_ExpLoop");
    sound.m_TPIncrease = AddLoopEffect(root, "SFX_ExpLoop");
    sound.m_LevelUpExpLoop = AddLoopEffect(root, "SFX_ExpLoop");
    sound.m_CoinIncrease = AddLoopEffect(root, "SFX_CoinLoop");
    sound.m_GemIncrease = AddLoopEffect(root, "SFX_CoinLoop");
    sound.m_SprayLoop = AddLoopEffect(root, "SFX_SprayLoop");
}

void BuildLoadingScreen(Object& root)
{
    LoadingScreen& loading = root.Add<LoadingScreen>();
    ui::Node screen = kit::Screen(kit::ScreenCanvas(root, "Canvas", kit::kLoadingOrder), "Loading");
    loading.m_ScreenGrp = screen;
    // The empty path aims each track at the screen itself, whose group holds the opacity. Fading
    // in takes 0.4 s and fading out 1 s.
    loading.m_ScreenAnim = screen.Add<ClipPlayer>(std::vector<ClipPtr>{
        Clip("Loading_FadeIn").Float("", &ui::Group::SetOpacity, {{0, 0}, {0.4f, 1}}),
        Clip("Loading_FadeOut").Float("", &ui::Group::SetOpacity, {{0, 1}, {1, 0}}),
    });

    ui::Node column = kit::Column(BuildBrandBackdrop(screen), kit::kMargin, ui::Align::Center);
    BuildLogo(column, 620);
    BuildShufflingCards(column);
    // Starts empty; the loading screen writes its progress here.
    loading.m_PercentText = kit::CenteredText(column, {}, kit::Type::Overlay);
}

} // namespace

void BuildRunServices()
{
    // An existing game manager means that the services were built already, and a second set would
    // double them.
    if (CGameManager::Existing())
        return;
    Object& bus = Object::Create("EventManager");
    bus.Add<CEventManager>();
    bus.KeepAcrossScenes();

    Object::Create("GameManager").Add<CGameManager>();
    Object::Create("GameInstance").Add<GameInstance>();
    BuildSoundManager(Object::Create("SoundManager"));
    BuildLoadingScreen(Object::Create("LoadingScreen"));
    BuildInputServices(Object::Create("InputServices"));
    BuildCard3dSpawner();
    Object::Create("LoadStreamTexture").Add<LoadStreamTexture>().m_LoadingSprite =
        Texture::Load(cardface::kLoadingPicture);
}

} // namespace foil
