// The transmission graphs' closed form against the stationary state at the same
// points, and the curves as drawn.
#include "hillpass/hillgraph.h"
#include "hillpass/hillmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace hillpass {
namespace {

const double b2 = HillWidth * HillWidth;

// Item 3 fixes P = V0·b² and varies E = u·V0; item 4 fixes P′ = E·b² and varies
// V0 = u·E.
double TransOfTheHill(GraphItem item, double p, double u)
{
    if (item == GraphItem::AgainstEnergy) {
        const double V0 = p / b2;
        return EvalCoeff(u * V0, V0).Trans;
    }
    const double E = p / b2;
    return EvalCoeff(E, u * E).Trans;
}

TEST(GraphTrans, IsTheHillsTransmissionAtTheSamePoint)
{
    for (GraphItem item : {GraphItem::AgainstEnergy, GraphItem::AgainstHeight}) {
        for (double p : GraphStrengths) {
            for (double u : {1.0 / 128, 0.3, 0.99, 1.0, 1.01, 1.49, 2.97, 4.0}) {
                SCOPED_TRACE(testing::Message() << "item " << int(item) << ", p " << p << ", u " << u);
                const double expected = TransOfTheHill(item, p, u);
                EXPECT_NEAR(GraphTrans(item, p, u), expected, 1e-12 + 1e-9 * expected);
            }
        }
    }
}

TEST(GraphTrans, ShowsTheTextbookShapes)
{
    // Nearly classical: a sixth at E = V0, T = 1 where √(20(u − 1)) = nπ.
    EXPECT_NEAR(GraphTrans(GraphItem::AgainstEnergy, 10, 1), 1.0 / 6, 1e-15);
    for (int n : {1, 2, 3})
        EXPECT_NEAR(GraphTrans(GraphItem::AgainstEnergy, 10, 1 + std::pow(n * std::numbers::pi, 2) / 20), 1.0, 1e-12);
    EXPECT_LT(GraphTrans(GraphItem::AgainstEnergy, 10, 0.5), 1e-2);
    // Quantum: most passes at half the height already.
    EXPECT_NEAR(GraphTrans(GraphItem::AgainstEnergy, 0.1, 0.5), 0.906, 1e-3);
    // Against the height: T = 1/(1 + p/2) where V0 = E.
    for (double p : GraphStrengths)
        EXPECT_NEAR(GraphTrans(GraphItem::AgainstHeight, p, 1), 1 / (1 + p / 2), 1e-15);
    EXPECT_LT(GraphTrans(GraphItem::AgainstHeight, 10, 4), 1e-6);
}

TEST(GraphCurve, StartsAtTheAxisAndStepsByOne128thToUMax)
{
    for (GraphItem item : {GraphItem::AgainstEnergy, GraphItem::AgainstHeight}) {
        SCOPED_TRACE(int(item));
        const std::vector<GraphPoint> curve = GraphCurve(item, 4.5);
        ASSERT_EQ(curve.size(), 513u);
        EXPECT_EQ(curve.front().u, 0.0);
        EXPECT_EQ(curve.front().T, item == GraphItem::AgainstEnergy ? 0.0 : 1.0);
        for (std::size_t i = 1; i < curve.size(); ++i) {
            EXPECT_EQ(curve[i].u, double(i) / 128);
            EXPECT_TRUE(curve[i].T > 0 && curve[i].T <= 1) << "u " << curve[i].u;
        }
        EXPECT_EQ(curve[128].T, 1 / (1 + 4.5 / 2));
        EXPECT_EQ(curve.back().u, UMax);
    }
}

// Either side of E = V0 the curve joins the value at the point: the closed form
// has no gap there.
TEST(GraphTrans, IsContinuousThroughEnergyEqualToHeight)
{
    for (GraphItem item : {GraphItem::AgainstEnergy, GraphItem::AgainstHeight})
        for (double p : GraphStrengths)
            for (double d : {1e-6, -1e-6})
                EXPECT_NEAR(GraphTrans(item, p, 1 + d), 1 / (1 + p / 2), 1e-5) << "p " << p << ", d " << d;
}

} // namespace
} // namespace hillpass
