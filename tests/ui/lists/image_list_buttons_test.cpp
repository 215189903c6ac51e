// The typed picture buttons' choices: the rank markers (compared unsigned) and numbers of record
// cards, the card buttons' sizes and the card lists' offsets, indices from data out of range that draw
// nothing (city types, plan numbers), the officer's relation marker by the first rule that holds, and
// the stop labels of a facility design over a building under way, and what the facility buttons put
// into the information balloon's data slots.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/catalogue_fixture.h"
#include "ui/lists/image_list_card.h"
#include "ui/lists/image_list_house_btn.h"
#include "ui/lists/image_list_person_btn.h"
#include "ui/lists/image_list_record_btn.h"
#include "ui/lists/image_list_record_card.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"

namespace image_list_buttons_test {

TEST(ImageListButtons, RecordCardsMarkTheirRank)
{
    struct SCase {
        uint32_t uiRank;
        int32_t nMarker;
        const char* pszText;
    };
    // "4位" and "100位" in Shift-JIS; ranks 1 to 3 show no number.
    const SCase cases[] = {
        {0, 1767, nullptr},     {1, 1767, nullptr},           {2, 1768, nullptr},
        {3, 1769, nullptr},     {4, 1770, "4\x88\xCA"},       {99, 1770, "99\x88\xCA"},
        {100, 1771, "100\x88\xCA"},
        // A negative rank compares unsigned: 100 and more.
        {static_cast<uint32_t>(-1), 1771, "9999999\x88\xCA"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CImageListRecordCardBtn::nRankMarker(c.uiRank), c.nMarker) << c.uiRank;
        char text[24];
        const char* shown = CImageListRecordCardBtn::pszRankText(c.uiRank, text, sizeof(text));
        if (c.pszText == nullptr) {
            EXPECT_EQ(shown, nullptr) << c.uiRank;
        } else {
            ASSERT_NE(shown, nullptr) << c.uiRank;
            EXPECT_STREQ(shown, c.pszText);
        }
    }
}

TEST(ImageListButtons, CardButtonsSizesAndTheCardListsOffsets)
{
    using LayoutHelper::ECARD_SIZE;
    EXPECT_EQ(CImageListNetUserCardBtn::ptSurfaceSizeOf(static_cast<ECARD_SIZE>(1)), CNPOINT(164, 220));
    EXPECT_EQ(CImageListNetUserCardBtn::ptSurfaceSizeOf(static_cast<ECARD_SIZE>(2)), CNPOINT(164, 240));
    EXPECT_EQ(CImageListNetUserCardBtn::ptSurfaceSizeOf(static_cast<ECARD_SIZE>(3)), CNPOINT(276, 380));
    EXPECT_EQ(CImageListNetUserCardBtn::ptSurfaceSizeOf(static_cast<ECARD_SIZE>(0)), CNPOINT(0, 0));
    EXPECT_EQ(CImageListNetUserCardBtn::ptSurfaceSizeOf(static_cast<ECARD_SIZE>(7)), CNPOINT(0, 0));
    CSelData rows[3];
    CLappedImageNetCardList kinds(1, CREGION(0, 0, 200, 600), 3, 3, rows, 1, nullptr, nullptr);
    CLappedImageNetUserCardList owned(1, CREGION(0, 0, 200, 600), 3, 3, rows, 1, nullptr, nullptr);
    EXPECT_EQ(kinds.uiGetCursorOffset(0), -2);
    EXPECT_EQ(owned.uiGetCursorOffset(0), -4);
    EXPECT_EQ(kinds.uiGetCursorOffset(164), 8);
    // The offset moves the picture along both axes: the owned cards' two pixels further.
    CREGION cardKind;
    CREGION ownedCard;
    kinds.GetCursorRegion(kinds.nGetCenterCursor(), &cardKind);
    owned.GetCursorRegion(owned.nGetCenterCursor(), &ownedCard);
    EXPECT_EQ(ownedCard.x - cardKind.x, -2);
    EXPECT_EQ(ownedCard.y - cardKind.y, -2);
}

TEST(ImageListButtons, IndicesFromDataOutOfRangeDrawNothing)
{
    const int32_t cityParts[] = {1408, 1410, 1409, 1411, 1412, 1411};
    for (int32_t type = 0; type < 6; ++type) {
        EXPECT_EQ(CImageListCityBtn::nTypePart(type), cityParts[type]) << type;
    }
    // The city type is a 4-bit field: 6 to 15 (and a negative value) have no picture.
    for (const int32_t type : {6, 15, -1, -8}) {
        EXPECT_EQ(CImageListCityBtn::nTypePart(type), -1) << type;
    }
    struct SPlan {
        int32_t nPlan;
        int32_t nNormal;
        int32_t nDisabled;
    };
    for (const SPlan& p : {SPlan{0, 5353, 5413}, SPlan{59, 5412, 5472}, SPlan{60, -1, -1}, SPlan{-1, -1, -1},
                           SPlan{-128, -1, -1}}) {
        EXPECT_EQ(CImageListHisakuBtn::nCardPartOf(p.nPlan, BTN_STATE_FOCUS), p.nNormal) << p.nPlan;
        EXPECT_EQ(CImageListHisakuBtn::nCardPartOf(p.nPlan, BTN_STATE_OFF_FOCUS), p.nDisabled) << p.nPlan;
    }
}

// Force 0 (the reference) of sovereign 10 in city 0, force 1 of sovereign 20 in city 4.
class ImageListMarkerTest : public catalogue_test::CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        AddRealm(0, 0, 0, 10, true);
        AddRealm(1, 1, 4, 20);
        Rebuild();
    }
    // Designs 0 to 9: kind d / 5, level d % 5 + 1.
    static void BindDesigns()
    {
        CGameData& gd = g_GameData;
        gd.cGetHouseDesignElement()->Bind();
        for (uint32_t d = 0; d < 10; ++d) {
            SHouseDesignSaveData* r = gd.cGetHouseDesignElement()->pGetRecord(d);
            r->Set<SHouseDesignSaveData::kNumber>(static_cast<int32_t>(d));
            r->Set<SHouseDesignSaveData::kKind>(static_cast<int32_t>(d / 5));
            r->Set<SHouseDesignSaveData::kLevel>(static_cast<int32_t>(d % 5 + 1));
        }
    }
    // Building 0 with a design (-1: an empty slot), a status and an extension counter.
    static CHouse* pcHouse(int32_t design, int32_t status, int32_t counter)
    {
        SHouseSaveData* record = g_GameData.cGetHouseElement()->pGetRecord(0);
        record->Set<SHouseSaveData::kDesign>(design);
        record->Set<SHouseSaveData::kStatus>(status);
        record->Set<SHouseSaveData::kConstructCounter>(counter);
        return g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(0));
    }
};

