// The searches the full realm's officers offer for a running plan in the new game's first month: the
// plan's own offer (the talent-seeking plan finds an undiscovered officer in a held city), the
// ordinary one (the plan runs longer) and the strengthening one (estrangement's boost) each come
// forward in some district, so that a player who opens Search sees offers of more than one kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "gamedata/full_realm_game_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc_kensaku.h"

namespace full_realm_search_test {

constexpr int32_t kTalentSeeking = 0;
constexpr int32_t kEstrangement = 1;

class CFullRealmSearchTest : public scn_test::FullRealmGameFixture {
protected:
    // The kinds the officers of every district a force holds offer for plan h.
    static std::set<int32_t> OfferedKinds(int32_t h)
    {
        std::set<int32_t> kinds;
        for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
            const CDistrict* district = pcValid(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
            if (district == nullptr || district->eGetForce() < 0) {
                continue;
            }
            int32_t count = 0;
            EPerson officers[3] = {static_cast<EPerson>(-1), static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
            EKensakuKind offered[3] = {KENSAKU_KIND_NONE, KENSAKU_KIND_NONE, KENSAKU_KIND_NONE};
            int32_t probs[3] = {};
            int32_t costs[3] = {};
            int32_t powers[3] = {};
            cmdctrl_util::GetAbleToKensaku(static_cast<EDistrict>(d), 0, count, officers, offered, probs, costs, powers,
                                           static_cast<EHisaku>(h));
            for (int32_t i = 0; i < count; ++i) {
                kinds.insert(offered[i]);
            }
        }
        return kinds;
    }
};

TEST_F(CFullRealmSearchTest, EachKindOfSearchIsOfferedSomewhere)
{
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    struct SCase {
        int32_t nPlan;
        EKensakuKind eKind;
        const char* pszWhy;
    };
    for (const SCase c : {SCase{kTalentSeeking, KENSAKU_KIND_HISAKU, "an undiscovered officer in a held city to find"},
                          SCase{kTalentSeeking, KENSAKU_KIND_NORMAL, "the plan run longer"},
                          SCase{kEstrangement, KENSAKU_KIND_EXTRA, "the plan strengthened"}}) {
        SCOPED_TRACE(c.pszWhy);
        EXPECT_EQ(OfferedKinds(c.nPlan).count(c.eKind), 1u) << "plan " << c.nPlan << ", kind " << c.eKind;
    }
}

}  // namespace full_realm_search_test
