/*
 * Checks number helpers and PNG coding against fixed inputs, mostly at their edges: ties,
 * overflow, straight-up directions, reversed bounds and damaged data.
 */
#include "engine/core/Bitmap.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace foil
{
namespace
{

TEST(NumbersTest, RoundingGoesToEvenAndSaturates)
{
    // Ties go to the even neighbor, so 1.5 and 2.5 both give 2. Values beyond int stop at its
    // limits and NaN gives 0, where a plain cast would be undefined.
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, INT_MAX}, {-kInfinity, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(NumbersTest, RotationsAreLeftHandedAndReadBackWithinOneTurn)
{
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    // Angles read back from 0 up to 360, so -20 returns as 340.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, -35, 10)), {340, 325, 10}), 1e-3f);
    // At a pitch of 90, yaw and roll turn about the same axis; the whole turn is expected as yaw.
    EXPECT_LT(Distance(EulerAngles(Euler(90, 40, 0)), {90, 40, 0}), 1e-2f);
    // Straight up and down are parallel to the up axis, which alone cannot settle the roll there.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward})
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
}

TEST(NumbersTest, RandomIntegersExcludeTheSecondBoundEvenWhenReversed)
{
    RandomSource source(7);
    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i)
    {
        rising.insert(source.Int(2, 5));
        // The first bound stays included when reversed: Int(5, 2) gives 3 to 5.
        falling.insert(source.Int(5, 2));
        EXPECT_THAT(source.Float(3, -1), testing::AllOf(testing::Ge(-1), testing::Le(3)));
    }
    EXPECT_THAT(rising, testing::ElementsAre(2, 3, 4));
    EXPECT_THAT(falling, testing::ElementsAre(3, 4, 5));
    EXPECT_EQ(source.Int(4, 4), 4);
}

TEST(PictureTest, APngRoundTripsAndADamagedOneGivesNothing)
{
    Bitmap bitmap(3, 2, {1, 2, 3, 4});
    bitmap.At(2, 1) = ToPixel(*ParseColor("#F80"));
    const std::string png = EncodePng(bitmap);
    EXPECT_EQ(DecodePng(png)->pixels, bitmap.pixels);
    // Each short digit is doubled and alpha defaults to full.
    EXPECT_EQ(ToHex(ToColor(DecodePng(png)->At(2, 1))), "FF8800FF");
    EXPECT_FALSE(DecodePng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(DecodePng("<html>404</html>"));
}

} // namespace
} // namespace foil