TEST_F(ImageListMarkerTest, TheFirstRelationRuleThatHoldsPicksTheMarker)
{
    struct SCase {
        const char* pszName;
        bool bReferenceInUnion, bOfficerInUnion;
        int32_t nUnionTarget, nMissionCity, nAlliance, nTruce;
        int32_t nMarker;
    };
    // Each case also makes every later rule hold where it can, so that the order decides.
    const SCase cases[] = {
        {"the officer's force is the reference's union target", true, true, 1, 4, 12, 5, 1471},
        {"the reference is the officer's union target", false, true, 0, 4, 12, 5, 1472},
        {"the reference's mission city is the officer's force's", true, true, -1, 4, 12, 5, 1468},
        {"allied", true, true, -1, -1, 12, 5, 1467},
        {"both in the union", true, true, -1, -1, 0, 5, 1470},
        {"in truce", false, true, -1, -1, 0, 5, 1469},
        {"nothing", false, false, -1, -1, 0, 0, -1},
    };
    for (const SCase& c : cases) {
        pcForce(0)->SetUnionMember(c.bReferenceInUnion);
        pcForce(1)->SetUnionMember(c.bOfficerInUnion);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kUnionField>(c.nUnionTarget);
        pcForce(0)->SetMissionCity(static_cast<ECity>(c.nMissionCity));
        pcForce(1)->SetAliance(0, c.nAlliance);
        pcForce(1)->SetNoWarfare(0, c.nTruce);
        EXPECT_EQ(CImageListPersonBtn::nRelationMarker(pcPerson(20), pcForce(0)), c.nMarker) << c.pszName;
    }
    EXPECT_EQ(CImageListPersonBtn::nRelationMarker(pcPerson(20), nullptr), -1);
}

