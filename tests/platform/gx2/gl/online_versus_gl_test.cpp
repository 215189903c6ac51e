// The matched-opponent presentation on the gl backend over id-coded content (and the versus frame over
// the player's): its timeline on the
// stepped clock (the record cards' slide, the cards', information's and emblem's fades, the badge's
// scale, the timed sounds), what each side shows by its streak and title, and the presented frame
// with both record cards and both decks in, compared with its golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content_builder/sample_online_images.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_parts.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/net_record_card.h"
#include "online/core/net_util.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_matching_anime.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gx2_frame_capture.h"
#include "platform/kernel/os_time.h"
#include "support/part_picture.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_parts_fixture.h"

namespace online_versus_gl_test {

using Anime = COnlineMatchingAnime;
using part_picture::CPartPicture;

constexpr int32_t kWidth = 1280;
constexpr int32_t kHeight = 720;
// The catalogue's cards the decks show: kinds 1 to 6 own, 11 to 16 the opponent's.
constexpr int32_t kOwnKind = 1;
constexpr int32_t kRivalKind = 11;

class OnlineVersusGl : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        WriteFontsAndPortraits();
        for (const content_builder::SContentResource& r : content_builder::SampleOnlineImageSetResources(m_eLook)) {
            m_Resources[r.uiId] = r.data;
        }
        StartGlDevice();
        WriteGroups({53, 93, 95, 107, 108, 109, 118, 141, 142, 149, 158});
        StartParts();
        ASSERT_NE(InitQuorFrameBuffer(&m_Heap), nullptr);
        plat::SteppedClockStart(OSMillisecondsToTicks(5000));
        ASSERT_TRUE(g_WindowSystem.bCreate("display", CNPOINT(kWidth, kHeight), nullptr));
        CreateTextAreaSurface(&m_Heap);
        plat::Gx2SetFrameCapture(true);
        ASSERT_NE(InitOnlineFrameBuffer(&m_Heap), nullptr);
        BindCards();
        g_StandInJournal.Clear();

        m_Own.SetName("Kiri");
        m_Own.Set<SNetRecordCardData::kBrave>(static_cast<int32_t>(1990));
        m_Own.Set<SNetRecordCardData::kPlay>(static_cast<int32_t>(12));
        m_Own.Set<SNetRecordCardData::kWin>(static_cast<int32_t>(8));
        m_Own.Set<SNetRecordCardData::kLose>(static_cast<int32_t>(4));
        m_Rival.SetName("Hana");
        m_Rival.Set<SNetRecordCardData::kBrave>(static_cast<int32_t>(2400));
        m_Rival.Set<SNetRecordCardData::kPlay>(static_cast<int32_t>(30));
        m_Rival.Set<SNetRecordCardData::kWin>(static_cast<int32_t>(20));
        m_Rival.Set<SNetRecordCardData::kLose>(static_cast<int32_t>(10));
        m_Param.pAllocator = &m_Heap;
        m_Param.pOwnCard = &m_Own;
        m_Param.pRivalCard = &m_Rival;
        for (int32_t k = 0; k < 6; ++k) {
            m_Param.anOwnCards[k] = kOwnKind + k;
            m_Param.anRivalCards[k] = kRivalKind + k;
        }
        m_Param.nOwnStreak = 3;
        m_Param.nRivalStreak = 1;
        // The own side's win reaches the next title (a rank-up battle); the opponent's neither.
        m_Param.nOwnWinChange = 24;
        m_Param.nOwnLossChange = -16;
        m_Param.nRivalWinChange = 16;
        m_Param.nRivalLossChange = -24;
    }
    void TearDown() override
    {
        g_GameData.cGetNetCardElement()->Initialize();
        TermOnlineFrameBuffer();
        plat::Gx2SetFrameCapture(false);
        DestroyTextAreaSurface();
        g_WindowSystem.Destroy();
        plat::SteppedClockStop();
        TermQuorFrameBuffer();
        g_StandInJournal.Clear();
        WidgetPartsFixture::TearDown();
    }

    // Kinds 1-6 and 11-16: faces 1-12, rarities 0 to 3 in turn.
    static void BindCards()
    {
        CNetCardElement* cards = g_GameData.cGetNetCardElement();
        cards->Initialize();
        for (const int32_t first : {kOwnKind, kRivalKind}) {
            for (int32_t k = first; k < first + 6; ++k) {
                SNetCardSaveData* r = cards->pGetRecord(k);
                r->Set<SNetCardSaveData::kNumber>(k);
                r->Set<SNetCardSaveData::kFaceCG>(first == kOwnKind ? k : k - kRivalKind + 7);
                r->Set<SNetCardSaveData::kRarelity>(k % 4);
                r->Set<SNetCardSaveData::kHeika>(k % 4);
                r->Set<SNetCardSaveData::kSoldier>(1000);
                r->Set<SNetCardSaveData::kTactics>(-1);
            }
        }
    }

    // The presentation opened at the clock's time.
    void Open(Anime& anime)
    {
        anime.Initialize(m_Param);
        anime.Open();
    }
    // Moves the clock on to ms after the opening, updating once per 33 ms step on the way.
    static void RunTo(Anime& anime, int32_t ms)
    {
        while (anime.nGetElapsed() < ms) {
            const int32_t step = std::min(33, ms - anime.nGetElapsed());
            plat::SteppedClockAdvance(OSMillisecondsToTicks(step));
            const int32_t going = anime.bUpdate();
            ASSERT_EQ(going, anime.nGetElapsed() < Anime::kLengthMs ? 1 : 0);
        }
    }
    static plat::SGx2Frame Frame()
    {
        g_WindowSystem.ManagedUpdateOffScreen();
        plat::SGx2Frame frame = {};
        EXPECT_TRUE(plat::bGx2PresentedFrame(1, &frame));
        return picture_golden::Crop(frame, kWidth, kHeight);
    }
    static uint32_t uiSounds(int32_t id)
    {
        uint32_t n = 0;
        for (int32_t at = g_StandInJournal.nFind("sndmgrPlaySE"); at >= 0;
             at = g_StandInJournal.nFind("sndmgrPlaySE", static_cast<uint32_t>(at) + 1)) {
            n += g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0] == id ? 1u : 0u;
        }
        return n;
    }

    _SNetRecordCardData m_Own;
    _SNetRecordCardData m_Rival;
    SOnlineMatchingAnimeParam m_Param;
};

