// The UI parts manager: loading groups from UI-part archives by reference, part lookups, the group
// table, broken archives, and groups kept for their next load.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace {

using restest::Bytes;
using restest::SPartSpec;

constexpr EG1T kGroup2 = static_cast<EG1T>(2);  // archive 233, parts 291-293
constexpr uint32_t kGroup2Archive = 233;

ESurfaceParts Part(int32_t p) { return static_cast<ESurfaceParts>(p); }

class PartsMgrTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        ASSERT_TRUE(m_Parts.Init(&m_Heap));
    }
    void TearDown() override
    {
        m_Parts.Term();
        ResourceFixture::TearDown();
    }

    // Group 2's archive: its three parts on two textures, after `extra` records of another group.
    static Bytes Group2Archive(uint32_t extra = 0, uint32_t gap = 0)
    {
        std::vector<SPartSpec> records;
        for (uint32_t i = 0; i < extra; ++i) {
            records.push_back({999, 999, 1, 1, 7});
        }
        records.push_back({0, 0, 16, 8, 0});
        records.push_back({16, 0, 16, 8, 0});
        records.push_back({1, 2, 3, 4, 1});
        return restest::BuildLinkArchive(records, restest::BuildTextures({{5, 4, 1}, {3, 3, 2}}), gap);
    }

    void StartWith(const Bytes& archive)
    {
        m_Resources[kGroup2Archive] = restest::Lzp(archive);
        StartArchives();
    }

    CPartsMgr m_Parts;
};

TEST_F(PartsMgrTest, LoadsByReferenceAndAnswersPartsOfLoadedGroups)
{
    StartWith(Group2Archive());
    const uint32_t used = m_Heap.GetUsedSize();
    EXPECT_EQ(m_Parts.GetG1TID(Part(292)), kGroup2);
    EXPECT_EQ(m_Parts.pGetParts(Part(292), nullptr), nullptr) << "named by its group, but not loaded";

    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 1);
    EXPECT_EQ(m_Parts.uiGetSurfaceCount(kGroup2), 2u);

    CREGION region;
    CQuorSurface* first = m_Parts.pGetParts(Part(291), &region);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(region, CREGION(0, 0, 16, 8));
    EXPECT_EQ(first->nGetWidth(), 32);
    EXPECT_EQ(first->nGetHeight(), 16);
    EXPECT_EQ(m_Parts.pGetParts(Part(292), &region), first);
    EXPECT_EQ(region, CREGION(16, 0, 16, 8));
    CQuorSurface* second = m_Parts.pGetParts(Part(293), &region);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(region, CREGION(1, 2, 3, 4));
    EXPECT_EQ(second->nGetWidth(), 8);
    EXPECT_EQ(m_Parts.pGetParts(Part(294), &region), nullptr) << "group 3 is not loaded";

    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 2);
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    EXPECT_EQ(m_Parts.pGetParts(Part(293), nullptr), second) << "one reference left";
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 0);
    EXPECT_EQ(m_Parts.uiGetSurfaceCount(kGroup2), 0u);
    EXPECT_EQ(m_Parts.pGetParts(Part(293), nullptr), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), used) << "the surfaces went back to the heap";
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 0) << "an unloaded group is ignored";
}

TEST_F(PartsMgrTest, GroupNumbersOutOfRangeAndPartsOfNoGroup)
{
    StartWith(Group2Archive());
    EXPECT_FALSE(m_Parts.Load(EG1T_COUNT, -1, nullptr));
    EXPECT_FALSE(m_Parts.Load(static_cast<EG1T>(-1), -1, nullptr));
    m_Parts.UnLoad(EG1T_COUNT, -1, nullptr);
    EXPECT_FALSE(m_Parts.Load(static_cast<EG1T>(10), -1, nullptr)) << "a row whose archive is not known";
    EXPECT_EQ(m_Parts.nGetRefCount(static_cast<EG1T>(10)), 0);

    EXPECT_EQ(m_Parts.GetG1TID(Part(649)), EG1T_COUNT);
    EXPECT_EQ(m_Parts.GetG1TID(Part(735)), EG1T_COUNT);
    EXPECT_EQ(m_Parts.GetG1TID(Part(0)), static_cast<EG1T>(0));
    EXPECT_EQ(m_Parts.GetG1TID(Part(290)), static_cast<EG1T>(1));
    EXPECT_EQ(m_Parts.GetG1TID(Part(314)), static_cast<EG1T>(9));
    EXPECT_EQ(m_Parts.GetG1TID(Part(817)), static_cast<EG1T>(82));
    EXPECT_EQ(m_Parts.GetG1TID(Part(1329)), static_cast<EG1T>(86));
    EXPECT_EQ(m_Parts.GetG1TID(Part(5180)), static_cast<EG1T>(289));
    EXPECT_EQ(m_Parts.GetG1TID(Part(5185)), static_cast<EG1T>(341));
    EXPECT_EQ(m_Parts.GetG1TID(Part(-1)), EG1T_COUNT);
    EXPECT_EQ(m_Parts.GetG1TID(Part(6040)), EG1T_COUNT);
    EXPECT_EQ(m_Parts.pGetParts(Part(-1), nullptr), nullptr);
    EXPECT_EQ(m_Parts.pGetParts(Part(6040), nullptr), nullptr);
}

