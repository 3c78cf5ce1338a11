// The collision step against the physics: momentum kept by both kinds of collision, kinetic
// energy by the elastic one, the exchange of velocities of equal masses, the start
// configuration's numbers, and the walls at any speed.
#include <gtest/gtest.h>

#include <cmath>

#include "cart_collision.h"

namespace {

constexpr TCartsTrack track{2.0, 309.0, 79.0};

double Momentum(const TCartsMotion& s) {
    return s.m1 * s.v1 + s.m2 * s.v2;
}
double Energy(const TCartsMotion& s) {
    return (s.m1 * s.v1 * s.v1 + s.m2 * s.v2 * s.v2) / 2;
}

// Two carts that touch after this step, in the middle of the track.
TCartsMotion Meeting(double m1, double m2, double v1, double v2) {
    return TCartsMotion{150.0, v1, m1, 150.0 + 79.0 - (v1 - v2) / 2, v2, m2, 0};
}

TEST(CartsStep, CollisionsKeepMomentumAndElasticOnesKeepEnergy) {
    struct TCase {
        double m1, m2, v1, v2;
    };
    const TCase cases[] = {
        {3, 4, 1, -1},      {1, 10, 2, -2}, {10, 1, 2, -2},    {5, 5, 1.5, -0.5},
        {2, 7, -0.5, -1.5}, {1, 1, 2, 0},   {9, 2, 0.1, -0.1}, {4, 6, 2, 1.9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m1 << " " << c.m2 << " " << c.v1 << " " << c.v2);
        const TCartsMotion before = Meeting(c.m1, c.m2, c.v1, c.v2);
        const TCartsMotion elastic = CartsStep(before, 1, track);
        EXPECT_NE(elastic.v1, before.v1);
        EXPECT_NEAR(Momentum(elastic), Momentum(before), 1e-12);
        EXPECT_NEAR(Energy(elastic), Energy(before), 1e-12);
        // They move apart afterwards.
        EXPECT_LT(elastic.v1, elastic.v2);
        EXPECT_EQ(elastic.coupled, 0);

        const TCartsMotion inelastic = CartsStep(before, 0, track);
        EXPECT_EQ(inelastic.coupled, 1);
        EXPECT_NEAR(Momentum(inelastic), Momentum(before), 1e-12);
        EXPECT_DOUBLE_EQ(inelastic.v1, inelastic.v2);
        EXPECT_DOUBLE_EQ(inelastic.x2, inelastic.x1 + 79);
        EXPECT_LE(Energy(inelastic), Energy(before) + 1e-12);
    }
}

TEST(CartsStep, EqualMassesExchangeTheirVelocities) {
    for (double m : {1.0, 3.0, 10.0}) {
        const TCartsMotion after = CartsStep(Meeting(m, m, 1.7, -0.3), 1, track);
        EXPECT_DOUBLE_EQ(after.v1, -0.3);
        EXPECT_DOUBLE_EQ(after.v2, 1.7);
    }
}

// From the start positions 30 and 300 with 1 and -1: the first contact in step 96.
TEST(CartsStep, TheStartConfigurationMeetsInStep96) {
    for (int elastic : {1, 0}) {
        SCOPED_TRACE(elastic);
        TCartsMotion s{30, 1, 3, 300, -1, 4, 0};
        int step = 0;
        while (s.v1 == 1 && step < 1000) {
            s = CartsStep(s, elastic, track);
            ++step;
        }
        EXPECT_EQ(step, 96);
        EXPECT_EQ(s.x1, 126);
        if (elastic) {
            EXPECT_DOUBLE_EQ(s.v1, -9.0 / 7);
            EXPECT_DOUBLE_EQ(s.v2, 5.0 / 7);
            EXPECT_EQ(s.x2, 204);  // overlapping by a pixel, left alone
            const TCartsMotion next = CartsStep(s, elastic, track);
            EXPECT_GT(next.x2 - next.x1, 79);
        } else {
            EXPECT_DOUBLE_EQ(s.v1, -1.0 / 7);
            EXPECT_DOUBLE_EQ(s.v2, -1.0 / 7);
            EXPECT_EQ(s.x2, 205);
            EXPECT_EQ(s.coupled, 1);
            EXPECT_NEAR(Energy(s) - 3.5, -3.43, 0.005);
            // The pair reaches the left wall together and turns.
            while (s.v1 < 0 && step < 5000) {
                s = CartsStep(s, elastic, track);
                ++step;
            }
            EXPECT_EQ(s.x1, 2);
            EXPECT_EQ(s.x2, 81);
            EXPECT_DOUBLE_EQ(s.v1, 1.0 / 7);
            EXPECT_DOUBLE_EQ(s.v2, 1.0 / 7);
        }
    }
}

TEST(CartsStep, ALightCartBouncesOffAHeavyOneFasterThanTheBands) {
    const TCartsMotion after = CartsStep(Meeting(1, 10, 2, -2), 1, track);
    EXPECT_DOUBLE_EQ(after.v1, -58.0 / 11);
}

// A cart whose next edge passes its wall is put on the wall and turned in that step, whatever
// its speed, alone or coupled.
TEST(CartsStep, TheWallsClampAndTurnAtAnySpeed) {
    for (double speed : {0.1, 1.0, 2.0, 5.27, 40.0, 300.0}) {
        SCOPED_TRACE(speed);
        for (int elastic : {1, 0}) {
            const double half = speed / 2;
            const TCartsMotion left =
                CartsStep({2 + half, -speed, 3, 200, 0, 4, 0}, elastic, track);
            EXPECT_EQ(left.x1, 2);
            EXPECT_EQ(left.v1, speed);
            const TCartsMotion right =
                CartsStep({10, 0, 3, 309 - half, speed, 4, 0}, elastic, track);
            EXPECT_EQ(right.x2, 309);
            EXPECT_EQ(right.v2, -speed);
        }
        const double half = speed / 2;
        const TCartsMotion pairLeft =
            CartsStep({2 + half, -speed, 3, 81 + half, -speed, 4, 1}, 0, track);
        EXPECT_EQ(pairLeft.x1, 2);
        EXPECT_EQ(pairLeft.x2, 81);
        EXPECT_EQ(pairLeft.v1, speed);
        EXPECT_EQ(pairLeft.v2, speed);
        const TCartsMotion pairRight =
            CartsStep({230 - half, speed, 3, 309 - half, speed, 4, 1}, 0, track);
        EXPECT_EQ(pairRight.x2, 309);
        EXPECT_EQ(pairRight.x1, 230);
        EXPECT_EQ(pairRight.v1, -speed);
        EXPECT_EQ(pairRight.v2, -speed);
    }
    // Inside the track nothing turns.
    const TCartsMotion free = CartsStep({100, -2, 3, 250, 2, 4, 0}, 1, track);
    EXPECT_EQ(free.v1, -2);
    EXPECT_EQ(free.v2, 2);
    EXPECT_EQ(free.x1, 98);
    EXPECT_EQ(free.x2, 252);
}

// Carts that overlap but move apart are left alone by the elastic rule.
TEST(CartsStep, OverlappingCartsMovingApartDoNotCollideAgain) {
    const TCartsMotion after = CartsStep({126, -1, 3, 204, 1, 4, 0}, 1, track);
    EXPECT_EQ(after.v1, -1);
    EXPECT_EQ(after.v2, 1);
}

}  // namespace
