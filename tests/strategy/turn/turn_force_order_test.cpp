// The force order's rebuild: destroyed forces drop out, new ones are appended in ascending number.
#include "strategy/turn/turn_force_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rules/realm_fixture.h"

namespace turn_force_order_test {

// Runs the force order rebuild on a table of starting states and compares the order it leaves with
// the expected one. Each case decides which forces have a ruler, writes a starting order into the
// global g_GameData, calls TurnDecideForceOrder and reads the order back from there. All cases run
// inside one test and so share that state, which is why the loop sets up both the forces and the
// order again each time.
constexpr int32_t kOrderNum = static_cast<int32_t>(SGameBlock::kForceOrderNum);

class CForceOrderTest : public realm_test::CRealmTest {
protected:
    // Forces that exist get a ruler (officer 100 + f); every other force record is destroyed.
    void Exist(const std::vector<int32_t>& forces) {
        for (int32_t f : forces) {
            AddForce(f, 100 + f);
        }
    }
    static void SetOrder(const std::vector<int32_t>& order) {
        // Writes every position, not just the listed ones, so nothing of the previous case's order
        // remains: {5, 0} becomes 5, 0, -1, -1 and so on.
        for (int32_t i = 0; i < kOrderNum; ++i) {
            const int32_t f = i < static_cast<int32_t>(order.size()) ? order[static_cast<size_t>(i)] : -1;
            g_GameData.SetForceOrder(static_cast<uint32_t>(i), static_cast<EForce>(f));
        }
    }
    // The order up to its last listed force.
    static std::vector<int32_t> Order() {
        std::vector<int32_t> order;
        for (int32_t i = 0; i < kOrderNum; ++i) {
            order.push_back(g_GameData.eGetForceOrder(static_cast<uint32_t>(i)));
        }
        // Only trailing -1 entries are cut. One between two forces stays in the result, so a gap
        // left by the rebuild fails the comparison.
        while (!order.empty() && order.back() == -1) {
            order.pop_back();
        }
        return order;
    }
    // Both ends are included: Range(0, 4) gives 0, 1, 2, 3, 4.
    static std::vector<int32_t> Range(int32_t from, int32_t to) {
        std::vector<int32_t> v;
        for (int32_t f = from; f <= to; ++f) {
            v.push_back(f);
        }
        return v;
    }
};

TEST_F(CForceOrderTest, SurvivorsKeepTheirOrderAndNewForcesFollowInAscendingNumber) {
    std::vector<int32_t> allButFive = Range(0, 4);
    const std::vector<int32_t> sixOn = Range(6, 39);
    allButFive.insert(allButFive.end(), sixOn.begin(), sixOn.end());
    std::vector<int32_t> reversed = Range(0, 39);
    std::reverse(reversed.begin(), reversed.end());

    struct SCase {
        const char* pszName;
        std::vector<int32_t> existing;
        std::vector<int32_t> before;
        // Compared with the trimmed order, so it must not end with -1.
        std::vector<int32_t> after;
    };
    const SCase cases[] = {
        {"a destroyed force drops out, the later ones move up", {0, 2, 3}, {3, 1, 0, 2}, {3, 0, 2}},
        {"destroyed neighbours both drop out", {0, 4}, {4, 1, 2, 0}, {4, 0}},
        {"destroyed at either end", {1, 2}, {0, 1, 2, 3}, {1, 2}},
        {"a full order loses one and ends with -1", allButFive, Range(0, 39), allButFive},
        {"new forces are appended in ascending number", {0, 1, 5, 7}, {5, 0}, {5, 0, 1, 7}},
        {"a force already listed is not added again", {1, 2}, {2, 1}, {2, 1}},
        {"a full order of existing forces is unchanged", Range(0, 39), reversed, reversed},
        {"an empty order lists every existing force", {3, 1}, {}, {1, 3}},
        {"an empty position is left in place and the next new force fills it", {0, 1, 2}, {1, -1, 0}, {1, 2, 0}},
        {"no force left empties the order", {}, {6, 2}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Clears all forces before Exist adds this case's rulers; in the reverse order it would
        // wipe them out again.
        for (int32_t f = 0; f < 40; ++f) {
            AddForce(f, -1);
        }
        Exist(c.existing);
        SetOrder(c.before);
        TurnDecideForceOrder();
        EXPECT_EQ(Order(), c.after);
        // Every existing force exactly once, packed from position 0.
        const std::vector<int32_t> order = Order();
        // Counts against the existing forces instead of the expected list, so a force omitted or
        // doubled by mistake in the table is caught too.
        for (int32_t f : c.existing) {
            EXPECT_EQ(std::count(order.begin(), order.end(), f), 1) << "force " << f;
        }
    }
}

}  // namespace turn_force_order_test