// Every row the game names, with its archive where known, and its neighbours outside the range.
TEST(PartsGroupTable, BuiltInRowsHoldTheNamedRanges)
{
    struct SCase {
        int32_t group;
        uint32_t archive;  // kResIdCount: not known
        uint32_t first;
        uint32_t last;
    };
    const SCase cases[] = {
        {0, 1400, 0, 226},     {1, 1398, 227, 290},   {2, 233, 291, 293},    {3, 234, 294, 296},
        {4, 235, 297, 299},    {5, 236, 300, 302},    {6, 237, 303, 305},    {7, 238, 306, 308},
        {8, 239, 309, 311},    {9, 240, 312, 314},    {82, 315, 817, 1011},  {86, 325, 1207, 1329},
        {87, 326, 1330, 1334}, {124, 1676, 1604, 1608},
        {289, 1681, 5136, 5180}, {341, 664, 5181, 5185},
        // The groups resident from start-up hold the council's plate between the strategists (5038)
        // and the unit focus window's fort marks (5040 on), widened over the derived row below.
        {279, 1680, 5038, 5056}, {242, kResIdCount, 5015, 5037},
        // The volume control's group holds the configuration's page tabs its tab bar loads it for, down
        // over the derived row below; the card presentation's pictures lie in the group the campaign's
        // card dialog loads round it.
        {291, 1415, 5239, 5242}, {336, 475, 6031, 6039},
        // The widget layer's groups in the sample content's archives.
        {10, 327, 315, 317},   {21, 338, 348, 350},   {53, 339, 592, 600},   {79, 340, 724, 732},
        {83, 341, 1012, 1090}, {88, 342, 1335, 1377}, {107, 343, 1609, 1818}, {141, 344, 2967, 2973},
        {142, 345, 2974, 2980}, {225, 346, 739, 741}, {234, 355, 766, 768},  {265, 356, 4638, 4640},
        {274, 1777, 4665, 4667}, {276, 1778, 4677, 4685}, {287, 1779, 5109, 5125}, {288, 1780, 5126, 5135},
        {293, 369, 5252, 5260},
        // Groups whose parts the screens name, laid over the derived rows: the cut-ins, the bar and
        // the end reasons, the duel screen, the town's clouds, the frame of the mini-map window and the
        // deployment map (259) and the separator strip of the detail panes and the deployment legend
        // (50), the battle's group 59, the tactic banners' plates and face frame, the unit focus
        // window's pictures with the banners' tactic pictures among them; and a derived row the battle
        // loads.
        {125, 1748, 2271, 2295}, {133, 1758, 2656, 2657}, {135, 1755, 2310, 2552}, {261, 1759, 5057, 5108},
        {311, 1760, 5525, 5598}, {317, 459, 5602, 5610},  {148, 1770, 2998, 2999},
        {259, 1648, 4620, 4628}, {50, 1644, 577, 579},   {59, 1773, 5718, 5729},  {286, 1772, 5247, 5251},
        {121, 1653, 2243, 2251}, {122, 1652, 2252, 2260}, {123, 1651, 2261, 2269}, {134, 1656, 2658, 2941},
        // The save dialog's slot lines by state, the title plate and the panel frame split from the
        // bottom of group 95's widget row, and the window frames from its top, the row keeping the
        // parts between; the standard dialogs' backgrounds, one a group, split from the top of the
        // online caches' 144, and the two one-picture groups after them (the first-rank negotiation's
        // background and the next in archives of the sample's).
        {89, 452, 1378, 1380},   {90, 453, 1381, 1383},   {91, 454, 1384, 1386},   {92, 455, 1387, 1389},
        {93, 456, 1390, 1398},   {94, 457, 1399, 1407},
        {95, 1417, 1408, 1581},  {101, 1640, 1582, 1590}, {102, 1641, 1591, 1599}, {106, 1643, 1600, 1603},
        {144, 428, 3039, 3043},  {153, 1684, 3044, 3044}, {154, 1685, 3045, 3045}, {155, 1686, 3046, 3046},
        {156, 468, 3047, 3047},  {157, 480, 3048, 3048},
        // The battle windows' overall-information background, unit-window boxes and fort panels.
        {260, 1654, 4629, 4631}, {85, 1638, 1189, 1206}, {319, 1639, 5656, 5703},
        // Rows laid over the finished table: the lists' column-title bases and the collaboration pages'
        // pictures (each page's portraits, then its main picture); the list header's cursor frames
        // (normal, pressed), the list frame, the line separator and the divider line; the parameter
        // rows' plates: the alternative one of a row without a value, the plain one (which the battle
        // loads) and the alternative one of a row with a value, whose parts the derived row below them
        // held.
        {54, 441, 601, 603},     {55, 442, 604, 606},     {337, 443, 5208, 5223},  {338, 444, 5227, 5232},
        {339, 445, 5224, 5226},  {340, 446, 5233, 5238},  {31, 447, 432, 434},     {32, 448, 435, 437},
        {45, 449, 546, 554},     {56, 450, 607, 609},     {57, 451, 610, 612},     {49, 1678, 574, 576},
        {46, 1774, 555, 559},    {48, 1679, 569, 573},
        // The three-piece name plate, laid over the derived row that held it.
        {70, 1706, 685, 687},
        // The middle map's city icons and foreign army, which also hold the city pane's pictures, the
        // secret-plan plates, the page focus frame and the badges; the city pane's facility column's
        // icons and levels, and its technology views' kind icons and digits by status.
        {281, 1646, 4865, 4904}, {296, 460, 5306, 5314},  {297, 461, 5348, 5352},  {298, 462, 5279, 5287},
        {299, 463, 5288, 5296},  {300, 464, 5297, 5305},  {301, 465, 5315, 5325},  {302, 466, 5326, 5336},
        {303, 467, 5337, 5347},
    };
    const auto parts = std::make_unique<CPartsMgr>();
    for (const SCase& c : cases) {
        const EG1T group = static_cast<EG1T>(c.group);
        const SG1TGroup& row = kDefaultG1TGroups[c.group];
        EXPECT_EQ(row.uiArchiveId, c.archive) << c.group;
        EXPECT_EQ(row.uiFirstPart, c.first) << c.group;
        EXPECT_EQ(row.uiLastPart, c.last) << c.group;
        EXPECT_EQ(parts->GetG1TID(Part(static_cast<int32_t>(c.first))), group) << c.group;
        EXPECT_EQ(parts->GetG1TID(Part(static_cast<int32_t>((c.first + c.last) / 2))), group) << c.group;
        EXPECT_EQ(parts->GetG1TID(Part(static_cast<int32_t>(c.last))), group) << c.group;
        if (c.first > 0) {
            EXPECT_NE(parts->GetG1TID(Part(static_cast<int32_t>(c.first - 1))), group) << c.group;
        }
        EXPECT_NE(parts->GetG1TID(Part(static_cast<int32_t>(c.last + 1))), group) << c.group;
    }
}

