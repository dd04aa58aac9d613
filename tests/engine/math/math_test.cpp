/*
 * Pins the numeric behaviour of the math types: rounding, springs, rotations, colours, curves,
 * paths and random draws. Results that must repeat to the bit are compared exactly, the others
 * within a tolerance for float rounding. Curves and gradients are read from record values, so
 * their written spellings are tested along with what they evaluate to.
 */
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "engine/core/record.h"
#include "engine/core/time.h"
#include "engine/math/bezier_path.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/random_generator.h"
#include "engine/math/step_sum.h"

namespace Engine {
namespace {

TEST(Scalar, RoundsHalvesToEvenAndWraps) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    // Repeat wraps -1 up to 2, PingPong turns back at 3 and reaches 2, and the short way from 350
    // to 10 degrees is +20, not -340.
    EXPECT_FLOAT_EQ(Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershootAndSurvivesNoTime) {
    float value = 0;
    float velocity = 500;
    // No time has passed, so the value stays put in spite of the velocity; dividing by the step or
    // the smooth time would give no number here.
    EXPECT_EQ(SmoothDamp(value, 1, velocity, 0, 0), 0);
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-3);
    EXPECT_NEAR(SmoothDamp(0, 1, velocity, 0, 1 / 60.0f), 1, 1e-3);
}

// Whatever rounding gathers, the sum of the steps that make a mark reaches it on the last of them, and not before.
TEST(Scalar, ASumOfFloatStepsReachesItsMarkOnTheStepThatMakesIt) {
    struct Case {
        float step;
        int steps;
        float mark;
    };
    for (const Case c : {Case{0.01f, 100, 1}, Case{0.1f, 10, 1}, Case{Time::kStep, 60, 1}, Case{Time::kStep, 600, 10},
                         Case{Time::kStep, 1200, 20}}) {
        float total = 0;
        // Stops one step short of the mark: 99 additions of 0.01f must not count as 1, though the
        // tolerance has to cover the rounding of all 100.
        for (int step = 1; step < c.steps; ++step) total += c.step;
        EXPECT_FALSE(SumReached(total, c.mark)) << c.steps;
        total += c.step;
        EXPECT_TRUE(SumReached(total, c.mark)) << c.steps;
        EXPECT_FALSE(SumPassed(total, c.mark)) << c.steps;
        total += c.step;
        EXPECT_TRUE(SumPassed(total, c.mark)) << c.steps;
    }
}

// A spring alone glides on below what a screen shows; one that comes to rest glides as it does until then.
TEST(Vector, SmoothDampToRestGlidesAsTheSpringDoesAndThenStops) {
    constexpr float kRest = 1e-3f, kStep = 1 / 60.f;
    struct Case {
        const char* name;
        Vec3 (*target)(int frame, Vec3 current);
        bool rests;
    };
    const Case cases[] = {
        {"still", [](int, Vec3) { return Vec3(100, 7, -10); }, true},
        {"moving", [](int frame, Vec3) { return Vec3(100 + 0.05f * float(frame), 7, -10); }, false},
        {"stopping", [](int frame, Vec3) { return Vec3(100 + 0.05f * float(std::min(frame, 60)), 7, -10); }, true},
        // Framed on the screen, it lies as far beyond its resting place as the follower is short of it.
        {"mirrored", [](int, Vec3 current) { return 2.f * Vec3(50, 3, -10) - current; }, true},
    };
    for (const Case& each : cases) {
        Vec3 spring(90, 2, -10), resting = spring, springVelocity(0), restingVelocity(0);
        int restedAt = -1;
        for (int frame = 0; frame < 1200 && restedAt < 0; ++frame) {
            const Vec3 target = each.target(frame, resting);
            spring = SmoothDamp(spring, target, springVelocity, 0.3f, kStep);
            resting = SmoothDampToRest(resting, target, restingVelocity, 0.3f, kStep, kRest);
            // The two are equal to the bit up to the rest; the first difference has to be the jump
            // onto the target, with the velocity gone.
            if (resting == spring) continue;
            EXPECT_EQ(resting, target) << each.name;
            EXPECT_EQ(restingVelocity, Vec3(0)) << each.name;
            restedAt = frame;
        }
        EXPECT_EQ(restedAt >= 0, each.rests) << each.name;
        if (!each.rests) continue;
        EXPECT_LT(restedAt, 300) << each.name;
        const Vec3 rested = resting;
        // The mirrored target answers the last jump: a follower that went from 50.0004 to 49.9996
        // sees its target at 50.0004 again, and must not chase it.
        for (int frame = 1200; frame < 1260; ++frame)
            resting = SmoothDampToRest(resting, each.target(frame, resting), restingVelocity, 0.3f, kStep, kRest);
        EXPECT_EQ(resting, rested) << each.name;
    }
}

TEST(Rotation, EulerAnglesReadBackInAFullCircle) {
    // Each pair is what is given and what is read back: -30 reads as 330, and 180 about the first
    // axis as its equal, a half turn about both others.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -30}, {0, 0, 330}}, {{0, 180, 20}, {0, 180, 20}}, {{20, 30, 40}, {20, 30, 40}},
        {{0, 0, 360}, {0, 0, 0}},   {{90, 25, 0}, {90, 25, 0}},   {{180, 0, 0}, {0, 180, 180}},
    };
    for (const auto& [given, read] : cases) EXPECT_LT(Distance(ToEuler(FromEuler(given)), read), 0.01f) << read.z;
}

