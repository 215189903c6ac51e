// Test support for the parameter catalogue: the rules' realm laid out in memory, with the catalogues
// the columns name (kingdoms, ranks, troop arms, tactics, secret plans, items, city types) bound and
// empty, the catalogue's statics, the active list's flags and the officer directory put back before
// and after every test; records made in one statement (armies with their troop units, a city's troops
// among them); an achievements list made the active one; list rows over record handles and their
// sorts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "support/lists/list_script.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/rank.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/kingdom.h"
#include "gamedata/tactics.h"
#include "params/list_param.h"
#include "params/param_catalogue.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_person.h"
#include "rules/realm_fixture.h"
#include "rules/sort_func.h"
#include "support/realm_ids.h"
#include "shell/campaign_flag.h"
#include "shell/game_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

namespace catalogue_test {

// Shift-JIS texts the columns show.
inline constexpr char kCircle[] = "\x81\x9b";        // "○"
inline constexpr char kCross[] = "\x81\x7e";         // "×"
inline constexpr char kDoubleCircle[] = "\x81\x9d";  // "◎"

// The column's text and value for the object. A text given as the catalogue's empty or none text
// must be that very object (the catalogue hands out one of each); any other text is compared byte
// for byte.
inline void ExpectColumn(PFN_GET_LIST_PARAM provider, int32_t column, void* object, const char* text, int32_t value)
{
    const LIST_PARAM* row = provider(column);
    ASSERT_NE(row, nullptr) << column;
    const char* shown = row->pfnText(object);
    ASSERT_NE(shown, nullptr) << column;
    if (text == kParamEmptyText || text == kParamNoneText) {
        EXPECT_EQ(static_cast<const void*>(shown), static_cast<const void*>(text))
            << "column " << column << " shows \"" << shown << "\"";
    } else {
        EXPECT_STREQ(shown, text) << "column " << column;
    }
    EXPECT_EQ(row->pfnValue(object), value) << "column " << column;
}

// One column of an object: the column number, its text (as ExpectColumn takes it) and its value.
using SCell = std::tuple<int32_t, const char*, int32_t>;

// Each cell of the object through the kind's provider.
inline void ExpectColumns(PFN_GET_LIST_PARAM provider, void* object, std::initializer_list<SCell> cells)
{
    for (const auto& [column, text, value] : cells) {
        ExpectColumn(provider, column, object, text, value);
    }
}

// List rows over the objects (null for a row without one), in the order given.
inline std::vector<CSelData> ObjectRows(std::initializer_list<void*> objects)
{
    std::vector<CSelData> rows;
    for (void* object : objects) {
        rows.emplace_back(object);
    }
    return rows;
}

// A text field of a raw record, zero-padded.
template <class TRecord>
void PutText(TRecord* record, SRawBytes field, const char* text)
{
    uint8_t* bytes = record->aby + field.uiOffset;
    std::memset(bytes, 0, field.uiLength);
    std::memcpy(bytes, text, std::min<size_t>(std::strlen(text), field.uiLength));
}

// One record's column, as ExpectColumn checks it.
struct SColumnCase {
    int32_t nRecord;
    int32_t nColumn;
    const char* pszText;
    int32_t nValue;
};

class CCatalogueTest : public realm_test::CRealmTest {
protected:
    // Troop arms, tactics and secret plans that can be looked up.
    static constexpr int32_t kHeikaLoaded = 18;
    static constexpr int32_t kTacticsLoaded = 100;