// The campaign's screens draw their pictures from the groups they load: the card dialog its plates,
// stars, direction tiles, centre picture and the presentation's cards; the formation its lock; the
// stage map and its panels their plates, edges, roads, pictures and cleared-mission digits; the
// mission panes their badges; the bond cards their back; and what the mode's own groups, kept loaded
// from its start to its end, hold for the training's plates and the value slider's mark.
TEST(PartsGroupTable, TheCampaignsScreensPartsLieInTheGroupsTheyLoad)
{
    struct SCase {
        const char* pszScreen;
        std::vector<int32_t> groups;
        std::vector<int32_t> parts;
    };
    const SCase cases[] = {
        {"card dialog", {95, 325, 93, 336, 68},
         {1390, 1398, 667, 675, 5817, 5818, 5841, 5842, 5843, 5844, 5845, 6031, 6039}},
        {"formation", {95, 325}, {5807}},
        {"stage map", {325, 327}, {5810, 5812, 5815, 5816, 5827, 5840, 5910, 5912}},
        {"stage panel", {325, 327}, {5805, 5809, 5813, 5817, 5818, 5846, 5905, 5906, 5914, 5916, 5922, 5925, 5932}},
        {"mission pane", {326}, {5917, 5918, 5919, 5920, 5921}},
        {"bond card", {325}, {5911}},
        {"campaign mode", {95, 325}, {5806, 5819, 5820}},
    };
    const auto parts = std::make_unique<CPartsMgr>();
    for (const SCase& c : cases) {
        for (const int32_t part : c.parts) {
            const int32_t group = static_cast<int32_t>(parts->GetG1TID(Part(part)));
            EXPECT_NE(std::find(c.groups.begin(), c.groups.end(), group), c.groups.end())
                << c.pszScreen << ": part " << part << " lies in group " << group;
        }
    }
}