// At a few moments of the timeline: the record cards' offsets from their places and alphas, the first
// and last own card's and the first opponent card's alpha, the information's, the emblem's alpha and
// colour and the after-images' offset.
TEST_F(OnlineVersusGl, TheTimelineFollowsElapsedMilliseconds)
{
    struct SMoment {
        int32_t nMs;
        int32_t nOwnX, nOwnAlpha, nRivalX, nRivalAlpha;
        int32_t nOwnCard0, nOwnCard5, nRivalCard0;
        int32_t nInfo;
        int32_t nVersusAlpha;
        uint32_t dwVersusColour;
        int32_t nAfterX, nAfterAlpha;
    };
    const SMoment moments[] = {
        // frame 6: the own card on its way in, the opponent's still waiting off its place
        {200, -105, 153, 270, 0, 0, 0, 0, 0, 0, 0x00404040u, 0, 0},
        // frame 15: the own card in place, the opponent's halfway
        {500, 0, 255, 132, 127, 0, 0, 0, 0, 0, 0x00404040u, 0, 0},
        // frame 30: the own first card in, the information a third in
        {1000, 0, 255, 0, 255, 255, 0, 0, 84, 0, 0x00404040u, 0, 0},
        // frame 90: the emblem in, brightening; the after-images at their brightest
        {3000, 0, 255, 0, 255, 255, 255, 255, 255, 255, 0xFFE3E3E3u, 0, 160},
        // frame 105: the emblem at full brightness, the after-images halfway out
        {3500, 0, 255, 0, 255, 255, 255, 255, 255, 255, 0xFFFFFFFFu, 50, 79},
    };
    Anime anime;
    Open(anime);
    const CREGION own = Anime::rgGetSpriteRegion(Anime::SPR_OWN_RECORD);
    const CREGION rival = Anime::rgGetSpriteRegion(Anime::SPR_RIVAL_RECORD);
    const CREGION after = Anime::rgGetSpriteRegion(Anime::SPR_VERSUS_RIGHT);
    for (const SMoment& m : moments) {
        SCOPED_TRACE(m.nMs);
        RunTo(anime, m.nMs);
        const auto alpha = [&anime](int32_t sprite) { return int32_t{anime.pcGetSprite(sprite)->byGetAlpha()}; };
        EXPECT_EQ(anime.pcGetSprite(Anime::SPR_OWN_RECORD)->rcGetArea().x - own.x, m.nOwnX);
        EXPECT_EQ(alpha(Anime::SPR_OWN_RECORD), m.nOwnAlpha);
        EXPECT_EQ(anime.pcGetSprite(Anime::SPR_RIVAL_RECORD)->rcGetArea().x - rival.x, m.nRivalX);
        EXPECT_EQ(alpha(Anime::SPR_RIVAL_RECORD), m.nRivalAlpha);
        EXPECT_EQ(alpha(Anime::SPR_OWN_CARD_0), m.nOwnCard0);
        EXPECT_EQ(alpha(Anime::SPR_OWN_CARD_0 + 5), m.nOwnCard5);
        EXPECT_EQ(alpha(Anime::SPR_RIVAL_CARD_0), m.nRivalCard0);
        EXPECT_EQ(alpha(Anime::SPR_BRAVE_PANEL), m.nInfo);
        EXPECT_EQ(int32_t{anime.pcGetFontSprite(Anime::FONT_OWN_BRAVE)->byGetAlpha()}, m.nInfo);
        EXPECT_EQ(alpha(Anime::SPR_VERSUS), m.nVersusAlpha);
        if (m.nVersusAlpha != 0) {
            EXPECT_EQ(anime.pcGetSprite(Anime::SPR_VERSUS)->dwGetColour(), m.dwVersusColour);
        }
        EXPECT_EQ(anime.pcGetSprite(Anime::SPR_VERSUS_RIGHT)->rcGetArea().x - after.x, m.nAfterX);
        EXPECT_EQ(anime.pcGetSprite(Anime::SPR_VERSUS_LEFT)->rcGetArea().x - after.x, -m.nAfterX);
        EXPECT_EQ(alpha(Anime::SPR_VERSUS_RIGHT), m.nAfterAlpha);
    }

    // Frame 168: the own badge shrinking from 150% towards its region, centred on it.
    RunTo(anime, 5600);
    const CREGION badge = Anime::rgGetSpriteRegion(Anime::SPR_OWN_BADGE);
    const CREGION scaled = anime.pcGetSprite(Anime::SPR_OWN_BADGE)->rcGetArea();
    EXPECT_EQ(scaled.width, badge.width * 128 / 100);
    EXPECT_EQ(scaled.x, badge.x + (badge.width - scaled.width) / 2);
    EXPECT_EQ(int32_t{anime.pcGetSprite(Anime::SPR_OWN_BADGE)->byGetAlpha()}, 42 * 255 / 100);

    // Each timed sound once (the slide's twice), the last update past the end answering 0.
    RunTo(anime, Anime::kLengthMs);
    EXPECT_EQ(uiSounds(10), 2u);
    EXPECT_EQ(uiSounds(11), 1u);
    EXPECT_EQ(uiSounds(13), 1u);
    EXPECT_EQ(anime.bUpdate(), 0);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrChangeBGM"), 1u);
    anime.Close();
}

