// The item columns: the owning force in display order and in sort order (a foreign force's officer
// among the owners), the owners' order, the effect's packed value and its (kind, amount) order for
// amounts past one byte, the effect texts, the impression and outlook of the diplomatic item context
// (cleared when the negotiation closes), the tab sets and the message parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/foreigner_force.h"
#include "gamedata/item.h"
#include "params/catalogue_fixture.h"
#include "params/param_item.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "text/msg_param_source.h"

namespace param_item_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;
using S = SItemSaveData;

constexpr char kNashi[] = "\x82\xc8\x82\xb5";            // "なし"
constexpr char kNoImpression[] = "0\x81\xa8\x81\x7c";     // "0→－"

class ParamItemTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        AddRealm(0, 0, 0, 100);
        Named(100, "Liu", "Bei", "ryuubi");
        AddRealm(1, 1, 1, 101);
        Named(101, "Cao", "Cao", "sousou");
        Officer(110, 0, 0);
        Named(110, "Guan", "Yu", "kanu");
        Rebuild();
        Kingdom(7, "Wu");
        PutText(g_GameData.cGetKingdomElement()->pGetRecord(7), SKingdomSaveData::kRuby, "u");
        AddForeignerForce(2, 2, 2, 120)->pGetRecord()->Set<SForeignerForceSaveData::kKingdom>(7);
        Named(120, "Mo", "Ka", "moka");
    }
    // Item i named name, held by owner (-1 none) with its own force field.
    static CItem* Item(int32_t i, const char* name, int32_t owner, int32_t force)
    {
        S* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        PutText(r, S::kName, name);
        r->Set<S::kOwner>(owner);
        r->Set<S::kForce>(force);
        r->Set<S::kSkill>(-1);
        return pcItem(i);
    }
    static CItem* pcItem(int32_t i)
    {
        return g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
    }
    static void Effect(int32_t i, int32_t kind, int32_t amount)
    {
        S* r = g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(i));
        r->Set<S::kEffectTitle>(kind);
        r->Set<S::kEffectValue>(amount);
    }
    static std::vector<int32_t> SortedItems(std::initializer_list<int32_t> items, int32_t column, bool ascending)
    {
        std::vector<CSelData> rows;
        for (int32_t i : items) {
            rows.emplace_back(pcItem(i));
        }
        return Sorted(rows, &SParamItem::GetListParam, column, ascending, &SParamItem::i_index);
    }
};