// The whole built-in table: each part but the 15 of no group lies in exactly one group, the last
// part included, and every group holds 1 to 354 parts.
TEST(PartsGroupTable, BuiltInTableCoversEveryPartOnce)
{
    std::vector<int32_t> owner(ESURFACEPARTS_COUNT, -1);
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const SG1TGroup& row = kDefaultG1TGroups[g];
        ASSERT_LE(row.uiFirstPart, row.uiLastPart) << "group " << g << " holds no parts";
        ASSERT_LT(row.uiLastPart, static_cast<uint32_t>(ESURFACEPARTS_COUNT)) << g;
        EXPECT_LE(row.uiLastPart - row.uiFirstPart + 1, 354u) << g;
        for (uint32_t p = row.uiFirstPart; p <= row.uiLastPart; ++p) {
            EXPECT_EQ(owner[p], -1) << "part " << p << " in groups " << owner[p] << " and " << g;
            owner[p] = g;
        }
    }
    const auto parts = std::make_unique<CPartsMgr>();
    for (int32_t p = 0; p < ESURFACEPARTS_COUNT; ++p) {
        const bool ofNoGroup = (p >= 649 && p <= 660) || (p >= 733 && p <= 735);
        EXPECT_EQ(owner[p] == -1, ofNoGroup) << "part " << p;
        EXPECT_EQ(parts->GetG1TID(Part(p)), ofNoGroup ? EG1T_COUNT : static_cast<EG1T>(owner[p])) << p;
    }
    EXPECT_NE(parts->GetG1TID(Part(6039)), EG1T_COUNT);
}

TEST_F(PartsMgrTest, UsesTheLastRecordsAndFollowsTheHeaderOffsets)
{
    StartWith(Group2Archive(5, 13));
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    CREGION region;
    ASSERT_NE(m_Parts.pGetParts(Part(291), &region), nullptr);
    EXPECT_EQ(region, CREGION(0, 0, 16, 8));
    ASSERT_NE(m_Parts.pGetParts(Part(293), &region), nullptr);
    EXPECT_EQ(region, CREGION(1, 2, 3, 4));
    // The texture images came through byte for byte.
    const Bytes image = restest::Pattern(8 * 8 * 4, 2);
    CQuorSurface* second = m_Parts.pGetParts(Part(293), nullptr);
    uint32_t* pixels = nullptr;
    // Rows lie a pitch apart, as the GPU lays them out.
    const uint32_t pitch = second->pdwGetPixelDataAndLock(&pixels);
    ASSERT_GE(pitch, 32u);
    for (size_t y = 0; y < 8; ++y) {
        EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(pixels) + y * pitch, image.data() + y * 32, 32), 0) << y;
    }
    second->UnlockPixelData();
}

// Each broken archive fails the load, leaves the group unloaded and nothing allocated.
TEST_F(PartsMgrTest, BrokenArchivesFailTheLoad)
{
    struct SCase {
        const char* what;
        Bytes archive;
    };
    std::vector<SCase> cases;
    const Bytes good = Group2Archive(0, 4);
    {
        Bytes a = good;
        a[0] = 'K';
        cases.push_back({"not LINK", a});
    }
    cases.push_back({"header cut short", Bytes(good.begin(), good.begin() + 20)});
    {
        Bytes a = good;
        restest::PutBe32(a, 12, 2);
        cases.push_back({"fewer records than parts", a});
    }
    {
        Bytes a = good;
        restest::PutBe32(a, 8, 8);
        cases.push_back({"texture word inside the header", a});
    }
    {
        Bytes a = good;
        restest::PutBe32(a, 16, uiReadBe32(a.data() + 8));
        cases.push_back({"records before the texture word's end", a});
    }
    {
        Bytes a = good;
        restest::PutBe32(a, 12, 1000);
        cases.push_back({"more records than the archive holds", a});
    }
    {
        Bytes a = good;
        restest::PutBe32(a, uiReadBe32(a.data() + 8), 0x7FFFFFF0u);
        cases.push_back({"texture offset past the end", a});
    }
    {
        Bytes a = good;
        restest::PutBe32(a, uiReadBe32(a.data() + 8), 40);
        cases.push_back({"texture offset behind the records", a});
    }
    {
        Bytes a = good;
        a.resize(a.size() - 1);
        cases.push_back({"texture image cut short", a});
    }
    for (const SCase& c : cases) {
        m_Resources[kGroup2Archive] = restest::Lzp(c.archive);
        WriteBundles();
        ASSERT_TRUE(InitResManager(&m_Heap));
        ASSERT_TRUE(InitArchivesMgr(&m_Heap));
        const uint32_t used = m_Heap.GetUsedSize();
        EXPECT_FALSE(m_Parts.Load(kGroup2, -1, nullptr)) << c.what;
        EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 0) << c.what;
        EXPECT_EQ(m_Parts.pGetParts(Part(291), nullptr), nullptr) << c.what;
        EXPECT_EQ(m_Heap.GetUsedSize(), used) << c.what;
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u) << c.what;
    }
    EXPECT_FALSE(m_Parts.Load(static_cast<EG1T>(3), -1, nullptr)) << "archive 234 does not exist";
}