    void SetUp() override
    {
        CRealmTest::SetUp();
        ResetStatics();
        CGameData& gd = g_GameData;
        gd.cGetRankElement()->Bind();
        gd.cGetHeikaElement()->Bind();
        gd.cGetHeikaElement()->SetLoadedCount(kHeikaLoaded);
        gd.cGetTacticsElement()->Bind();
        gd.cGetTacticsElement()->SetLoadedCount(kTacticsLoaded);
        // City types without effects, for the incomes the district and force totals add up.
        gd.cGetCityTypeElement()->Bind();
        // Nobody owns an item, and no officer names a troop arm, tactic or rank until told.
        for (uint32_t i = 0; i < static_cast<uint32_t>(CItem::kItemNum); ++i) {
            SItemSaveData* item = gd.cGetItemElement()->pGetRecord(i);
            item->Set<SItemSaveData::kNumber>(static_cast<int32_t>(i));
            item->Set<SItemSaveData::kOwner>(-1);
            item->Set<SItemSaveData::kForce>(-1);
            item->Set<SItemSaveData::kCity>(-1);
        }
        for (uint32_t p = 0; p < static_cast<uint32_t>(CPerson::kPersonNum); ++p) {
            SPersonSaveData* r = gd.cGetPersonElement()->pGetRecord(p);
            r->Set<SPersonSaveData::kHeika>(-1);
            r->Set<SPersonSaveData::kTactics>(-1);
        }
        gd.pGetGameBlock()->Set<SGameBlock::kEmperor>(-1);
        gd.pGetGameBlock()->Set<SGameBlock::kUnionField>(-1);
    }
    void TearDown() override
    {
        ResetStatics();
        CRealmTest::TearDown();
    }

    // ---- catalogue records ----

    SKingdomSaveData* Kingdom(int32_t n, const char* name)
    {
        SKingdomSaveData* r = g_GameData.cGetKingdomElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SKingdomSaveData::kNumber>(n);
        PutText(r, SKingdomSaveData::kName, name);
        return r;
    }
    SRankSaveData* Rank(int32_t n, const char* name)
    {
        SRankSaveData* r = g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SRankSaveData::kNumber>(n);
        PutText(r, SRankSaveData::kName, name);
        return r;
    }
    // Troop arm n with its code (the byte the arm's number is kept in) and name.
    SHeikaSaveData* Heika(int32_t n, int32_t code, const char* name)
    {
        SHeikaSaveData* r = g_GameData.cGetHeikaElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SHeikaSaveData::kNumber>(code);
        PutText(r, SHeikaSaveData::kName, name);
        return r;
    }
    STacticsSaveData* Tactics(int32_t n, const char* name, const char* explanation)
    {
        STacticsSaveData* r = g_GameData.cGetTacticsElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<STacticsSaveData::kNumber>(n);
        PutText(r, STacticsSaveData::kName, name);
        PutText(r, STacticsSaveData::kExplanation, explanation);
        return r;
    }
    // Secret plan n of a kind (0 own force, 1 other forces, 2 battle, 3 counter) and base point.
    SHisakuSaveData* Plan(int32_t n, const char* name, const char* ruby, int32_t kind = 2, int32_t point = 10)
    {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(n));
        r->Set<SHisakuSaveData::kNumber>(n);
        PutText(r, SHisakuSaveData::kName, name);
        PutText(r, SHisakuSaveData::kRuby, ruby);
        r->Set<SHisakuSaveData::kType>(kind);
        r->Set<SHisakuSaveData::kPoint>(point);
        return r;
    }
    static void GiveItem(int32_t item, int32_t owner)
    {
        g_GameData.cGetItemElement()->pGetRecord(static_cast<uint32_t>(item))->Set<SItemSaveData::kOwner>(owner);
    }