TEST_F(ImageListMarkerTest, AFacilityDesignOverABuildingUnderWayOffersToStopIt)
{
    BindDesigns();
    CSelData row(g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(1)));
    const int32_t columns[2] = {0, 2};
    CImageListHouseDesignBtn button(nullptr, columns, nullptr, CNPOINT(96, 118), CNPOINT(96, 118));
    button.SetData(&row);
    struct SCase {
        int32_t nDesign, nStatus, nCounter;
        const char* pszLabel;
    };
    const SCase cases[] = {
        {2, 0, 0, CImageListHouseDesignBtn::kStopConstruction},
        {3, 1, 2, CImageListHouseDesignBtn::kStopExtension},
        {3, 1, 0, nullptr},
        // A building of another facility kind: the cost, not a label.
        {7, 0, 0, nullptr},
    };
    for (const SCase& c : cases) {
        button.SetHouse(pcHouse(c.nDesign, c.nStatus, c.nCounter));
        const char* label = button.pszStopLabel();
        if (c.pszLabel == nullptr) {
            EXPECT_EQ(label, nullptr) << c.nDesign << " " << c.nStatus << " " << c.nCounter;
        } else {
            EXPECT_STREQ(label, c.pszLabel) << c.nDesign << " " << c.nStatus << " " << c.nCounter;
        }
    }
    // "建設中止" and "増築中止".
    EXPECT_STREQ(CImageListHouseDesignBtn::kStopConstruction, "\x8C\x9A\x90\xDD\x92\x86\x8E\x7E");
    EXPECT_STREQ(CImageListHouseDesignBtn::kStopExtension, "\x91\x9D\x92\x7A\x92\x86\x8E\x7E");
}

TEST_F(ImageListMarkerTest, ABuildingSlotShowsItsStateByTheSelectType)
{
    using B = CImageListHouseSelectBtn;
    BindDesigns();
    struct SCase {
        const char* pszName;
        int32_t nDesign, nStatus, nCounter;
        int32_t anPicture[3];  // by select type 0 (assign), 1 (construct), 2 (extend)
        int32_t nIcon, nLevel, nLevelOff;
    };
    const SCase cases[] = {
        {"an empty slot", -1, 1, 0, {1514, 1514, 1514}, -1, -1, -1},
        {"being built", 2, 0, 0, {1506, 1515, 1506}, 149, -1, -1},
        {"extended", 7, 1, 2, {1507, 1515, 1515}, 149, 1526, 1531},
        {"standing", 4, 1, 0, {1506, 1506, 1506}, -1, 1528, 1533},
    };
    for (const SCase& c : cases) {
        const CHouse* house = pcHouse(c.nDesign, c.nStatus, c.nCounter);
        for (int32_t type = 0; type < 3; ++type) {
            EXPECT_EQ(B::nPicturePart(*house, static_cast<B::E_HOUSE_SELECT_TYPE>(type)), c.anPicture[type])
                << c.pszName << " type " << type;
        }
        EXPECT_EQ(B::nIconPart(*house), c.nIcon) << c.pszName;
        EXPECT_EQ(B::nLevelPart(*house, true), c.nLevel) << c.pszName;
        EXPECT_EQ(B::nLevelPart(*house, false), c.nLevelOff) << c.pszName;
    }
    // The collaboration card's corner: the mark of a card that cannot be chosen, of a chosen one, none.
    uint32_t record = 0;
    EXPECT_EQ(CImageListCollaboBtn::nCornerMark(CSelData(&record, 0, 1)), 5177);
    EXPECT_EQ(CImageListCollaboBtn::nCornerMark(CSelData(&record, 1, 1)), 5178);
    EXPECT_EQ(CImageListCollaboBtn::nCornerMark(CSelData(&record, 1, 0)), -1);
}

