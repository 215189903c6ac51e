// Officer, item and card surfaces: the fit crop (and no division by a zero size), numbers drawn from
// digit parts with their suppression, centring and clamps, the technology markers, the record card's
// texts and rate, the placeholders of an absent officer and the guards of the card pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/game_data.h"
#include "content_builder/sample_online_images.h"
#include "online/core/net_record_card.h"
#include "online/scenes/online_frame_buffer.h"
#include "ui/framework/frame_buffer.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/layout_helper.h"
#include "widget_screen_fixture.h"

namespace card_surfaces_test {

using namespace LayoutHelper;

class CardSurfacesTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    // Groups the test holds loaded (the caller's share of a composition), given back at the end.
    void Hold(std::initializer_list<int32_t> groups)
    {
        for (int32_t g : groups) {
            ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(g), 0, nullptr)) << g;
            m_Held.push_back(g);
        }
    }
    void TearDown() override
    {
        for (int32_t g : m_Held) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(g), 0, nullptr);
        }
        WidgetScreenFixture::TearDown();
    }
    std::vector<int32_t> m_Held;

    // (part, x, y) of each draw into surface since the journal was cleared, the part read back from the
    // source rectangle among the candidates.
    struct SPlaced {
        int32_t nPart;
        int32_t nX;
        int32_t nY;
        bool operator==(const SPlaced&) const = default;
    };
    static std::vector<SPlaced> Placed(const CQuorSurface* surface, const std::vector<int32_t>& candidates)
    {
        std::vector<SPlaced> placed;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall != EDrawCall::DRAW || call->pTarget != surface) {
                continue;
            }
            for (int32_t part : candidates) {
                if (call->param.rcSource == rcPart(part)) {
                    placed.push_back({part, call->param.rcDestination.x, call->param.rcDestination.y});
                }
            }
        }
        return placed;
    }
    static std::vector<int32_t> Range(int32_t first, int32_t last)
    {
        std::vector<int32_t> parts;
        for (int32_t p = first; p <= last; ++p) {
            parts.push_back(p);
        }
        return parts;
    }
    static std::vector<std::string> Texts(const CQuorSurface* surface)
    {
        std::vector<std::string> texts;
        for (const SDrawCall* call : TextsOn(surface)) {
            texts.push_back(call->szText);
        }
        return texts;
    }
};

// The crop keeps the source's top-left corner and cuts the side that would overflow the reference's
// proportions; a picture of the target's size is kept; zero sizes are left as they are.
TEST(CardSurfacesCrop, FitCropTable)
{
    struct SCase {
        CREGION rcPicture;
        CREGION rcTarget;
        CREGION rcReference;
        CREGION rcOut;
    };
    const SCase cases[] = {
        {{0, 0, 135, 192}, {4, 4, 135, 192}, {0, 0, 98, 136}, {0, 0, 135, 192}},   // the target's size
        {{0, 0, 360, 512}, {0, 0, 90, 125}, {0, 0, 90, 125}, {0, 0, 360, 500}},    // taller: height cut
        {{0, 0, 512, 360}, {0, 0, 100, 100}, {0, 0, 100, 100}, {0, 0, 361, 360}},  // wider: width cut
        {{8, 4, 100, 100}, {0, 0, 50, 50}, {0, 0, 50, 50}, {8, 4, 100, 100}},      // same proportions
        {{0, 0, 0, 192}, {0, 0, 90, 125}, {0, 0, 90, 125}, {0, 0, 0, 192}},        // no picture width
        {{0, 0, 135, 192}, {0, 0, 90, 125}, {0, 0, 0, 125}, {0, 0, 135, 192}},     // no reference width
        {{0, 0, 135, 192}, {0, 0, 90, 125}, {0, 0, 90, 0}, {0, 0, 135, 192}},      // no reference height
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CalcRateClipRegion(c.rcPicture, c.rcTarget, c.rcReference), c.rcOut)
            << c.rcPicture.width << "x" << c.rcPicture.height << " into " << c.rcReference.width << "x"
            << c.rcReference.height;
    }
    const tagRECT rect{0, 0, 360, 512};
    EXPECT_EQ(CalcRateClipRegion(rect, CREGION(0, 0, 90, 125), CREGION(0, 0, 90, 125)), CREGION(0, 0, 360, 500));
}