    // A troop unit of an army: its number, troop type, soldiers, wounded and its equipment soldiers.
    struct SUnit {
        int32_t nNumber;
        int32_t nHeika;
        int32_t nSoldier;
        int32_t nWounded;
        int32_t nEquipment;
    };
    // Army g of district d standing in city c, led by leader (-1: a free slot), with its reserve
    // soldiers and its troop units in its first slots.
    static CGunzei* Army(int32_t g, int32_t d, int32_t c, int32_t leader, int32_t reserve,
                         std::initializer_list<SUnit> units)
    {
        SGunzeiSaveData* r = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(g));
        r->Set<SGunzeiSaveData::kLeader>(leader);
        r->Set<SGunzeiSaveData::kDistrict>(d);
        r->Set<SGunzeiSaveData::kCity>(c);
        r->Set<SGunzeiSaveData::kYobihei>(reserve);
        uint32_t slot = 0;
        for (const SUnit& u : units) {
            r->SetAt<SGunzeiSaveData::kButai>(slot++, u.nNumber);
            SButaiSaveData* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(u.nNumber));
            b->Set<SButaiSaveData::kHeika>(u.nHeika);
            b->Set<SButaiSaveData::kSoldier>(u.nSoldier);
            b->Set<SButaiSaveData::kWounded>(u.nWounded);
            b->Set<SButaiSaveData::kEquipment>(u.nEquipment);
            b->Set<SButaiSaveData::kGunzei>(g);
        }
        return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
    }
    // City c's soldiers and wounded.
    static void Troops(int32_t c, int32_t soldier, int32_t wounded)
    {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        r->Set<SCitySaveData::kSoldier>(soldier);
        r->Set<SCitySaveData::kWoundSoldier>(wounded);
    }
    // City c's name and reading.
    static void CityName(int32_t c, const char* name, const char* ruby)
    {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        PutText(r, SCitySaveData::kName, name);
        PutText(r, SCitySaveData::kRuby, ruby);
    }

    // An officer with a full name and its reading.
    realm_test::CPersonBuilder Named(int32_t p, const char* sei, const char* mei, const char* ruby)
    {
        return Person(p).Name(sei, mei).Ruby(ruby);
    }

    // Each case's officer or force (by number) against its column.
    static void ExpectPersonColumns(std::initializer_list<SColumnCase> cases)
    {
        for (const SColumnCase& c : cases) {
            ExpectColumn(&SParamPerson::GetListParam, c.nColumn, pcPerson(c.nRecord), c.pszText, c.nValue);
        }
    }
    static void ExpectForceColumns(std::initializer_list<SColumnCase> cases)
    {
        for (const SColumnCase& c : cases) {
            ExpectColumn(&SParamForce::GetListParam, c.nColumn, pcForce(c.nRecord), c.pszText, c.nValue);
        }
    }
    static void ExpectDistrictColumns(std::initializer_list<SColumnCase> cases)
    {
        for (const SColumnCase& c : cases) {
            ExpectColumn(&SParamDistrict::GetListParam, c.nColumn, pcDistrict(c.nRecord), c.pszText, c.nValue);
        }
    }

    // Makes a control of the achievements' record mode the active list control, as while an
    // achievements list is open; the fixture leaves none active at the end.
    void OpenAchievementsList()
    {
        m_cAchievements.SetFlag(CListCtrl::FLAG_JISSEKI, 1);
        CListManager::SetActiveListCtrl(&m_cAchievements);
    }

    // ---- rows ----

    static std::vector<CSelData> PersonRows(std::initializer_list<int32_t> numbers)
    {
        std::vector<CSelData> rows;
        for (int32_t n : numbers) {
            rows.emplace_back(pcPerson(n));
        }
        return rows;
    }
    static std::vector<CSelData> ForceRows(std::initializer_list<int32_t> numbers)
    {
        std::vector<CSelData> rows;
        for (int32_t n : numbers) {
            rows.emplace_back(pcForce(n));
        }
        return rows;
    }
    static std::vector<CSelData> DistrictRows(std::initializer_list<int32_t> numbers)
    {
        std::vector<CSelData> rows;
        for (int32_t n : numbers) {
            rows.emplace_back(pcDistrict(n));
        }
        return rows;
    }
    // The record numbers of the rows in their order, read through the kind's number column.
    static std::vector<int32_t> Numbers(const std::vector<CSelData>& rows, PFN_LIST_VALUE number)
    {
        std::vector<int32_t> out;
        for (const CSelData& row : rows) {
            out.push_back(number(row.pGetData()));
        }
        return out;
    }
    // The rows sorted by the column of the provider, ascending or descending; their numbers.
    static std::vector<int32_t> Sorted(std::vector<CSelData> rows, PFN_GET_LIST_PARAM provider, int32_t column,
                                       bool ascending, PFN_LIST_VALUE number)
    {
        EXPECT_TRUE(sort_func::bParamSort(rows.data(), static_cast<uint32_t>(rows.size()), provider, column,
                                          ascending ? 1 : 0));
        return Numbers(rows, number);
    }

private:
    static void ResetStatics()
    {
        ResetCatalogueStateForTests();
        ResetListManagerForTests();
        list_ctrl_script::Clear();
        *pGetGame() = CGame();
        SetCampaignAllCleared(false);
    }

    CListCtrl m_cAchievements;
};

}  // namespace catalogue_test