TEST_F(ImageListMarkerTest, FacilityButtonsFillTheBalloonSlotsOfTheirKind)
{
    BindDesigns();
    ASSERT_FALSE(CBalloonInfoManager::isCreated());
    CBalloonInfoManager::Create(nullptr);  // no surface, but the slots are kept
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    ASSERT_NE(balloon, nullptr);
    CHouse* house = pcHouse(3, 1, 0);
    CHouse* owners = g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(1));
    const CHouseDesign* design = g_GameData.cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(1));
    const auto slot = [balloon](CBalloonInfo::E_BALLOON_DATA s) { return static_cast<const void*>(balloon->pGetData(s)); };

    // A design button of kind 18: the design and the reference city; the building its owning
    // window put in slot 2 stays.
    CSelData designRow(const_cast<CHouseDesign*>(design));
    CImageListHouseDesignBtn designButton(nullptr, nullptr, nullptr, CNPOINT(96, 118), CNPOINT(96, 118));
    designButton.SetData(&designRow);
    designButton.SetCity(pcCity(0));
    designButton.SetBalloonType(18);
    balloon->SetData(CBalloonInfo::BALLOON_DATA_2, owners);
    designButton.UpdateBalloon();
    EXPECT_EQ(balloon->nGetType(), 18);
    EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_0), design);
    EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_1), pcCity(0));
    EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_2), owners);

    // A building-slot button: kinds 19 to 21 also put the building into slot 2; kind 18 keeps the
    // owner's; any other kind carries no data.
    CSelData houseRow(house);
    CImageListHouseSelectBtn slotButton(nullptr, nullptr, nullptr, CNPOINT(126, 118), CNPOINT(126, 118));
    slotButton.SetData(&houseRow);
    slotButton.SetCity(pcCity(0));
    struct SCase {
        int32_t nType;
        const void *p0, *p1, *p2;
    };
    const SCase cases[] = {
        {19, house->pGetDesign(), pcCity(0), house},
        {21, house->pGetDesign(), pcCity(0), house},
        {18, house->pGetDesign(), pcCity(0), owners},
        {5, nullptr, nullptr, nullptr},
    };
    for (const SCase& c : cases) {
        balloon->SetData(CBalloonInfo::BALLOON_DATA_2, owners);
        slotButton.SetBalloonType(c.nType);
        slotButton.UpdateBalloon();
        EXPECT_EQ(balloon->nGetType(), c.nType);
        EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_0), c.p0) << c.nType;
        EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_1), c.p1) << c.nType;
        EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_2), c.p2) << c.nType;
    }
    CBalloonInfoManager::Destroy();
}

// An officer button fills the balloon's slots by its kind: the officer alone; the officer and the
// city he is called to (kind 1); his force and the reference force (kind 12); and no force for a row
// without an officer.
TEST_F(ImageListMarkerTest, OfficerButtonsFillTheBalloonSlotsOfTheirKind)
{
    ASSERT_FALSE(CBalloonInfoManager::isCreated());
    CBalloonInfoManager::Create(nullptr);  // no surface, but the slots are kept
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    ASSERT_NE(balloon, nullptr);
    const auto slot = [balloon](CBalloonInfo::E_BALLOON_DATA s) { return static_cast<const void*>(balloon->pGetData(s)); };
    CSelData row(pcPerson(20));
    CSelData empty;
    CImageListPersonBtn button(nullptr, nullptr, nullptr, static_cast<enDiffSize>(0), static_cast<enDiffSize>(0),
                               CNPOINT(96, 122), CNPOINT(96, 122), CNPOINT(48, 61), CImageListPersonBtn::MARKER_NONE);
    button.SetCity(pcCity(0));
    button.SetForce(pcForce(0));
    struct SCase {
        CSelData* pRow;
        int32_t nType;
        const void *p0, *p1;
    };
    const SCase cases[] = {
        {&row, 0, pcPerson(20), nullptr},
        {&row, 6, pcPerson(20), nullptr},
        {&row, 1, pcPerson(20), pcCity(0)},
        {&row, 12, pcForce(1), pcForce(0)},
        {&empty, 12, nullptr, nullptr},
        {&row, 13, nullptr, nullptr},
    };
    for (const SCase& c : cases) {
        button.SetData(c.pRow);
        button.SetBalloonType(c.nType);
        button.UpdateBalloon();
        EXPECT_EQ(balloon->nGetType(), c.nType);
        EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_0), c.p0) << c.nType;
        EXPECT_EQ(slot(CBalloonInfo::BALLOON_DATA_1), c.p1) << c.nType;
    }
    CBalloonInfoManager::Destroy();
}

}  // namespace image_list_buttons_test
