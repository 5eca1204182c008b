#pragma once

#include "engine/render/gl/Gl.h"

namespace foil::gl
{

// Every choice is a variant and not a branch: a software rasteriser pays for both sides of a branch.
enum MeshOption : unsigned
{
    kMeshTextured = 1 << 0,
    kMeshPrinted = 1 << 1,
    kMeshLit = 1 << 2,
    kMeshGlossy = 1 << 3,
    kMeshFoil = 1 << 4,
    kMeshCutout = 1 << 5,
    kMeshBlended = 1 << 6,
    kMeshShadowed = 1 << 7,
    kMeshSoftShadowed = 1 << 8,
    kMeshLampLit = 1 << 9,
    kMeshSilhouette = 1 << 10,
};

// 0: texture tiling and offset. 1: emitted light, and the scale of glow. 2: gloss, foil, 0 if additive, mip bias.
extern const Shader kMeshShader;
// 0, 1, 2: the picture's right, up and forward in the world. 3: the zenith, and the clouds' opacity. 4: the clouds'
// colour, and the stars' brightness.
extern const Shader kSkyShader;
// 0: the step between taps, and the brightness below which nothing passes.
extern const Shader kBlurShader;

enum FinishOption : unsigned
{
    kFinishGraded = 1 << 0,
    kFinishSmoothed = 1 << 1,
};

// 0: bloom, saturation, vignette. 1: the size of a pixel.
extern const Shader kFinishShader;

} // namespace foil::gl