// Shown: the owner's force, else his foreign force, else the item's own field; sorted: the item's own
// field first. Items without an owning force or owner last both ways.
TEST_F(ParamItemTest, OwningForceShownAndSorted)
{
    Item(1, "Sword", 110, 1);   // Guan Yu of force 0, own field force 1
    Item(2, "Seal", 120, -1);   // held by the foreign force's officer
    Item(3, "Horse", -1, 0);    // no owner, own field force 0
    Item(4, "Book", -1, -1);    // nobody's
    ExpectColumns(&SParamItem::GetListParam, pcItem(1), {{2, "LiuBei", 0}, {3, "GuanYu", 110}});
    ExpectColumns(&SParamItem::GetListParam, pcItem(2), {{2, "Wu", 2}, {3, "MoKa", 120}});
    ExpectColumns(&SParamItem::GetListParam, pcItem(3), {{2, "LiuBei", 0}, {3, kParamEmptyText, -1}});
    ExpectColumns(&SParamItem::GetListParam, pcItem(4), {{2, kParamEmptyText, -1}, {3, kParamEmptyText, -1}});
    // Sort readings: item 1 "sousou" (its own field), item 2 "u", item 3 "ryuubi", item 4 none.
    EXPECT_EQ(SortedItems({4, 2, 1, 3}, 2, true), (std::vector<int32_t>{3, 1, 2, 4}));
    EXPECT_EQ(SortedItems({4, 2, 1, 3}, 2, false), (std::vector<int32_t>{2, 1, 3, 4}));
    EXPECT_EQ(SortedItems({4, 3, 2, 1}, 3, true), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(SortedItems({4, 3, 2, 1}, 3, false), (std::vector<int32_t>{2, 1, 4, 3}));
}

// Kind x 256 - amount + 255 for amounts of one byte; amounts past it keep their kind in the order.
TEST_F(ParamItemTest, EffectValueAndOrderByKindThenAmount)
{
    struct SCase {
        int32_t nItem;
        int32_t nKind;
        int32_t nAmount;
        int32_t nValue;
    };
    const SCase cases[] = {
        {1, 2, 10, 757}, {2, 2, 5, 762}, {3, 1, 300, 256}, {4, 2, 600, 512}, {5, 0, 0, 255},
    };
    for (const SCase& c : cases) {
        Item(c.nItem, "I", -1, -1);
        Effect(c.nItem, c.nKind, c.nAmount);
        EXPECT_EQ(SParamItem::i_effect(pcItem(c.nItem)), c.nValue) << c.nItem;
    }
    // Kind 1 with 300 stays below every kind 2; within kind 2 the larger amount first.
    EXPECT_EQ(SortedItems({2, 4, 3, 1, 5}, 7, true), (std::vector<int32_t>{5, 3, 4, 1, 2}));
    EXPECT_EQ(SortedItems({2, 4, 3, 1, 5}, 7, false), (std::vector<int32_t>{2, 1, 4, 3, 5}));
    // A negative amount: no amount shown, the effect's name alone.
    Effect(5, 0, -3);
    ExpectColumns(&SParamItem::GetListParam, pcItem(5), {{10, kParamEmptyText, -3}});
    EXPECT_STREQ(SParamItem::str_effect(pcItem(5)), SParamItem::str_effect_title(pcItem(5)));
}

// Before a list was opened, and after the negotiation closed, the context is clear: outlook 0
// ("なし"), no impression; with a deal the outlook and impression come from the negotiation rules.
TEST_F(ParamItemTest, NegotiationContextAndItsClearing)
{
    Item(1, "Sword", 110, 0);
    ExpectColumns(&SParamItem::GetListParam, pcItem(1), {{13, kNashi, 0}, {12, kNoImpression, -1}});
    EGaikouNaiyou kinds[1] = {GAIKOU_NAIYOU_GOLD};
    int32_t values[1] = {500};
    SParamTechnologyGaikouParam& deal = SParamItem::GaikouParam;
    deal.pcForceA = pcForce(1);
    deal.pcForceB = pcForce(0);
    deal.nFriendship = 40;
    deal.eKind1 = GAIKOU_NAIYOU_NONE;
    deal.peListKinds = kinds;
    deal.pnListValues = values;
    deal.nListCount = 1;
    const int32_t rate = SParamItem::i_seikou_mikomi(pcItem(1));
    EXPECT_EQ(rate, 100);
    const int32_t after = SParamItem::i_shinshou(pcItem(1));
    EXPECT_GE(after, 0);
    EXPECT_EQ(std::string(SParamItem::str_shinshou(pcItem(1))), "40\x81\xa8" + std::to_string(after));
    SParamItem::ClearGaikouParam();
    EXPECT_EQ(SParamItem::GaikouParam.peListKinds, nullptr);
    EXPECT_EQ(SParamItem::GaikouParam.pcForceA, nullptr);
    ExpectColumns(&SParamItem::GetListParam, pcItem(1), {{13, kNashi, 0}, {12, kNoImpression, -1}});
}

TEST_F(ParamItemTest, TabSetsAndMessageParameters)
{
    const auto columns = [](int32_t set, int32_t tab) {
        std::vector<int32_t> out;
        for (const int32_t* c = SParamItem::pGetTabSet(set)[tab].pnColumns; *c != -1; ++c) {
            out.push_back(*c);
        }
        return out;
    };
    EXPECT_EQ(columns(5, 0), (std::vector<int32_t>{0, 13, 12, 5, 7, 8, 4, 1}));
    EXPECT_EQ(columns(7, 0), (std::vector<int32_t>{0}));
    EXPECT_EQ(columns(7, 1), (std::vector<int32_t>{0, 5, 7, 8, 4, 1}));
    EXPECT_EQ(SParamItem::pGetTabSet(8), nullptr);
    Item(1, "Sword", 110, 0);
    char text[kMsgParamTextSize] = "old";
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_ITEM, 0, pcItem(1), text), 1);
    EXPECT_STREQ(text, "Sword");
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_ITEM, 3, pcItem(1), text), 110);
    EXPECT_STREQ(text, "GuanYu");
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_ITEM, 16, pcItem(1), text), 0);
    EXPECT_STREQ(text, "");
}

}  // namespace param_item_test