// Leading zeros left out, inner zeros kept, a shorter number centred by half steps; a value too large
// for its places draws nines and a negative one a zero, never a part past the ten digits.
TEST_F(CardSurfacesTest, DigitPlacementAndSuppression)
{
    StartScreen({109});
    Hold({109});
    CQuorSurface* surface = pSurface(64, 32);
    struct SCase {
        int32_t nValue;
        int32_t nDigits;
        int32_t nCentre;
        std::vector<SPlaced> placed;
    };
    const int32_t z = 2219;
    const SCase cases[] = {
        {7, 3, 1, {{z + 7, 16, 5}}},
        {7, 3, 0, {{z + 7, 22, 5}}},
        {105, 3, 0, {{z + 1, 10, 5}, {z + 0, 16, 5}, {z + 5, 22, 5}}},
        {40, 3, 1, {{z + 4, 13, 5}, {z + 0, 19, 5}}},
        {0, 2, 0, {{z + 0, 16, 5}}},
        {1000, 3, 0, {{z + 9, 10, 5}, {z + 9, 16, 5}, {z + 9, 22, 5}}},
        {-25, 2, 0, {{z + 0, 16, 5}}},
        {2147483647, 10, 0, {{z + 2, 10, 5}, {z + 1, 16, 5}, {z + 4, 22, 5}, {z + 7, 28, 5}, {z + 4, 34, 5},
                             {z + 8, 40, 5}, {z + 3, 46, 5}, {z + 6, 52, 5}, {z + 4, 58, 5}, {z + 7, 64, 5}}},
    };
    for (const SCase& c : cases) {
        ClearDrawCalls();
        DrawNumberSurface(surface, CREGION(10, 5, 12, 12), CNPOINT(6, 0), static_cast<ESurfaceParts>(z), c.nValue,
                          c.nDigits, c.nCentre);
        EXPECT_EQ(Placed(surface, Range(z, z + 10)), c.placed) << c.nValue << " in " << c.nDigits;
    }
    ClearDrawCalls();
    DrawNumberSurface(surface, CREGION(10, 5, 12, 12), CNPOINT(6, 0), static_cast<ESurfaceParts>(z), 5, 0, 0);
    DrawNumberSurface(nullptr, CREGION(10, 5, 12, 12), CNPOINT(6, 0), static_cast<ESurfaceParts>(z), 5, 1, 0);
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    surface->Clear();
}

// The technology markers: digits from the ones leftwards, a negative value as the minus part twice,
// the arms and abilities by their tables and the number beside them.
TEST_F(CardSurfacesTest, TechnologyMarkers)
{
    StartScreen({95});
    Hold({95});
    CQuorSurface* surface = pSurface(128, 32);
    const int32_t w = rcPart(1562).width;
    const std::vector<int32_t> parts = Range(1492, 1572);
    struct SCase {
        const char* pszName;
        void (*draw)(CQuorSurface*);
        std::vector<SPlaced> placed;
    };
    const SCase cases[] = {
        {"120", [](CQuorSurface* s) { DrawTechnoNumberMarker(s, CNPOINT(60, 2), 120); },
         {{1562, 60, 2}, {1564, 60 - w, 2}, {1563, 60 - 2 * w, 2}}},
        {"0", [](CQuorSurface* s) { DrawTechnoNumberMarker(s, CNPOINT(60, 2), 0); }, {{1562, 60, 2}}},
        {"-1", [](CQuorSurface* s) { DrawTechnoNumberMarker(s, CNPOINT(60, 2), -1); },
         {{1572, 60, 2}, {1572, 60 - rcPart(1572).width, 2}}},
        {"arm 2", [](CQuorSurface* s) { DrawTechnoHeikaMarker(s, CNPOINT(3, 4), static_cast<EHeika>(2)); },
         {{1494, 3, 4}}},
        {"arm 3", [](CQuorSurface* s) { DrawTechnoHeikaMarker(s, CNPOINT(3, 4), static_cast<EHeika>(3)); }, {}},
        {"ability 1", [](CQuorSurface* s) { DrawTechnoNouryokuMarker(s, CNPOINT(3, 4), static_cast<EParamPerson>(1), 7); },
         {{1495, 3, 4}, {1569, 51, 4}}},
        {"ability 4", [](CQuorSurface* s) { DrawTechnoNouryokuMarker(s, CNPOINT(3, 4), static_cast<EParamPerson>(4), 7); },
         {}},
        {"cost", [](CQuorSurface* s) { DrawTechnoCostMarker(s, CNPOINT(3, 4), 5); }, {{1499, 3, 4}, {1567, 56, 4}}},
    };
    for (const SCase& c : cases) {
        ClearDrawCalls();
        c.draw(surface);
        EXPECT_EQ(Placed(surface, parts), c.placed) << c.pszName;
    }
    surface->Clear();
}

