#include "scenes/people/People.h"
#include "scenes/people/PeopleParts.h"

#include "engine/core/Random.h"

// What can be painted on a face: prints laid over the skin, and details that tint it. Both cover only the skull's
// stretch of the body's picture, where the azimuth runs round from the nose and the elevation down from the crown.
namespace foil::people
{

namespace
{

constexpr Int2 kPictureSize{256, 128};

struct FacePoint
{
    float azimuth;   // radians from the nose, either way
    float elevation; // radians above the middle of the skull
};

// Paints each pixel of the head's stretch by what lies at that point of the face; the rest stays `outside`.
TexturePtr PaintFace(Pixel outside, const std::function<Pixel(FacePoint)>& paint)
{
    Bitmap picture(kPictureSize.x, kPictureSize.y, outside);
    const Rect head = HeadRegion();
    for (int y = 0; y < kPictureSize.y; ++y)
        for (int x = 0; x < kPictureSize.x; ++x)
        {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(kPictureSize);
            if (!head.Contains(uv))
                continue;
            const Vec2 at = (uv - head.min) / head.Size();
            float azimuth = at.x * 2 * kPi;
            if (azimuth > kPi)
                azimuth -= 2 * kPi;
            picture.At(x, y) = paint({std::abs(azimuth), kPi / 2 - at.y * kPi});
        }
    return Texture::FromBitmap(std::move(picture));
}

Pixel WithCover(Color color, float cover)
{
    return ToPixel(color.WithAlpha(Clamp01(cover)));
}

float Softly(float distance, float radius)
{
    return Clamp01(1 - distance / radius);
}

TexturePtr Freckles()
{
    // The same spots every time: the picture is made once and saved looks name it.
    RandomSource spots(7);
    std::vector<FacePoint> points;
    for (int i = 0; i < 60; ++i)
        points.push_back({spots.Float(0.12f, 0.8f), spots.Float(-0.28f, 0.06f)});
    return PaintFace({}, [&](FacePoint p) {
        float cover = 0;
        for (const FacePoint& spot : points)
            cover = std::max(cover, Softly(std::hypot(p.azimuth - spot.azimuth, p.elevation - spot.elevation), 0.035f));
        return WithCover(Rgb(0x8A4E2C), cover * 0.8f);
    });
}

TexturePtr Blush()
{
    return PaintFace({}, [](FacePoint p) {
        const float cheek = Softly(std::hypot(p.azimuth - 0.6f, p.elevation + 0.14f), 0.3f);
        return WithCover(Rgb(0xE0606A), cheek * cheek * 0.55f);
    });
}

TexturePtr Stripe()
{
    return PaintFace({}, [](FacePoint p) {
        const bool isBand = p.elevation > 0.0f && p.elevation < 0.24f && p.azimuth < 1.1f;
        return WithCover(Rgb(0x2C5AA8), isBand ? 0.9f : 0);
    });
}

TexturePtr Star()
{
    return PaintFace({}, [](FacePoint p) {
        // A five-pointed star on the cheek: its radius swings with the angle round its middle.
        const float dx = p.azimuth - 0.62f;
        const float dy = p.elevation + 0.1f;
        const float angle = std::atan2(dy, dx);
        const float reach = 0.09f + 0.06f * std::cos(5 * angle);
        return WithCover(Rgb(0xFFC247), std::hypot(dx, dy) < reach ? 0.95f : 0);
    });
}

// Details multiply the skin: white leaves it as it is.
TexturePtr SunKissed()
{
    return PaintFace({255, 255, 255, 255}, [](FacePoint p) {
        const float warmth = Softly(std::hypot(p.azimuth, p.elevation + 0.1f), 0.9f);
        return ToPixel(Lerp(kWhite, Rgb(0xF0C8B0), warmth));
    });
}

TexturePtr Rosy()
{
    return PaintFace({255, 255, 255, 255}, [](FacePoint p) {
        const float cheek = Softly(std::hypot(p.azimuth - 0.55f, p.elevation + 0.12f), 0.45f);
        const float nose = Softly(std::hypot(p.azimuth, p.elevation + 0.1f), 0.2f);
        return ToPixel(Lerp(kWhite, Rgb(0xF4B4B0), std::max(cheek, nose)));
    });
}

} // namespace

std::vector<std::pair<std::string, TexturePtr>> FacePictures()
{
    return {{std::string(kFacePrints[1]), Freckles()},
            {std::string(kFacePrints[2]), Blush()},
            {std::string(kFacePrints[3]), Stripe()},
            {std::string(kFacePrints[4]), Star()},
            {std::string(kSkinDetails[0]), Texture::FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}))},
            {std::string(kSkinDetails[1]), SunKissed()},
            {std::string(kSkinDetails[2]), Rosy()}};
}

} // namespace foil::people