TEST_F(PartsMgrTest, SurfaceIndexBeyondTheGroupsSurfacesGivesNull)
{
    std::vector<SPartSpec> records = {{0, 0, 4, 4, 0}, {0, 0, 4, 4, 1}, {0, 0, 4, 4, 0xFFFFFFFFu}};
    StartWith(restest::BuildLinkArchive(records, restest::BuildTextures({{2, 2, 1}})));
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_NE(m_Parts.pGetParts(Part(291), nullptr), nullptr);
    CREGION region(9);
    EXPECT_EQ(m_Parts.pGetParts(Part(292), &region), nullptr);
    EXPECT_EQ(m_Parts.pGetParts(Part(293), &region), nullptr);
    EXPECT_EQ(region, CREGION(9)) << "no rectangle for a part without surface";
}

TEST_F(PartsMgrTest, SetTexFilterModeReachesEverySurfaceOfALoadedGroup)
{
    StartWith(Group2Archive());
    m_Parts.SetTexFilterMode(kGroup2, ovra::OVRA_GD_TEXFILTER_LINEAR, ovra::OVRA_GD_TEXFILTER_LINEAR,
                             ovra::OVRA_GD_MIPFILTER_POINT);  // not loaded: nothing
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    m_Parts.SetTexFilterMode(kGroup2, ovra::OVRA_GD_TEXFILTER_LINEAR, ovra::OVRA_GD_TEXFILTER_POINT,
                             ovra::OVRA_GD_MIPFILTER_LINEAR);
    m_Parts.SetTexFilterMode(EG1T_COUNT, ovra::OVRA_GD_TEXFILTER_POINT, ovra::OVRA_GD_TEXFILTER_POINT,
                             ovra::OVRA_GD_MIPFILTER_NONE);
    for (int32_t p : {291, 293}) {
        ovra::S_CAFE_TEXCTX_ELEM* texture = m_Parts.pGetParts(Part(p), nullptr)->pGetTexElem();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->eGetMinFilter(), ovra::OVRA_GD_TEXFILTER_LINEAR);
        EXPECT_EQ(texture->eGetMagFilter(), ovra::OVRA_GD_TEXFILTER_POINT);
        EXPECT_EQ(texture->eGetMipFilter(), ovra::OVRA_GD_MIPFILTER_LINEAR);
    }
}

TEST_F(PartsMgrTest, GroupTableComesFromContentData)
{
    // A table with one group over the last parts of the range, and group 2 moved to another archive.
    auto tableBytes = [](const std::vector<std::pair<uint32_t, SG1TGroup>>& rows) {
        Bytes bytes;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            SG1TGroup row{1855, 1, 0};
            for (const auto& [index, r] : rows) {
                if (index == static_cast<uint32_t>(g)) {
                    row = r;
                }
            }
            restest::AppendBe32(bytes, row.uiArchiveId);
            restest::AppendBe32(bytes, row.uiFirstPart);
            restest::AppendBe32(bytes, row.uiLastPart);
        }
        return bytes;
    };
    auto load = [this](const Bytes& bytes) {
        ovra::CByteArrayInputStream stream;
        stream.Open(bytes.data(), 0, static_cast<uint32_t>(bytes.size()));
        return m_Parts.bLoadGroupTable(&stream);
    };
    m_Resources[900] = restest::Lzp(Group2Archive());
    StartArchives();

    // The lookups follow the rows: group 2's parts moved away, then back.
    ASSERT_TRUE(load(tableBytes({{2, {900, 5000, 5002}}})));
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_NE(m_Parts.pGetParts(Part(5002), nullptr), nullptr);
    EXPECT_EQ(m_Parts.pGetParts(Part(293), nullptr), nullptr) << "no row holds it now";
    m_Parts.UnLoad(kGroup2, -1, nullptr);

    const Bytes table = tableBytes({{2, {900, 291, 293}}, {340, {1, 6000, 6039}}});
    ASSERT_TRUE(load(table));
    EXPECT_EQ(m_Parts.GetG1TID(Part(6039)), static_cast<EG1T>(340));
    EXPECT_EQ(m_Parts.GetG1TID(Part(0)), EG1T_COUNT);
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_NE(m_Parts.pGetParts(Part(293), nullptr), nullptr);
    EXPECT_FALSE(load(table)) << "not while a group is loaded";
    m_Parts.UnLoad(kGroup2, -1, nullptr);

    EXPECT_FALSE(load(tableBytes({{2, {900, 291, 293}}, {3, {900, 293, 300}}}))) << "shared part";
    EXPECT_FALSE(load(tableBytes({{2, {900, 6000, 6040}}}))) << "past the last part";
    EXPECT_FALSE(load(Bytes(table.begin(), table.end() - 1))) << "short";
    EXPECT_EQ(m_Parts.GetG1TID(Part(6039)), static_cast<EG1T>(340)) << "a refused table changes nothing";
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_NE(m_Parts.pGetParts(Part(293), nullptr), nullptr);
    EXPECT_EQ(m_Parts.pGetParts(Part(300), nullptr), nullptr) << "the refused rows hold nothing";
    m_Parts.UnLoad(kGroup2, -1, nullptr);
}

