/*
 * Holds the GLSL that draws meshes, the sky, blurs and the finishing pass. One string carries both
 * stages of a program: the part under VERTEX makes positions and varyings, the rest colours the
 * pixel. The strings use VARYING, oColor, FullScreenCorner and their uniforms without declaring
 * them, so those declarations have to stand in front when a stage is compiled. Settings arrive
 * through uParameters, whose slots differ in meaning from shader to shader and have to match the
 * code that fills them.
 */
#include "engine/render/gl/Shaders.h"

namespace foil::gl
{

// Entry i names bit i of MeshOption, so both lists have to keep one order: SILHOUETTE, at index
// 10, goes with 1 << 10. Some options act only inside others: SHADOWED, LAMP_LIT and GLOSSY need
// LIT, FOIL needs GLOSSY too, and SOFT_SHADOWED needs SHADOWED. SILHOUETTE replaces the whole
// fragment stage with the plain tint. In the lit path RollOff bends what lies above 0.8 so that it
// stays under 1.06: a channel of 1.06 comes out as 0.8 + 0.26 * 0.26 / 0.52 = 0.93.
constexpr const char* kMeshOptions[] = {"TEXTURED", "PRINTED",  "LIT",           "GLOSSY",   "FOIL",      "CUTOUT",
                                        "BLENDED",  "SHADOWED", "SOFT_SHADOWED", "LAMP_LIT", "SILHOUETTE"};

// Light is summed linearly and colours are taken to have a gamma of 2, so shading is colour * sqrt(light).
const Shader kMeshShader{R"(
VARYING vec4 vColor;
#ifndef SILHOUETTE
VARYING vec4 vPosition; // w: glow
VARYING vec4 vNormal;   // w: gloss
#endif
#if defined(TEXTURED) || defined(PRINTED)
VARYING vec3 vUv; // z: whether the textures apply
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aSurface;
layout(location = 5) in vec4 aRowX;
layout(location = 6) in vec4 aRowY;
layout(location = 7) in vec4 aRowZ;
layout(location = 8) in vec4 aTint;

void main()
{
    vec3 position = vec4(aPosition, 1.0) * mat3x4(aRowX, aRowY, aRowZ);
    gl_Position = uViewProjection * vec4(position, 1.0);
#ifdef SILHOUETTE
    vColor = aTint;
#else
    mat3 cofactors = mat3(cross(aRowY.xyz, aRowZ.xyz), cross(aRowZ.xyz, aRowX.xyz), cross(aRowX.xyz, aRowY.xyz));
    vec3 normal = normalize(aNormal * cofactors) * sign(dot(aRowX.xyz, cofactors[0]));
    vColor = aColor * aTint;
    vPosition = vec4(position, aSurface.y * uParameters[1].w);
    vNormal = vec4(normal, aSurface.x + uParameters[2].x);
#endif
#if defined(TEXTURED) || defined(PRINTED)
    vUv = vec3(aUv * uParameters[0].xy + uParameters[0].zw, aSurface.z);
#endif
}

#elif defined(SILHOUETTE)
void main()
{
    oColor = vColor;
}

#else
float SunShare(vec3 normal)
{
#ifdef SHADOWED
    vec3 at = (uToShadow * vec4(vPosition.xyz + normal * uSunLight.w, 1.0)).xyz;
    at.z = min(at.z, 0.999);
#ifdef SOFT_SHADOWED
    const vec3 kStep = vec3(0.55, 0.55, 0.0) / 2048.0;
    float lit = 0.5 * (texture(uShadow, at + kStep) + texture(uShadow, at - kStep));
#else
    float lit = texture(uShadow, at);
#endif
    return mix(1.0, lit, uToSun.w);
#else
    return 1.0;
#endif
}

// Read a little way out from the surface, so that each face of a wall gets the light of its own side.
vec3 LampLight(vec3 normal)
{
#ifdef LAMP_LIT
    vec3 stored = texture(uLamps, (vPosition.xz + normal.xz * 0.25) * uToLampMap.xy + uToLampMap.zw).rgb;
    return stored * stored * (4.0 * clamp((uSkyLight.w - vPosition.y) * 0.5, 0.0, 1.0));
#else
    return vec3(0.0);
#endif
}

// Close to the 32nd power of a cosine.
float Highlight(vec3 normal, vec3 halfway)
{
    float x = max(dot(normal, halfway) * inversesqrt(dot(halfway, halfway) + 1e-6) * 9.0 - 8.0, 0.0);
    x *= x;
    return x * x;
}

vec3 RollOff(vec3 color)
{
    const float kKnee = 0.8;
    vec3 over = max(color - kKnee, 0.0);
    return min(color, kKnee) + over * 0.26 / (over + 0.26);
}

void main()
{
    vec4 color = vColor;
#ifdef TEXTURED
    vec4 texel = mix(vec4(1.0), texture(uTexture, vUv.xy, uParameters[2].w), vUv.z);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef PRINTED
    vec4 print = texture(uSecond, vUv.xy, uParameters[2].w) * vUv.z;
    color.rgb = color.rgb * (1.0 - print.a) + print.rgb;
#endif
#ifdef CUTOUT
    if (color.a < 0.5)
        discard;
#endif

    vec3 shine = vec3(0.0);
#ifdef LIT
    vec3 normal = normalize(vNormal.xyz) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 toEye = uEye.xyz - vPosition.xyz;
    vec3 sun = uSunLight.rgb * (max(dot(normal, uToSun.xyz), 0.0) * SunShare(normal));
    vec3 lamps = LampLight(normal);

    // Lamps hang overhead. The sideways term keeps neighbouring faces of a box apart.
    float sideways = 1.0 + 0.13 * (abs(normal.z) - abs(normal.x));
    vec3 soft = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) + lamps * (0.82 + 0.18 * normal.y);
    float nearFloor = clamp(1.0 - (vPosition.y - uEye.w) * 1.6, 0.0, 1.0);
    soft *= sideways - 0.45 * nearFloor * nearFloor * (1.0 - max(normal.y, 0.0));
    vec3 light = soft + sun + uFillLight.rgb * max(dot(normal, uToFill.xyz), 0.0);

#ifdef GLOSSY
    vec3 view = normalize(toEye);
    float grazing = 1.0 - abs(dot(normal, view));
    vec3 brightness = sqrt(light);
    shine = sun * (0.35 * Highlight(normal, view + uToSun.xyz)) +
            brightness * (0.2 * Highlight(normal, view + vec3(0.0, 1.0, 0.0)) + 0.25 * grazing * grazing * grazing);
#ifdef FOIL
    float phase = dot(reflect(view, normal), vec3(1.1, 1.5, 0.8)) + dot(vPosition.xyz, vec3(2.0, 3.0, 2.0));
    vec3 rainbow = abs(fract(phase + vec3(0.0, 0.333, 0.667)) * 2.0 - 1.0);
    shine += (rainbow * rainbow - 0.15) * brightness * (0.3 * uParameters[2].y);
#endif
    shine *= vNormal.w;
#endif

    color.rgb = RollOff(color.rgb * sqrt(light + uParameters[1].rgb + 2.0 * vPosition.w) + shine);
    color.rgb = mix(color.rgb, uHaze.rgb, min(dot(toEye, toEye) * uHaze.w, 1.0));
#endif

#ifdef BLENDED
    float alpha = clamp(color.a + shine.g * 0.5, 0.0, 1.0);
    oColor = vec4(color.rgb, uParameters[2].z) * alpha;
#else
    oColor = vec4(color.rgb, 1.0);
#endif
}
#endif
)",
                         kMeshOptions};