// A slow frame skips ahead on the timeline without losing or repeating a timed sound.
TEST_F(OnlineVersusGl, ASlowFrameKeepsEachTimedSound)
{
    Anime anime;
    Open(anime);
    // At 2,200 ms (past both slides and the emblem) and 5,520 ms (past the badge).
    for (const int32_t step : {2200, 3320}) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(step));
        ASSERT_EQ(anime.bUpdate(), 1);
    }
    EXPECT_EQ(uiSounds(10), 2u) << "one update passed both slides";
    EXPECT_EQ(uiSounds(11), 1u);
    EXPECT_EQ(uiSounds(13), 1u);
    anime.Close();
}

// L3 released flips the toggle and plays the toggle sound, each time; the presentation goes on.
TEST_F(OnlineVersusGl, LThreeTogglesWithItsSound)
{
    Anime anime;
    Open(anime);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &anime);
    EXPECT_EQ(anime.on_l3_up(nullptr), 0);
    EXPECT_TRUE(anime.isL3Toggled());
    EXPECT_EQ(anime.on_l3_up(nullptr), 0);
    EXPECT_FALSE(anime.isL3Toggled());
    EXPECT_EQ(uiSounds(2), 2u);
    plat::SteppedClockAdvance(OSMillisecondsToTicks(100));
    EXPECT_EQ(anime.bUpdate(), 1);
    anime.Close();
}