TEST_F(PartsMgrTest, TermReleasesTheSurfacesOfGroupsStillLoaded)
{
    StartWith(Group2Archive());
    const uint32_t used = m_Heap.GetUsedSize();
    ASSERT_TRUE(InitPartsMgr(&m_Heap));
    CPartsMgr* parts = pGetPartsMgr();
    ASSERT_NE(parts, nullptr);
    ASSERT_TRUE(parts->Load(kGroup2, -1, nullptr));
    ASSERT_TRUE(parts->Load(kGroup2, -1, nullptr));
    EXPECT_GT(m_Heap.GetUsedSize(), used);
    TermPartsMgr();
    EXPECT_EQ(pGetPartsMgr(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

// A hold on a part's group is one more reference, taken only on a loaded group. Given back last, it
// keeps the pictures when the loader gave its own back keeping them and releases them when the loader
// released its own; a hold of an earlier loading of the group (the group released and loaded again,
// or the manager ended) drops no reference of the loading that stands.
TEST_F(PartsMgrTest, APartsHoldIsAReferenceOfTheLoadingItWasTakenOn)
{
    StartWith(Group2Archive());
    SPartsHold none = m_Parts.TakeHold(Part(291));
    EXPECT_EQ(none.eGroup, static_cast<EG1T>(-1)) << "not loaded";
    EXPECT_EQ(m_Parts.TakeHold(Part(-1)).eGroup, static_cast<EG1T>(-1));
    m_Parts.GiveHoldBack(none);
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 0);

    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "the loader keeps" : "the loader releases");
        ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
        SPartsHold hold = m_Parts.TakeHold(Part(292));
        EXPECT_EQ(hold.eGroup, kGroup2);
        EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 2);
        m_Parts.GiveBack(kGroup2, keep);
        EXPECT_NE(m_Parts.pGetParts(Part(292), nullptr), nullptr) << "held";
        m_Parts.GiveHoldBack(hold);
        EXPECT_EQ(hold.eGroup, static_cast<EG1T>(-1)) << "emptied";
        EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 0);
        EXPECT_EQ(m_Parts.isKept(kGroup2), keep);
        m_Parts.DropKept();
    }

    // Released and loaded again: the old hold is of no reference.
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    SPartsHold old = m_Parts.TakeHold(Part(291));
    m_Parts.Term();
    ASSERT_TRUE(m_Parts.Init(&m_Heap));
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    m_Parts.GiveHoldBack(old);
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 1);
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    SPartsHold before = m_Parts.TakeHold(Part(291));
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    m_Parts.GiveHoldBack(before);
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 1);
    m_Parts.UnLoad(kGroup2, -1, nullptr);
}

// The pixels of each surface of a loaded group, row by row without the pitch's padding.
std::vector<Bytes> GroupPixels(CPartsMgr& parts, std::initializer_list<int32_t> partsOfSurfaces)
{
    std::vector<Bytes> images;
    for (int32_t p : partsOfSurfaces) {
        CQuorSurface* surface = parts.pGetParts(Part(p), nullptr);
        if (surface == nullptr) {
            images.push_back({});
            continue;
        }
        uint32_t* pixels = nullptr;
        const uint32_t pitch = surface->pdwGetPixelDataAndLock(&pixels);
        const uint32_t row = static_cast<uint32_t>(surface->nGetWidth()) * 4;
        Bytes image;
        for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
            const uint8_t* at = reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitch;
            image.insert(image.end(), at, at + row);
        }
        surface->UnlockPixelData();
        images.push_back(image);
    }
    return images;
}