// The direction is interpolated unnormalised, which keeps it linear across the screen, and is
// normalised per pixel. Depth 0.99999 lies just in front of a cleared depth of 1. Below the
// horizon up is 0, which leaves haze and the sun's glow but neither stars nor clouds. A star needs
// a fract above 0.96, so about one cell in 25 has one. The 0.25 added to up keeps the cloud lookup
// from dividing by zero at the horizon.
const Shader kSkyShader{R"(
VARYING vec3 vDirection;
#ifdef VERTEX
void main()
{
    vec2 corner = FullScreenCorner(gl_VertexID);
    vDirection = uParameters[0].xyz * corner.x + uParameters[1].xyz * corner.y + uParameters[2].xyz;
    gl_Position = vec4(corner, 0.99999, 1.0);
}
#else
float Stars(vec3 direction)
{
    vec3 cell = direction * 90.0;
    vec3 chance = fract(floor(cell) * vec3(0.1031, 0.1130, 0.0973));
    chance += dot(chance, chance.yzx + 33.33);
    float size = max(fract((chance.x + chance.y) * chance.z) * 25.0 - 24.0, 0.0);
    return size * max(1.0 - length(fract(cell) - 0.5) * 3.0, 0.0) * 3.0;
}

void main()
{
    vec3 direction = normalize(vDirection);
    float up = max(direction.y, 0.0);
    float low = (1.0 - up) * (1.0 - up);
    vec3 color = mix(uParameters[3].rgb, uHaze.rgb, low * low) + Stars(direction) * up * uParameters[4].w;

    float sunward = max(dot(direction, uToSun.xyz), 0.0);
    float halo = max(sunward * 5.0 - 4.0, 0.0);
    halo *= halo;
    color += min(uSunLight.rgb, 1.0) * (0.3 * halo * halo + smoothstep(0.9990, 0.9994, sunward));

    float thickness = textureLod(uTexture, direction.xz / (up + 0.25) * 0.2, 0.0).r;
    float cloud = smoothstep(0.53, 0.66, thickness) * min(up * 6.0, 1.0) * uParameters[3].w;
    oColor = vec4(mix(color, uParameters[4].rgb * (1.28 - 0.45 * thickness), cloud), 1.0);
}
#endif
)"};

