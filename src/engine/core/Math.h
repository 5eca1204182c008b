#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

// Space is left-handed: +x right, +y up, +z forward, in metres. Angles are degrees.
namespace foil
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Whole numbers. These saturate at the ends of int and read NaN as 0, where a cast would be undefined.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int RoundToInt(double value); // halves go to the even neighbour
float Round(float value);     // likewise

// The length of a list, as the int that indices are.
template <class List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

template <class List>
bool IsIndexOf(const List& list, int index)
{
    return index >= 0 && index < Count(list);
}

// Unlike std::clamp this accepts crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

// Interpolation. Every factor is clamped to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Quat Lerp(Quat from, Quat to, float t); // normalised, along the shorter arc
Quat Slerp(Quat from, Quat to, float t);
float InverseLerp(float from, float to, float value);
float SmoothStep(float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
float Repeat(float value, float length);
float PingPong(float value, float length);

// Directions.
Vec3 Normalized(Vec3 vector); // zero for a vector too short to have a direction
float Distance(Vec3 a, Vec3 b);
float Angle(Vec3 a, Vec3 b);
float DeltaAngle(float from, float to); // the shorter turn, -180..180

// Rotations. Euler angles are (pitch, yaw, roll): roll first, then pitch, then yaw. Positive pitch looks down and
// positive yaw turns right.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
Vec3 EulerAngles(Quat rotation); // each in 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray
{
    Vec3 origin;
    Vec3 direction; // of length 1

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// A flat rectangle between two corners.
struct Rect
{
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box. It starts empty and grows round what it is given.
struct Bounds
{
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    bool Overlaps(const Bounds& other) const;
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace foil