// A group given back keeping its pictures loads again as a fresh load would: the same rectangles and
// pixels, the archive opened again (failing where a fresh load fails), no surfaces made; while kept
// no lookup finds it. Bundles opened again read it afresh.
TEST_F(PartsMgrTest, AKeptGroupLoadsAgainAsAFreshLoad)
{
    StartWith(Group2Archive(2, 4));
    const uint32_t used = m_Heap.GetUsedSize();
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    const std::vector<Bytes> freshPixels = GroupPixels(m_Parts, {291, 293});
    ASSERT_FALSE(freshPixels[1].empty());
    EXPECT_TRUE(std::equal(freshPixels[1].begin(), freshPixels[1].end(), restest::Pattern(8 * 8 * 4, 2).begin()));
    CQuorSurface* surface = m_Parts.pGetParts(Part(291), nullptr);

    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    m_Parts.UnLoadKeeping(kGroup2);
    EXPECT_FALSE(m_Parts.isKept(kGroup2)) << "a reference is left";
    m_Parts.UnLoadKeeping(kGroup2);
    EXPECT_TRUE(m_Parts.isKept(kGroup2));
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 0);
    EXPECT_EQ(m_Parts.uiGetSurfaceCount(kGroup2), 0u);
    EXPECT_EQ(m_Parts.pGetParts(Part(291), nullptr), nullptr) << "a kept group is not loaded";
    EXPECT_GT(m_Heap.GetUsedSize(), used) << "its pictures stay";

    // The archive is opened as for a fresh load: where that fails (no room for the decoded archive in
    // the work heap), so does the kept group's load, and the pictures stay kept.
    ovra::IMemoryAllocator* work = pGetWorkAllocator();
    void* filler = work->Alloc(work->GetMaxFreeAreaSize() - 64, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    ASSERT_NE(filler, nullptr);
    EXPECT_FALSE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_TRUE(m_Parts.isKept(kGroup2));
    EXPECT_EQ(m_Parts.nGetRefCount(kGroup2), 0);
    work->Free(filler);
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_FALSE(m_Parts.isKept(kGroup2));
    EXPECT_EQ(m_Parts.uiGetSurfaceCount(kGroup2), 2u);
    EXPECT_EQ(m_Parts.pGetParts(Part(291), nullptr), surface) << "the kept surfaces, not new ones";
    for (int32_t p : {291, 292, 293}) {
        CREGION region;
        ASSERT_NE(m_Parts.pGetParts(Part(p), &region), nullptr) << p;
        EXPECT_EQ(region, p == 291 ? CREGION(0, 0, 16, 8) : p == 292 ? CREGION(16, 0, 16, 8) : CREGION(1, 2, 3, 4));
    }
    EXPECT_EQ(GroupPixels(m_Parts, {291, 293}), freshPixels);
    m_Parts.UnLoadKeeping(kGroup2);
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);

    // The bundles opened again with another picture: the kept one is not theirs.
    std::vector<SPartSpec> records = {{0, 0, 2, 2, 0}, {0, 0, 2, 2, 0}, {0, 0, 4, 4, 0}};
    m_Resources[kGroup2Archive] = restest::Lzp(restest::BuildLinkArchive(records, restest::BuildTextures({{2, 2, 9}})));
    WriteBundles();
    ASSERT_TRUE(InitResManager(&m_Heap));
    ASSERT_TRUE(InitArchivesMgr(&m_Heap));
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    EXPECT_EQ(m_Parts.uiGetSurfaceCount(kGroup2), 1u);
    CREGION region;
    ASSERT_NE(m_Parts.pGetParts(Part(293), &region), nullptr);
    EXPECT_EQ(region, CREGION(0, 0, 4, 4));
    const std::vector<Bytes> reread = GroupPixels(m_Parts, {291});
    EXPECT_TRUE(std::equal(reread[0].begin(), reread[0].end(), restest::Pattern(4 * 4 * 4, 9).begin()));
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), used);
}

// On the stepped clock a kept group's load takes the platform reads and the wait passes of a fresh
// load of the same group: the game's time goes on as if its pictures had been read again.
TEST_F(PartsMgrTest, AKeptGroupsLoadTakesTheReadsAndPassesOfAFreshLoad)
{
    // A picture too large for the piece cache: every load reads the bundle again.
    StartWith(restest::BuildLinkArchive({{0, 0, 16, 8, 0}, {16, 0, 16, 8, 0}, {1, 2, 3, 4, 1}},
                                        restest::BuildTextures({{8, 8, 1}, {3, 3, 2}})));
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    RecordMainThread();
    struct SCost {
        int64_t nTicks;
        uint32_t uiReads;
    };
    auto load = [this]() {
        restest::CReadCounter reads;
        const int64_t before = OSGetTime();
        EXPECT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
        return SCost{OSGetTime() - before, reads.uiReads()};
    };
    load();
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    const SCost fresh = load();
    EXPECT_GT(fresh.nTicks, 0);
    m_Parts.UnLoadKeeping(kGroup2);
    ASSERT_TRUE(m_Parts.isKept(kGroup2));
    const SCost kept = load();
    EXPECT_FALSE(m_Parts.isKept(kGroup2));
    EXPECT_EQ(kept.nTicks, fresh.nTicks);
    EXPECT_EQ(kept.uiReads, fresh.uiReads);
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    const SCost again = load();
    EXPECT_EQ(again.nTicks, fresh.nTicks);
    EXPECT_EQ(again.uiReads, fresh.uiReads);
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    plat::SteppedClockStop();
}

