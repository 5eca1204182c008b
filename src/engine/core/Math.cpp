/*
 * Computes with numbers, directions, rotations and boxes on top of glm, and keeps no state between
 * calls. The whole-number conversions end in TruncateToInt, and the interpolations limit their
 * factor with Clamp01. Rotations are built from unit axes, with Normalized turning a hopelessly
 * short vector into zero, which LookRotation then tests for.
 */
#include "engine/core/Math.h"

namespace foil
{

namespace
{

constexpr float kShortestDirection = 1e-5f;

// Brings an angle from atan2 into 0..360: -90 reads as 270.
float WrapDegrees(float radians)
{
    // Rounding noise just under zero would otherwise read back as nearly 360.
    constexpr float kNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    if (std::abs(degrees) < kNoise)
        return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // A double holds both ends of int exactly, so the clamped value fits the cast: 3e9 gives
    // 2147483647.
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

float Round(float value)
{
    return std::nearbyint(value);
}

float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. Flipping the sign when the two point
    // apart blends along the shorter arc.
    const float side = glm::dot(from, to) < 0 ? -1.0f : 1.0f;
    return glm::normalize(from * (1 - t) + to * (t * side));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value)
{
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 7.5 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length)
{
    // Rounding down, not towards zero, brings negative values into range: -30 with length 360
    // gives 330. The clamp catches rounding errors at the ends. The length must be above zero.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length)
{
    // With length 3, the value 5 is 2 away from the peak at 3, and so gives 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3(0);
}

float Distance(Vec3 a, Vec3 b)
{
    return glm::distance(a, b);
}

float Angle(Vec3 a, Vec3 b)
{
    if (a == Vec3(0) || b == Vec3(0))
        return 0;
    // Both arguments carry the same factor, the product of the two lengths, so the vectors need
    // not be normalised. Unlike an arc cosine, this stays precise near 0 and 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 gives 20; from 10 to 350 gives 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat Euler(float pitch, float yaw, float roll)
{
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Quat Euler(Vec3 angles)
{
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation)
{
    // The columns are the turned right, up and forward axes. As `level` is never negative, pitch
    // stays within 90 degrees of the horizon, so angles may come back different for the same
    // rotation: (120, 0, 0) returns as (60, 180, 180).
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f)
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(forward.x, forward.z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return kNoRotation;

    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or runs along `forward`, so another axis stands in, less its part along
    // `forward`. World right serves unless `forward` nearly runs along it, where that remainder
    // would be too short.
    if (right == Vec3(0))
        right = Normalized(glm::cross(forward, glm::cross(std::abs(forward.x) < 0.9f ? kRight : kUp, forward)));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies scale first, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Include(Vec3 point)
{
    // An empty box has its corners at opposite infinities, so the first point becomes both
    // corners.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Overlaps(const Bounds& other) const
{
    // Boxes that merely touch count as overlapping.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Taking absolute values adds up the furthest each turned half-edge reaches along an axis,
    // without visiting eight corners. A unit cube turned 45 degrees about y reaches 0.707 along x
    // instead of 0.5.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

} // namespace foil