// The record card's texts: battles and wins (with the result counted), the rank held at 9,999,999,
// and the rate, or none when there were no decided matches or no battle count to divide by.
// While the online frame buffer lives, the record card draws its title (by the brave's title rank)
// and its class frame from it, each image's rectangle into the card's region; without one neither.
TEST_F(CardSurfacesTest, RecordCardPicturesComeFromTheOnlineFrameBuffer)
{
    for (const FILE_INIT& f : ofb::onlineFramebuffer::kFileInits) {
        m_Resources[f.uiFileId] = content_builder::BuildOnlineImageSet(f.uiFirstId, f.uiLastId);
    }
    StartScreen({});
    CQuorSurface* surface = pSurface(224, 312);
    _SNetRecordCardData data;
    data.SetName("Kiri");
    data.Set<SNetRecordCardData::kBrave>(21500);  // title rank 21, class 2
    const auto sources = [surface] {
        std::vector<std::pair<CREGION, CREGION>> drawn;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::DRAW && call->pTarget == surface) {
                drawn.emplace_back(call->param.rcSource, call->param.rcDestination);
            }
        }
        return drawn;
    };
    const auto isPicture = [](const std::pair<CREGION, CREGION>& d) {
        return d.second == CREGION(43, 201, 168, 48) || d.second == CREGION(0, 0, 224, 312);
    };
    ClearDrawCalls();
    CreateRecordCardSurface(surface, &data, &m_Heap, nullptr, 0);
    const auto without = sources();
    EXPECT_EQ(std::count_if(without.begin(), without.end(), isPicture), 0) << "no frame buffer, no pictures";

    const uint32_t before = m_Heap.GetUsedSize();
    COnlineFrameBuffer* buffer = InitOnlineFrameBuffer(&m_Heap);
    ASSERT_NE(buffer, nullptr);
    tagRECT title{};
    tagRECT frame{};
    ASSERT_TRUE(buffer->get_image_srcrect(227 + 21, title));
    ASSERT_TRUE(buffer->get_image_srcrect(215 + 2, frame));
    const auto region = [](const tagRECT& r) { return CREGION(r.left, r.top, r.right - r.left, r.bottom - r.top); };
    ClearDrawCalls();
    CreateRecordCardSurface(surface, &data, &m_Heap, nullptr, 0);
    const auto drawn = sources();
    TermOnlineFrameBuffer();
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::pair{region(title), CREGION(43, 201, 168, 48)}), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::pair{region(frame), CREGION(0, 0, 224, 312)}), drawn.end());
    EXPECT_EQ(GetOnlineFrameBuffer(), nullptr);
    surface->Clear();
}

