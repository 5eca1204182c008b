#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Ref.h"

namespace foil
{
class Camera;
class FlatDrawable;
class Material;
} // namespace foil

// Draws the scene. Nothing touches the graphics card before the first call of one of these.
namespace foil::Renderer
{

struct Stats
{
    float milliseconds = 0; // of the last Capture, without reading the pixels back
    int drawCalls = 0;
    int triangles = 0;
    int programsLinked = 0; // which the driver compiled in this frame, each a long wait on first sight
    // Baked pictures that this frame read from their files before it could draw them, each a wait.
    int picturesReadNow = 0;
    // Cached pictures in view of which the frame showed nothing: their turn to be painted had not come, and the atlas
    // had neither a copy of them nor a likeness to show meanwhile.
    RefList<const FlatDrawable> leftBlank;
};

// What a frame does with cached pictures in view that are not painted yet, such as a shelf of card faces.
enum class Painting
{
    // All of them at once: a picture taken on its own must be whole.
    Whole,
    // A few a frame, nearest first, each once its textures are read; the rest show an older copy meanwhile, or else
    // their likeness (FlatDrawable::Likeness), or else nothing. A stream of frames then never stalls on fifty faces
    // coming into view together.
    Spread,
};

// Into the window, at Application::ScreenSize(), spreading the painting over frames.
void DrawToWindow();
// Into a picture of `scale` times that size. It needs no window.
Bitmap Capture(int scale = 1, Painting painting = Painting::Whole);
// What one camera sees, without the screen's UI and the post-process. The camera may be disabled. Where it has no sky
// the picture keeps the alpha of its background colour, so this makes icons from models.
Bitmap Capture(const Camera& camera, Int2 size);

// While a level builds, behind its loading screen: compiles every program and drawing state that drawing will want,
// for what is live and for what is switched off now and on later (people in a pool, what is held, a pack's cards), and
// the passes round the world; and draws the sun's shadows whole. The first sight of a room, a turn or a customer then
// does not wait for the driver. Does nothing in a run that has drawn nothing yet, such as most of the game's tests.
void Prepare();

// In an idle frame, such as the title's while the player reads it: compiles what drawing the look wants in one of its
// two ways, as instances of a mesh or written out (the glossy few), as Prepare does for what a level wears, so that a
// level wearing it later builds without waiting for the driver. Takes as long as the driver's compiling (a tenth of a
// second or more the first time on a machine, twice that for a printed or foil look), so one way a frame.
void PrepareAhead(const Material& look, bool isWrittenOut);

const Stats& LastStats();

// How many programs the driver has linked in this run. Each is a long wait where it is first drawn with, so once a
// level's loading screen has gone this should not grow.
int ProgramsLinked();
// How many drawing states of meshes the driver has been asked to draw in for the first time in this run: programs
// with each kind of picture sampling and culling. Each is compiled where first drawn in.
int DrawingStatesUsed();

} // namespace foil::Renderer