TEST(Rotation, DegenerateDirectionsStayInThePlane) {
    // Opposite directions leave the axis open; only a half turn within the picture plane keeps a
    // flat object facing the viewer.
    EXPECT_NEAR(ToAngle(FromToRotation(kRight, kLeft)), 180, 0.01);
    EXPECT_EQ(FromToRotation(kRight, Vec3(0)), kNoRotation);
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
    EXPECT_TRUE(Approximately(LookRotation(kUp) * kForward, kUp));
    EXPECT_NEAR(ToAngle(LookRotation(kForward, kLeft)), 90, 0.01);
}

// An unturned placement is the same to the bit as one composed through the rotation's matrix, mirrored and flattened
// axes included (their zeros keep their signs), and a turned one still turns.
TEST(Rotation, ComposedPlacementsAreTheSameToTheBitWhetherTurnedOrNot) {
    const auto general = [](Vec3 position, Quat rotation, Vec3 scale) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return Mat4(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                    Vec4(position, 1));
    };
    for (const Vec3& scale : {Vec3(1), Vec3(-1, 2, 0.5f), Vec3(0, -0.f, 3)}) {
        for (const Quat& rotation : {Quat(1, 0, 0, 0), FromAngle(30), Quat(1, -0.f, 0, 0)}) {
            const Vec3 position(4, -5, 0.25f);
            const Mat4 composed = ComposeMatrix(position, rotation, scale),
                       expected = general(position, rotation, scale);
            for (int i = 0; i < 16; ++i) {
                // Compared as bits, since 0 and -0 are equal as floats and a lost sign would pass.
                EXPECT_EQ(std::bit_cast<uint32_t>(composed[i / 4][i % 4]),
                          std::bit_cast<uint32_t>(expected[i / 4][i % 4]))
                    << scale.x << " " << rotation.x << " at " << i;
            }
        }
    }
}

TEST(Color, ParsesHexAndRoundTripsThroughHsv) {
    EXPECT_EQ(ParseColor("#f80"), ParseColor("#ff8800ff"));
    for (const char* bad : {"", "ff8800", "#ff880", "#ff88-0", "#gg0000"}) EXPECT_FALSE(ParseColor(bad)) << bad;
    for (const char* hex : {"#ff8800", "#35304a", "#20c080", "#808080"})
        EXPECT_EQ(ToHex(FromHsv(ToHsv(*ParseColor(hex)))), hex);
}

TEST(Curve, ReadsItsSpellingsAndNeverOvershootsSmoothKeys) {
    Curve curve;
    ReadContext authored;
    Codec<Curve>::Read(Value::List({0, 1, 1, 0}), curve, authored);
    // Equal to its own clamp means within 0 to 1; a smooth curve through the two middle keys of 1
    // could bulge above them.
    for (float t = -0.5f; t < 1.5f; t += 0.01f) ASSERT_EQ(curve.Evaluate(t), Clamp01(curve.Evaluate(t)));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);

    const Curve looped = Curve::Polyline({{0, 0}, {2, 4}}, Curve::Wrap::Loop);
    ASSERT_TRUE(ReadRecord(WriteValue(looped), curve));
    // 2.5 wraps to 0.5 in the loop of length 2, a quarter of the way to 4.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1);
    EXPECT_FALSE(ReadRecord(Value::List({Value::List({1, 0}), Value::List({0, 1})}), curve));
}

TEST(Gradient, SpreadsColoursWithoutTimesEvenly) {
    Gradient gradient;
    ASSERT_TRUE(ReadRecord(Value::List({"#000000", "#ff0000", Value::List({0.75, "#ffffff"})}), gradient));
    // Red, second of three, lands at 0.5, so 0.25 is halfway from black; white keeps the 0.75 it
    // was given.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).r, 0.5f);
    EXPECT_EQ(gradient.Evaluate(0.8f), Colors::kWhite);
}

TEST(BezierPath, RunsByLength) {
    const BezierPath corner({{{0, 0, 0}, Vec3(0)}, {{9, 0, 0}, Vec3(0)}, {{9, 1, 0}, Vec3(0)}});
    EXPECT_NEAR(corner.Length(), 10, 1e-3);
    // A fifth of the length 10 is x = 2, although the first of the two segments takes up 9 of the
    // 10.
    EXPECT_NEAR(corner.PointAt(0.2f).x, 2, 0.02);
    EXPECT_EQ(corner.PointAt(2), Vec3(9, 1, 0));
    EXPECT_TRUE(Approximately(corner.DirectionAt(0), kRight));
    EXPECT_TRUE(Approximately(corner.DirectionAt(1), kUp));
    EXPECT_EQ(BezierPath({BezierPath::KeyPoint{kUp}}).PointAt(0.5f), kUp);
}

TEST(RandomGenerator, IsTheSameEverywhereAndKeepsToItsRanges) {
    RandomGenerator random(0);
    // Pins the first draw of seed 0, so that a change to the algorithm, and with it to the seeded
    // sequences, fails here.
    EXPECT_EQ(random.Bits(), 0xE220A839u);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-1, 2));
    // The upper bound is left out, except that equal bounds give the bound itself.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.Range(4, 4), 4);
    // The width of this range, 4294967295, does not fit in a 32-bit int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace Engine