TEST_F(CardSurfacesTest, RecordCardTexts)
{
    StartScreen({});
    CQuorSurface* surface = pSurface(224, 312);
    struct SCase {
        const char* pszName;
        uint32_t uiBattles;
        uint32_t uiWins;
        uint32_t uiLosses;
        const int32_t* pnResult;
        uint32_t uiRank;
        std::vector<std::string> texts;
    };
    static const int32_t kWon = 1;
    static const int32_t kLost = 0;
    const SCase cases[] = {
        {"ten battles", 10, 4, 3, nullptr, 12, {"Kiri", "10\x90\xed 4\x8f\x9f", "     12\x88\xca", "\x8f\x9f\x97\xa6 40%"}},
        {"none decided", 2, 0, 0, nullptr, 0, {"Kiri", "2\x90\xed 0\x8f\x9f", "      0\x88\xca", "\x8f\x9f\x97\xa6---%"}},
        {"no battle count", 0, 3, 1, nullptr, 5, {"Kiri", "0\x90\xed 3\x8f\x9f", "      5\x88\xca", "\x8f\x9f\x97\xa6---%"}},
        {"a win counted", 3, 1, 2, &kWon, 12345678,
         {"Kiri", "4\x90\xed 2\x8f\x9f", "9999999\x88\xca", "\x8f\x9f\x97\xa6 50%"}},
        {"a loss counted", 0, 0, 0, &kLost, 1, {"Kiri", "1\x90\xed 0\x8f\x9f", "      1\x88\xca", "\x8f\x9f\x97\xa6  0%"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        _SNetRecordCardData data;
        data.SetName("Kiri");
        data.Set<SNetRecordCardData::kPlay>(static_cast<int32_t>(c.uiBattles));
        data.Set<SNetRecordCardData::kWin>(static_cast<int32_t>(c.uiWins));
        data.Set<SNetRecordCardData::kLose>(static_cast<int32_t>(c.uiLosses));
        data.Set<SNetRecordCardData::kRank>(static_cast<int32_t>(c.uiRank));
        int32_t result = c.pnResult != nullptr ? *c.pnResult : 0;
        ClearDrawCalls();
        CreateRecordCardSurface(surface, &data, &m_Heap, c.pnResult != nullptr ? &result : nullptr, 0);
        EXPECT_EQ(Texts(surface), c.texts);
    }
    EXPECT_EQ(nGetRecordCardRate(10, 4, 3), 40);
    EXPECT_EQ(nGetRecordCardRate(0, 4, 3), -1);
    EXPECT_EQ(nGetRecordCardRate(10, 0, 0), -1);
    EXPECT_EQ(ptGetRecordCardSize(), CNPOINT(224, 312));
    // The first record card of the user data for a non-zero selector, the second otherwise: the heads
    // of the player's own user data and of another player's, drawn as they stand.
    EXPECT_EQ(net_record_card::pGetRecordCard(5)->aby, g_GameData.pGetNetUser()->GetData().aby);
    EXPECT_EQ(net_record_card::pGetRecordCard(0)->aby, g_GameData.pGetNetUser2()->GetData().aby);
    const SNetUserData ownBefore = g_GameData.pGetNetUser()->GetData();
    const SNetUserData2 otherBefore = g_GameData.pGetNetUser2()->GetData();
    net_record_card::pGetRecordCard(1)->SetName("Mine");
    net_record_card::pGetRecordCard(1)->Set<SNetRecordCardData::kPlay>(3);
    for (const SRawField field : {SNetRecordCardData::kWin, SNetRecordCardData::kLose, SNetRecordCardData::kRank}) {
        SetRawField(net_record_card::pGetRecordCard(1)->aby, field, 0);
    }
    net_record_card::pGetRecordCard(0)->SetName("Rival");
    ClearDrawCalls();
    CreateRecordCardSurface(surface, 1, &m_Heap, 0);
    EXPECT_EQ(Texts(surface), (std::vector<std::string>{"Mine", "3\x90\xed 0\x8f\x9f", "      0\x88\xca",
                                                        "\x8f\x9f\x97\xa6---%"}));
    ClearDrawCalls();
    CreateRecordCardSurface(surface, 0, &m_Heap, 0);
    EXPECT_EQ(Texts(surface).front(), "Rival");
    g_GameData.pGetNetUser()->GetData() = ownBefore;
    g_GameData.pGetNetUser2()->GetData() = otherBefore;
    surface->Clear();
}

// An absent officer's button: the placeholders the flags and size choose for the normal states (A)
// and the disabled ones (B), each cut to the frame shape; every group loaded is unloaded.
TEST_F(CardSurfacesTest, AbsentOfficerPlaceholders)
{
    // Group 86 of the sample is of white squares: the test's own, id-coded, tells its parts apart.
    WriteOwnGroup(86, std::vector<content_builder::SIdCodedPartSize>(1329 - 1207 + 1, {16, 8}),
                  content_builder::EIdCodedLayout::ROWS);
    StartScreen({53, 95, 282});
    const std::vector<int32_t> candidates = {1207, 1208, 1421, 1422, 1503, 1505, 4905, 4907, 4908};
    std::map<int32_t, std::pair<const CQuorSurface*, CREGION>> places;
    Hold({86, 95, 282});
    for (int32_t part : candidates) {
        CREGION at;
        places[part] = {pGetPartsMgr()->pGetParts(P(part), &at), at};
    }
    struct SCase {
        int32_t nSize;
        int32_t nA;
        int32_t nB;
        int32_t nSangun;
        int32_t nSmall;
        int32_t nPlaceholderA;
        int32_t nPlaceholderB;
        int32_t nPartA;
        int32_t nPartB;
    };
    const SCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 1421, 1422}, {1, 0, 0, 0, 0, 0, 0, 1421, 1422}, {1, 0, 0, 1, 0, 0, 0, 4907, 4908},
        {2, 0, 0, 0, 0, 0, 0, 1505, 1422}, {3, 0, 0, 0, 1, 0, 0, 4905, 1422}, {3, 0, 0, 1, 0, 0, 0, 1505, 4908},
        {0, 0, 0, 0, 0, 1, 0, 1503, 1422}, {0, 0, 0, 0, 0, 1, 1, 1207, 1208},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nSize) + " " + std::to_string(c.nPartA));
        CQuorSurface* states[6];
        for (CQuorSurface*& s : states) {
            s = pSurface(48, 60);
        }
        ClearDrawCalls();
        CreatePersonButtonSurface(-1, static_cast<enDiffSize>(c.nSize), CREGION(0, 0, 48, 60), CREGION(2, 2, 44, 56),
                                  nullptr, CREGION(), static_cast<ESurfaceParts>(-1), CNPOINT(0, 0), states, &m_Heap, 6,
                                  c.nPlaceholderA, c.nPlaceholderB, c.nSangun, c.nSmall);
        std::vector<int32_t> drawn;
        const void* first = nullptr;  // the surface placeholder A went into
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            for (int32_t part : candidates) {
                if (call->eCall == EDrawCall::DRAW && call->param.pSource == places[part].first &&
                    call->param.rcSource == places[part].second &&
                    call->param.rcDestination == CREGION(2, 2, 44, 56)) {
                    drawn.push_back(part);
                    first = first == nullptr ? call->pTarget : first;
                }
            }
        }
        EXPECT_EQ(drawn, (std::vector<int32_t>{c.nPartA, c.nPartB}));
        // The disabled states show the second picture, the others the first.
        int32_t sources[6] = {};
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            for (int32_t s = 0; s < 6; ++s) {
                if (call->eCall == EDrawCall::DRAW && call->pTarget == states[s]) {
                    sources[s] = call->param.pSource == first ? 1 : 2;
                }
            }
        }
        EXPECT_EQ(sources[0], sources[3]);
        EXPECT_EQ(sources[4], sources[5]);
        EXPECT_NE(sources[0], sources[4]);
        EXPECT_EQ(nRefs(53), 0);
        for (int32_t g : {86, 95, 282}) {
            EXPECT_EQ(nRefs(g), 1) << g << ": only the test's own hold stays";
        }
        for (CQuorSurface* s : states) {
            s->Clear();
        }
    }
}