// What a side shows by its streak and by what the battle can do to its title.
TEST_F(OnlineVersusGl, StreakAndBadgeShowBySide)
{
    struct SCase {
        const char* pszName;
        int32_t nStreak;
        int32_t nBrave, nWin, nLoss;
        bool bStreakShown;
        bool bBadgeShown;
        bool bSound;
    };
    const SCase cases[] = {
        {"a streak of 1, no title in reach", 1, 1500, 20, -20, false, false, false},
        {"a streak of 2, a win reaches the next title", 2, 1990, 20, -20, true, true, true},
        {"a loss falls below the title", 5, 2005, 20, -20, true, true, true},
        {"a win up and a loss down", 0, 1000, 1000, -10, false, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        m_Own.Set<SNetRecordCardData::kBrave>(c.nBrave);
        m_Param.nOwnStreak = c.nStreak;
        m_Param.nOwnWinChange = c.nWin;
        m_Param.nOwnLossChange = c.nLoss;
        // The opponent without a title in reach.
        m_Rival.Set<SNetRecordCardData::kBrave>(static_cast<int32_t>(2500));
        m_Param.nRivalStreak = 0;
        Anime anime;
        Open(anime);
        EXPECT_EQ(anime.pcGetSprite(Anime::SPR_OWN_STREAK)->isVisible(), c.bStreakShown);
        EXPECT_EQ(anime.pcGetFontSprite(Anime::FONT_OWN_STREAK)->isVisible(), c.bStreakShown);
        EXPECT_EQ(anime.pcGetSprite(Anime::SPR_OWN_BADGE)->isVisible(), c.bBadgeShown);
        EXPECT_FALSE(anime.pcGetSprite(Anime::SPR_RIVAL_BADGE)->isVisible());
        EXPECT_FALSE(anime.pcGetSprite(Anime::SPR_RIVAL_STREAK)->isVisible());
        plat::SteppedClockAdvance(OSMillisecondsToTicks(5600));
        ASSERT_EQ(anime.bUpdate(), 1);
        EXPECT_EQ(uiSounds(13), c.bSound ? 1u : 0u);
        anime.Close();
    }
}

TEST_F(OnlineVersusGl, RankBattlesAndChangesAsShown)
{
    // A win up and a loss down count as both; the badge then shows the rank-up battle.
    EXPECT_TRUE(Anime::hasRankUpBattle(1000, 1000, -10));
    EXPECT_TRUE(Anime::hasRankDownBattle(1000, 1000, -10));
    EXPECT_FALSE(Anime::hasRankUpBattle(2005, 20, -20));
    EXPECT_TRUE(Anime::hasRankDownBattle(2005, 20, -20));
    struct SChange {
        int32_t nChange;
        const char* pszShown;
    };
    const SChange changes[] = {{0, "\x81\x7D" "0"}, {12, "+12"}, {-7, "-7"}, {20000, "+9999"}, {-20000, "-9999"}};
    for (const SChange& c : changes) {
        char text[16];
        Anime::FormatChange(c.nChange, text, sizeof(text));
        EXPECT_STREQ(text, c.pszShown) << c.nChange;
    }
}

// The layout by display: the large one from 1,280 x 720 on, each centred on a larger display.
TEST_F(OnlineVersusGl, TheLayoutIsCentredOnTheDisplay)
{
    struct SDisplay {
        CNPOINT size;
        bool bLarge;
        CREGION versus;
        CREGION ownBrave;
    };
    const SDisplay displays[] = {
        {CNPOINT(1024, 576), false, CREGION(384, 164, 256, 248), CREGION(376, 467, 72, 24)},
        {CNPOINT(1100, 620), false, CREGION(422, 186, 256, 248), CREGION(414, 489, 72, 24)},
        {CNPOINT(1280, 719), false, CREGION(512, 235, 256, 248), CREGION(504, 538, 72, 24)},
        {CNPOINT(1280, 720), true, CREGION(512, 236, 256, 248), CREGION(504, 539, 72, 24)},
        {CNPOINT(1920, 1080), true, CREGION(832, 416, 256, 248), CREGION(824, 719, 72, 24)},
    };
    for (const SDisplay& d : displays) {
        SCOPED_TRACE(std::to_string(d.size.x) + " x " + std::to_string(d.size.y));
        DestroyTextAreaSurface();
        g_WindowSystem.Destroy();
        ASSERT_TRUE(g_WindowSystem.bCreate("display", d.size, nullptr));
        CreateTextAreaSurface(&m_Heap);
        EXPECT_EQ(Anime::isLargeLayout(), d.bLarge);
        const CREGION versus = Anime::rgGetSpriteRegion(Anime::SPR_VERSUS);
        const CREGION brave = Anime::rgGetFontRegion(Anime::FONT_OWN_BRAVE);
        EXPECT_EQ(CNPOINT(versus.x, versus.y), CNPOINT(d.versus.x, d.versus.y));
        EXPECT_EQ(CNPOINT(versus.width, versus.height), CNPOINT(d.versus.width, d.versus.height));
        EXPECT_EQ(CNPOINT(brave.x, brave.y), CNPOINT(d.ownBrave.x, d.ownBrave.y));
    }
}

// The own side left, the opponent's right: at frame 66 both record cards and both decks are in and
// the emblem is only beginning to show (the golden); at 7 s the emblem and the own rank-up badge are
// in front of them.
TEST_F(OnlineVersusGl, TheVersusFrame)
{
    Anime anime;
    Open(anime);
    RunTo(anime, 2200);
    const plat::SGx2Frame frame = Frame();
    const CPartPicture cards = CPartPicture::FromFrame(frame, CREGION(0, 0, kWidth, kHeight));
    // The record cards' frames by their players' classes around their middles.
    const CREGION own = Anime::rgGetSpriteRegion(Anime::SPR_OWN_RECORD);
    const CREGION rival = Anime::rgGetSpriteRegion(Anime::SPR_RIVAL_RECORD);
    EXPECT_TRUE(cards.bShows(own.x + 4, own.y + own.height / 2,
                             content_builder::kOnlineImageCodeBase + 215 + net_util::GetKyuu(1990)));
    EXPECT_TRUE(cards.bShows(rival.x + rival.width - 5, rival.y + rival.height / 2,
                             content_builder::kOnlineImageCodeBase + 215 + net_util::GetKyuu(2400)));
    EXPECT_TRUE(picture_golden::MatchesGolden("online_versus", frame));

    RunTo(anime, 7000);
    const CPartPicture front = CPartPicture::FromFrame(Frame(), CREGION(0, 0, kWidth, kHeight));
    const CREGION emblem = Anime::rgGetSpriteRegion(Anime::SPR_VERSUS);
    EXPECT_TRUE(front.bShows(emblem.x + emblem.width / 2, emblem.y + 10, Anime::kVersusPart));
    const CREGION badge = Anime::rgGetSpriteRegion(Anime::SPR_OWN_BADGE);
    EXPECT_TRUE(front.bShows(badge.x + badge.width / 2, badge.y + badge.height / 2, Anime::kRankUpPart));
    EXPECT_FALSE(front.bShows(badge.x + badge.width / 2 + 296, badge.y + badge.height / 2, Anime::kRankUpPart))
        << "the opponent has no rank battle";
    anime.Close();
}

// The player's pictures: both record cards on their grounds, crests, name and figure plates, titles
// and class frames at their sizes, beside the decks; then the emblem and the rank-up badge lettered.
class OnlineVersusPlayerGl : public OnlineVersusGl {
protected:
    OnlineVersusPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
    void TearDown() override
    {
        g_GameData.cGetNetPartsElement()->LoadFromMemory(nullptr, 0);
        OnlineVersusGl::TearDown();
    }
};

TEST_F(OnlineVersusPlayerGl, TheVersusFrameOverThePlayersPictures)
{
    // The parts each card wears, {part, layer (1 plate, 2 base, 3 decoration), picture}: the own card
    // the fresh record's, the opponent's others, his decoration from the second set of decorations.
    constexpr std::array<std::array<int32_t, 3>, 6> kWorn = {
        {{3, 1, 2}, {12, 2, 5}, {164, 3, 4}, {4, 1, 6}, {13, 2, 19}, {165, 3, 70}}};
    std::vector<SNetPartsSaveData> records(287);
    for (const auto& [part, layer, picture] : kWorn) {
        records[static_cast<size_t>(part)].Set<SNetPartsSaveData::kNumber>(part);
        records[static_cast<size_t>(part)].Set<SNetPartsSaveData::kLayer>(layer);
        records[static_cast<size_t>(part)].Set<SNetPartsSaveData::kCG>(picture);
    }
    g_GameData.cGetNetPartsElement()->Initialize();
    g_GameData.cGetNetPartsElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()));
    m_Rival.Set<SNetRecordCardData::kPlate>(kWorn[3][0]);
    m_Rival.Set<SNetRecordCardData::kBase>(kWorn[4][0]);
    m_Rival.Set<SNetRecordCardData::kDecoration>(kWorn[5][0]);
    Anime anime;
    Open(anime);
    RunTo(anime, 2200);
    EXPECT_TRUE(picture_golden::MatchesGolden("online_versus_player", Frame()));
    // At 7 s the emblem lettered "VS" in front, the own rank-up badge over his record card.
    RunTo(anime, 7000);
    EXPECT_TRUE(picture_golden::MatchesGolden("online_versus_emblem_player", Frame()));
    anime.Close();
}

}  // namespace online_versus_gl_test