// Kept pictures give way: to a group that finds no room for its own (loaded once more from the
// archive it read), to a new group table, to DropKept and to Term; and at most kKeptGroupNum are kept.
TEST_F(PartsMgrTest, KeptGroupsGiveWayWhenRoomIsShortAndAtTheEnd)
{
    // Groups 2 to kKeptGroupNum + 3 over archives from 900 on, each as group 2's.
    Bytes table;
    for (int32_t g = 0; g < EG1T_COUNT; ++g) {
        const bool ours = g >= 2 && g < 2 + CPartsMgr::kKeptGroupNum + 2;
        const uint32_t first = 291 + 3 * static_cast<uint32_t>(g - 2);
        restest::AppendBe32(table, ours ? 900 + static_cast<uint32_t>(g - 2) : 1855);
        restest::AppendBe32(table, ours ? first : 1);
        restest::AppendBe32(table, ours ? first + 2 : 0);
        m_Resources[900 + static_cast<uint32_t>(g - 2)] = ours ? restest::Lzp(Group2Archive()) : Bytes{};
    }
    std::erase_if(m_Resources, [](const auto& entry) { return entry.second.empty(); });
    StartArchives();
    auto loadTable = [this, &table](CPartsMgr& parts) {
        ovra::CByteArrayInputStream stream;
        stream.Open(table.data(), 0, static_cast<uint32_t>(table.size()));
        return parts.bLoadGroupTable(&stream);
    };
    const EG1T other = static_cast<EG1T>(3);
    ASSERT_TRUE(loadTable(m_Parts));

    // A heap with room for one group's pictures only.
    const uint32_t before = m_Heap.GetUsedSize();
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    const uint32_t oneGroup = m_Heap.GetUsedSize() - before;
    m_Parts.UnLoad(kGroup2, -1, nullptr);
    std::vector<uint8_t> smallMemory(oneGroup * 3 / 2 + 256);
    ovra::CMemoryAllocator small;
    ASSERT_TRUE(small.Init(smallMemory.data(), static_cast<uint32_t>(smallMemory.size()), 4, 4, 16));
    {
        CPartsMgr parts;
        ASSERT_TRUE(parts.Init(&small));
        ASSERT_TRUE(loadTable(parts));
        ASSERT_TRUE(parts.Load(kGroup2, -1, nullptr));
        parts.UnLoadKeeping(kGroup2);
        ASSERT_TRUE(parts.isKept(kGroup2));
        ASSERT_TRUE(parts.Load(other, -1, nullptr)) << "the kept pictures make room";
        EXPECT_FALSE(parts.isKept(kGroup2));
        EXPECT_EQ(parts.uiGetSurfaceCount(other), 2u);
        const Bytes second = GroupPixels(parts, {296})[0];
        ASSERT_EQ(second.size(), 8u * 8 * 4);
        EXPECT_TRUE(std::equal(second.begin(), second.end(), restest::Pattern(8 * 8 * 4, 2).begin()));
        parts.UnLoad(other, -1, nullptr);
        EXPECT_EQ(small.GetUsedSize(), 0u);
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
    }

    // Up to kKeptGroupNum kept; the next given back is released.
    for (int32_t g = 2; g < 2 + CPartsMgr::kKeptGroupNum + 1; ++g) {
        ASSERT_TRUE(m_Parts.Load(static_cast<EG1T>(g), -1, nullptr)) << g;
    }
    const uint32_t loaded = m_Heap.GetUsedSize();
    for (int32_t g = 2; g < 2 + CPartsMgr::kKeptGroupNum + 1; ++g) {
        m_Parts.UnLoadKeeping(static_cast<EG1T>(g));
        EXPECT_EQ(m_Parts.isKept(static_cast<EG1T>(g)), g < 2 + CPartsMgr::kKeptGroupNum) << g;
    }
    EXPECT_LT(m_Heap.GetUsedSize(), loaded);
    EXPECT_GT(m_Heap.GetUsedSize(), before);
    ASSERT_TRUE(loadTable(m_Parts)) << "a kept group is not loaded";
    EXPECT_FALSE(m_Parts.isKept(kGroup2)) << "kept pictures belong to the rows they were read by";
    EXPECT_EQ(m_Heap.GetUsedSize(), before);

    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    m_Parts.UnLoadKeeping(kGroup2);
    m_Parts.DropKept();
    EXPECT_FALSE(m_Parts.isKept(kGroup2));
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
    ASSERT_TRUE(m_Parts.Load(kGroup2, -1, nullptr));
    m_Parts.UnLoadKeeping(kGroup2);
    m_Parts.Term();
    EXPECT_FALSE(m_Parts.isKept(kGroup2));
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

}  // namespace