// The card pictures' guards: no picture for officers from 1,500 on, for card kinds from 808 on, for a
// size-2 card drawn by kind, or for a with-numbers card on a surface not 144 x 220; sizes of the four
// cards.
TEST_F(CardSurfacesTest, CardGuardsAndSizes)
{
    StartScreen({});
    EXPECT_EQ(ptGetCardSurfaceSize(CARD_SIZE_SMALL), CNPOINT(98, 136));
    EXPECT_EQ(ptGetCardSurfaceSize(CARD_SIZE_MIDDLE), CNPOINT(144, 200));
    EXPECT_EQ(ptGetCardSurfaceSize(CARD_SIZE_PARAM), CNPOINT(144, 220));
    EXPECT_EQ(ptGetCardSurfaceSize(CARD_SIZE_LARGE), CNPOINT(256, 360));
    EXPECT_EQ(ptGetCardSurfaceSize(static_cast<ECARD_SIZE>(7)), CNPOINT(98, 136));
    // Card 0 is bound, so that only the guards keep these from drawing: an officer past the table, a
    // card past the catalogue, the size 2 the plain card has no picture for, a surface that is not
    // 144 x 220 for the card with its parameters.
    g_GameData.cGetNetCardElement()->Bind();
    CQuorSurface* surface = pSurface(144, 220);
    ClearDrawCalls();
    CreateCardSurface(static_cast<EPerson>(1500), 0, surface, &m_Heap);
    CreateCardSurface(static_cast<ENetCard>(808), 0, CARD_SIZE_LARGE, surface, &m_Heap, 0);
    CreateCardSurface(static_cast<ENetCard>(0), 0, CARD_SIZE_PARAM, surface, &m_Heap, 0);
    CreateCardSurfaceWithParam(static_cast<ENetCard>(808), surface, &m_Heap);
    CQuorSurface* wrong = pSurface(144, 200);
    CreateCardSurfaceWithParam(static_cast<ENetCard>(0), wrong, &m_Heap);
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    // The same card does draw where the guards let it: with its parameters at 144 x 220.
    CreateCardSurfaceWithParam(static_cast<ENetCard>(0), surface, &m_Heap);
    EXPECT_GT(uiGetDrawCallCount(), 0u);
    surface->Clear();
    wrong->Clear();
}

}  // namespace card_surfaces_test