// Has the whole vertex stage and stops just after #else, so the string that follows supplies the
// fragment stage and has to close with #endif. The pieces join as adjacent string literals, hence
// no comma after the macro, and carry their own line breaks because a GLSL directive needs a line
// to itself.
#define FOIL_FULL_SCREEN_PASS                                                                                          \
    "VARYING vec2 vUv;\n"                                                                                              \
    "#ifdef VERTEX\n"                                                                                                  \
    "void main() { gl_Position = vec4(FullScreenCorner(gl_VertexID), 0.0, 1.0); vUv = gl_Position.xy * 0.5 + 0.5; }\n" \
    "#else\n"

// Averages four diagonal taps. With a threshold above 0 each tap is first scaled by how far its
// brightness passes it: at 0.8, a grey of 0.9 is scaled by 0.1 / 0.2 and gives 0.45. At 0 the same
// shader is a plain blur. The threshold has to stay below 1, since 1 - threshold is a divisor.
const Shader kBlurShader{FOIL_FULL_SCREEN_PASS R"(
vec3 Tap(float x, float y)
{
    vec3 color = texture(uTexture, vUv + vec2(x, y) * uParameters[0].xy).rgb;
    float threshold = uParameters[0].z;
    return threshold > 0.0 ? color * max(dot(color, vec3(0.4, 0.45, 0.15)) - threshold, 0.0) / (1.0 - threshold) : color;
}

void main()
{
    oColor = vec4((Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) * 0.25, 1.0);
}
#endif
)"};

// In the order of the FinishOption bits. With both set, smoothing comes first, so edges are judged
// on the colours before grading.
constexpr const char* kFinishOptions[] = {"GRADED", "SMOOTHED"};

// The source needs one texel for each output pixel, as texelFetch takes gl_FragCoord directly. The
// direction of an edge is the brightness gradient turned by a right angle: corners 0, 0, 1, 1 give
// (2, 0), a horizontal edge. The added 1e-5 keeps normalize from a zero vector when opposite
// corners cancel out. The reach is 2.4 pixels along a level or upright edge and about 1.05 along a
// diagonal. The source's alpha sets how much smoothing shows. The vignette term is 1 in the
// picture's corners and 0.25 at the middle of a side.
const Shader kFinishShader{FOIL_FULL_SCREEN_PASS R"(
float Luma(vec3 color)
{
    return dot(color, vec3(0.3, 0.55, 0.15));
}

vec3 Near(vec2 pixels)
{
    return textureLod(uTexture, vUv + pixels * uParameters[1].xy, 0.0).rgb;
}

// Finds which way an edge runs from the pixel's four corners, and blurs along it but never across.
vec3 Smoothed(vec4 center)
{
    vec4 corners = vec4(Luma(Near(vec2(-0.5, -0.5))), Luma(Near(vec2(0.5, -0.5))),
                        Luma(Near(vec2(-0.5, 0.5))), Luma(Near(vec2(0.5, 0.5))));
    float darkest = min(min(corners.x, corners.y), min(corners.z, corners.w));
    float lightest = max(max(corners.x, corners.y), max(corners.z, corners.w));
    if (lightest - darkest < 0.025)
        return center.rgb;

    vec2 along = vec2(dot(corners, vec4(-1.0, -1.0, 1.0, 1.0)), dot(corners, vec4(1.0, -1.0, 1.0, -1.0)));
    along = normalize(along + 1e-5);
    vec2 reach = along * min(0.75 / (min(abs(along.x), abs(along.y)) + 0.01), 2.4);
    vec3 inner = 0.5 * (Near(along * 0.6) + Near(along * -0.6));
    vec3 wide = 0.5 * inner + 0.25 * (Near(reach) + Near(-reach));
    float own = Luma(center.rgb);
    bool hasStrayed = Luma(wide) < min(darkest, own) || Luma(wide) > max(lightest, own);
    return mix(center.rgb, hasStrayed ? inner : wide, center.a);
}

void main()
{
    vec4 center = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
#ifdef SMOOTHED
    vec3 color = Smoothed(center);
#else
    vec3 color = center.rgb;
#endif
#ifdef GRADED
    color += texture(uSecond, vUv).rgb * uParameters[0].x * (1.2 - color);
    color = mix(vec3(Luma(color)), color, uParameters[0].y);
    float corner = 2.0 * dot(vUv - 0.5, vUv - 0.5);
    color *= 1.0 - uParameters[0].z * corner * corner;
#endif
    oColor = vec4(color, 1.0);
}
#endif
)",
                           kFinishOptions};

} // namespace foil::gl
