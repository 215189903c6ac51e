// Reminiscence registration (the kinds' limits, replace and important-only rules, a full table, the
// stored fields), the officer directory with its rewards, and the unification of the land.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <thread>
#include <vector>

#include "realm_fixture.h"
#include "platform/ax/ax_sink.h"
#include "rules/quorfunc_kaisou.h"
#include "shell/game_system.h"
#include "shell/shell_services.h"
#include "sound/sound_manager.h"
#include "sound/sound_at_stream_player.h"
#include "support/test_music.h"
#include "support/test_sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

using realm_test::CRealmTest;

constexpr int32_t kNoCountFlag = 0x4000;

class CKaisouTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        ResetServices();
        g_GameData.cGetKaisouDataElement()->Bind();
        g_GameData.cGetKaisouDataKindElement()->Bind();
        ClearKaisou();
    }
    void TearDown() override {
        ResetServices();
        DiscardSNDMGR();  // the tests after these run without a manager
        CRealmTest::TearDown();
    }
    static void ResetServices() {
        *pGetGame() = CGame();
        pGetMesWin()->ResetRecord();
        ASSERT_NE(pStartTestSoundManager(), nullptr);
        ClearCreatedMessages();
        ClearNarrationJournal();
        ResetShellServices();
    }

    // Every record free (numbered by its slot), every kind with a limit of 10 and no flags.
    static void ClearKaisou() {
        for (uint32_t i = 0; i < 120; ++i) {
            SKaisouDataSaveData* r = g_GameData.cGetKaisouDataElement()->pGetRecord(i);
            *r = SKaisouDataSaveData{};
            r->Set<SKaisouDataSaveData::kNumber>(static_cast<int32_t>(i));
            r->Set<SKaisouDataSaveData::kKind>(-1);
        }
        for (int32_t k = 0; k < 100; ++k) {
            Kind(k, 10);
        }
    }
    static void Kind(int32_t k, int32_t limit, bool replace = false, bool importantOnly = false) {
        SKaisouDataKindSaveData* r = g_GameData.cGetKaisouDataKindElement()->pGetRecord(static_cast<uint32_t>(k));
        r->Set<SKaisouDataKindSaveData::kNumber>(k);
        r->Set<SKaisouDataKindSaveData::kMaxNum>(limit);
        r->Set<SKaisouDataKindSaveData::kReplace>(replace ? 1 : 0);
        r->Set<SKaisouDataKindSaveData::kImportantOnly>(importantOnly ? 1 : 0);
    }
    // Registers an event of the kind at the turn; value tells the records apart.
    static void Regist(int32_t kind, int32_t turn, int32_t important, int32_t value) {
        g_GameData.SetCurrentTurn(turn);
        quorfunc::RegistKaisou(static_cast<EKaisouDataKind>(kind), static_cast<EForce>(-1), static_cast<ECity>(-1),
                               static_cast<EPerson>(-1), important, value, nullptr, nullptr, nullptr);
    }
    static const CKaisouData* pRecord(int32_t i) {
        return g_GameData.cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(i));
    }
    // The values of the kind's records in table order.
    static std::vector<int32_t> Values(int32_t kind) {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < 120; ++i) {
            if (pRecord(i)->eGetKind() == kind) {
                values.push_back(pRecord(i)->nGetValue());
            }
        }
        return values;
    }
    static int32_t Count(int32_t kind) { return quorfunc::GetNumKaisouData(static_cast<EKaisouDataKind>(kind)); }
};

struct SLimitCase {
    const char* pszName;
    bool bReplace;
    // The three records already there (turn, important), values 1, 2, 3.
    int32_t anTurn[3];
    int32_t anImportant[3];
    int32_t nNewImportant;
    std::vector<int32_t> expected;  // values of the kind afterwards (the new record has value 9)
};

TEST_F(CKaisouTest, AtTheLimitTheLeastImportantEarliestRecordGivesWay) {
    const SLimitCase cases[] = {
        {"unimportant replaces the earliest", false, {5, 3, 7}, {0, 0, 0}, 0, {1, 3, 9}},
        {"equal turns: the lowest index goes", false, {4, 4, 4}, {0, 0, 0}, 0, {2, 3, 9}},
        {"unimportant goes before an earlier important", false, {1, 8, 6}, {1, 0, 0}, 1, {1, 2, 9}},
        {"all important keep out the unimportant", false, {5, 3, 7}, {1, 1, 1}, 0, {1, 2, 3}},
        {"all important: important replaces the earliest", false, {5, 3, 7}, {1, 1, 1}, 1, {1, 3, 9}},
        {"replace kind drops unimportant events", true, {5, 3, 7}, {0, 0, 0}, 0, {1, 2, 3}},
        {"replace kind: important replaces an unimportant", true, {1, 2, 7}, {1, 1, 0}, 1, {1, 2, 9}},
        {"replace kind: all important keep out the important", true, {5, 3, 7}, {1, 1, 1}, 1, {1, 2, 3}},
    };
    for (const SLimitCase& c : cases) {
        ClearKaisou();
        Kind(4, 3, c.bReplace);
        for (int32_t i = 0; i < 3; ++i) {
            Regist(4, c.anTurn[i], c.anImportant[i], i + 1);
        }
        ASSERT_EQ(Count(4), 3) << c.pszName;
        Regist(4, 20, c.nNewImportant, 9);
        EXPECT_EQ(Values(4), c.expected) << c.pszName;
    }
}

TEST_F(CKaisouTest, ImportantOnlyKindsNeedTheOpeningRecord) {
    Kind(6, 5, false, true);
    Regist(6, 1, 1, 1);
    EXPECT_EQ(Count(6), 0);
    Regist(0, 1, 0, 1);
    Regist(6, 2, 0, 2);
    EXPECT_EQ(Count(6), 0);
    Regist(6, 3, 1, 3);
    EXPECT_EQ(Values(6), (std::vector<int32_t>{3}));
    // A kind past the table registers nothing.
    Regist(100, 4, 1, 4);
    Regist(-1, 4, 1, 4);
    EXPECT_EQ(Count(100) + Count(-1), 120 - 2);
}

TEST_F(CKaisouTest, AFullTableFreesTheLastSlotForTheNewRecord) {
    Kind(1, 3);
    for (int32_t i = 0; i < 3; ++i) {
        Regist(1, 10 + i, 0, 100 + i);
    }
    // The rest of the table: kinds 2..5, each within its limit.
    for (int32_t k = 2; k <= 5; ++k) {
        Kind(k, 30);
    }
    for (int32_t i = 0; i < 117; ++i) {
        Regist(2 + i % 4, 1, 1, i);
    }
    ASSERT_EQ(Count(-1), 0);
    Regist(1, 50, 0, 200);
    EXPECT_EQ(Values(1), (std::vector<int32_t>{101, 102, 200}));
    EXPECT_EQ(Count(2) + Count(3) + Count(4) + Count(5), 117);
    EXPECT_EQ(pRecord(119)->eGetKind(), 1);
    EXPECT_EQ(pRecord(119)->nGetTurn(), 50);
    for (int32_t i = 0; i < 120; ++i) {
        EXPECT_EQ(pRecord(i)->eGetIndex(), i);
    }
    // A kind below its limit finds no free record in the full table: the event is dropped.
    Regist(2, 60, 1, 999);
    EXPECT_EQ(Count(2), 30);
    EXPECT_EQ(Count(1), 3);
}

TEST_F(CKaisouTest, StoresTheEventsFieldsAndThePlayersCities) {
    AddRealm(0, 0, 2, 10, true);
    AddCity(5, 0);
    AddRealm(1, 1, 7, 20);
    Rebuild();
    ECity cities[40];
    ASSERT_EQ(quorfunc::GatherForceManagingCity(static_cast<EForce>(0), cities), 2);
    EXPECT_EQ(cities[0], 2);
    EXPECT_EQ(cities[1], 5);

    // The slot's old text 1 stays when no text is given.
    SKaisouDataSaveData* slot = g_GameData.cGetKaisouDataElement()->pGetRecord(0);
    std::memcpy(slot->pbyGet<SKaisouDataSaveData::kText>() + 13, "old", 4);
    slot->SetAt<SKaisouDataSaveData::kShihaiCity>(9, 1);
    g_GameData.SetCurrentTurn(33);
    quorfunc::RegistKaisou(static_cast<EKaisouDataKind>(3), static_cast<EForce>(1), static_cast<ECity>(7),
                           static_cast<EPerson>(20), 1, 70000, "abcdefghijklmnop", nullptr, "z");
    const CKaisouData* r = quorfunc::pGetKaisouDataFromKind(static_cast<EKaisouDataKind>(3));
    ASSERT_EQ(r, pRecord(0));
    EXPECT_EQ(r->nGetTurn(), 33);
    EXPECT_EQ(r->eGetForce(), 1);
    EXPECT_EQ(r->eGetCity(), 7);
    EXPECT_EQ(r->eGetPerson(), 20);
    EXPECT_TRUE(r->IsUserKanyo());
    EXPECT_EQ(r->nGetValue(), 70000 & 0xFFFF);
    EXPECT_STREQ(r->strGetText(0), "abcdefghijkl");
    EXPECT_STREQ(r->strGetText(1), "old");
    EXPECT_STREQ(r->strGetText(2), "z");
    for (uint32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(r->IsGetShihaiCities(c), c == 2 || c == 5 ? 1 : 0) << c;
    }

    // Negative values are stored as 0; without a player force the city words stay as they were.
    pcForce(0)->SetPlayers(false);
    g_GameData.cGetKaisouDataElement()->pGetRecord(1)->SetAt<SKaisouDataSaveData::kShihaiCity>(9, 1);
    quorfunc::RegistKaisou(static_cast<EKaisouDataKind>(3), static_cast<EForce>(-1), static_cast<ECity>(-1),
                           static_cast<EPerson>(-1), 0, -5, nullptr, nullptr, nullptr);
    EXPECT_EQ(pRecord(1)->nGetValue(), 0);
    EXPECT_EQ(pRecord(1)->IsGetShihaiCities(9), 1);
    EXPECT_EQ(pRecord(1)->eGetForce(), -1);
    EXPECT_EQ(quorfunc::pGetKaisouDataFromKind(static_cast<EKaisouDataKind>(3)), pRecord(0));
    EXPECT_EQ(quorfunc::pGetKaisouDataFromKind(static_cast<EKaisouDataKind>(8)), nullptr);
}

TEST_F(CKaisouTest, AncientOfficersOfTheDirectory) {
    struct SCase {
        int32_t nPerson;
        bool bMeikan;
    };
    for (const SCase c : {SCase{1149, false}, SCase{1150, true}, SCase{1231, true}, SCase{1232, false},
                          SCase{1259, false}, SCase{1260, true}, SCase{1296, true}, SCase{1297, false},
                          SCase{1299, false}, SCase{10, false}}) {
        EXPECT_EQ(isMeikanInishieBushou(static_cast<EPerson>(c.nPerson)), c.bMeikan) << c.nPerson;
    }
}

// Reads flag n of the big-endian bit field at offset of the system data.
bool SystemBit(uint32_t offset, uint32_t n) {
    const uint8_t* p = pGetGame()->pGetSystemData()->aby + offset + 4 * (n / 32);
    const uint32_t word = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    return ((word >> (n % 32)) & 1u) != 0;
}

TEST_F(CKaisouTest, DirectoryFlagsLandInTheirFields) {
    struct SCase {
        int32_t nPerson;
        uint32_t uiOffset;  // 0: not stored
        uint32_t uiBit;
    };
    const SCase cases[] = {
        {0, 0x4C, 0},      {607, 0x4C, 607},   {608, 0x244, 0},  {799, 0x244, 191}, {800, 0xB0, 0},
        {863, 0xB0, 63},   {864, 0x25C, 0},    {899, 0x25C, 35}, {1150, 0x184, 0},  {1296, 0x184, 146},
        {900, 0, 0},       {1240, 0, 0},       {1297, 0, 0},     {1499, 0, 0},      {-1, 0, 0},
    };
    CGame* game = pGetGame();
    for (const SCase& c : cases) {
        *game = CGame();
        const EPerson p = static_cast<EPerson>(c.nPerson);
        game->SetFlagBushou(p, 0);
        EXPECT_FALSE(game->IsFlagBushou(p)) << c.nPerson;
        game->SetFlagBushou(p, 1);
        EXPECT_EQ(game->IsFlagBushou(p), c.uiOffset != 0) << c.nPerson;
        if (c.uiOffset != 0) {
            EXPECT_TRUE(SystemBit(c.uiOffset, c.uiBit)) << c.nPerson;
        }
        // Nothing else of the system data changed.
        uint32_t set = 0;
        for (uint32_t b = 0; b < CGameSystemData::kBytes; ++b) {
            set += static_cast<uint32_t>(__builtin_popcount(game->pGetSystemData()->aby[b]));
        }
        EXPECT_EQ(set, c.uiOffset != 0 ? 1u : 0u) << c.nPerson;
    }
    *game = CGame();
    for (const int32_t p : {143, 521, 524, 531, 547, 1300, 1349}) {
        EXPECT_TRUE(game->IsFlagBushou(static_cast<EPerson>(p))) << p;
    }
    EXPECT_FALSE(game->IsFlagBushou(static_cast<EPerson>(1350)));

    // Ancient officers: stored for 1150..1231, false for 1232..1259, true for everybody else.
    game->SetFlagInishie(static_cast<EPerson>(1231), 1);
    EXPECT_TRUE(SystemBit(0x158, 81));
    game->SetFlagInishie(static_cast<EPerson>(1240), 1);
    struct SInishie {
        int32_t nPerson;
        bool bFlag;
    };
    for (const SInishie c : {SInishie{1149, true}, SInishie{1150, false}, SInishie{1231, true},
                             SInishie{1240, false}, SInishie{1260, true}, SInishie{100, true}}) {
        EXPECT_EQ(game->IsFlagInishie(static_cast<EPerson>(c.nPerson)), c.bFlag) << c.nPerson;
    }
    game->SetFlagInishie(static_cast<EPerson>(1231), 0);
    EXPECT_FALSE(game->IsFlagInishie(static_cast<EPerson>(1231)));
}

// The player's realm: force 0, district 0 ruled by sovereign 10 in city 0, with the given serving
// officers and a prisoner 30 of the district.
class CMeikanTest : public CKaisouTest {
protected:
    void BuildPlayerRealm(std::initializer_list<int32_t> serving) {
        AddRealm(0, 0, 0, 10, true);
        for (const int32_t p : serving) {
            Officer(p, 0, 0);
        }
        Person(30).Mibun(kMibunHoryo).District(0).Location(1);
        Rebuild();
    }
    static bool Met(int32_t p) { return pGetGame()->IsFlagBushou(static_cast<EPerson>(p)); }
    static bool Inishie(int32_t p) { return pGetGame()->IsFlagInishie(static_cast<EPerson>(p)); }
};

TEST_F(CMeikanTest, MeetingRecordsOnlyTheDirectorysOfficers) {
    BuildPlayerRealm({760, 950, 1160, 1240, 899});
    SetParam(426, 1000);
    SetParam(427, 1000);
    quorfunc::UpdateBushouMeikanFlag(static_cast<EForce>(0));
    struct SCase {
        int32_t nPerson;
        bool bMet;
    };
    for (const SCase c : {SCase{10, true}, SCase{30, true}, SCase{899, true}, SCase{1160, true},
                          SCase{760, false}, SCase{950, false}, SCase{1240, false}, SCase{11, false}}) {
        EXPECT_EQ(Met(c.nPerson), c.bMet) << c.nPerson;
    }
}

TEST_F(CMeikanTest, NothingIsRecordedForAnotherForceOrWithCountingOff) {
    BuildPlayerRealm({});
    AddRealm(1, 1, 1, 20);
    Rebuild();
    quorfunc::UpdateBushouMeikanFlag(static_cast<EForce>(1));
    EXPECT_FALSE(Met(10));
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameFlags>(kNoCountFlag);
    quorfunc::UpdateBushouMeikanFlag(static_cast<EForce>(0));
    EXPECT_FALSE(Met(10));
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameFlags>(0);
    quorfunc::UpdateBushouMeikanFlag(static_cast<EForce>(-1));
    EXPECT_TRUE(Met(10));
}

TEST_F(CMeikanTest, RewardsAreGrantedOnceEachWithTheirMessage) {
    BuildPlayerRealm({11, 12});
    for (int32_t p = 1150; p <= 1158; ++p) {
        Person(p);
    }
    // Met: 10, 11, 12, 30 of 13 counted officers (the nine ancient ones are not met).
    SetParam(426, 3);
    SetParam(427, 4);
    quorfunc::UpdateBushouMeikanFlag(static_cast<EForce>(0));
    for (int32_t p = 1150; p <= 1158; ++p) {
        EXPECT_EQ(Inishie(p), p <= 1155) << p;
    }
    ASSERT_EQ(uiGetCreatedMessageCount(), 2u);
    EXPECT_EQ(pGetCreatedMessage(0)->args.uiGetMessageNumber(), 5037u);
    EXPECT_EQ(pGetCreatedMessage(1)->args.uiGetMessageNumber(), 5038u);
    EXPECT_EQ(pGetCreatedMessage(1)->args.pGetBase(OBJECT_KIND_PERSON, 2),
              pcPerson(1155));
    EXPECT_EQ(uiGetNarrationCount(), 2u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), 2u);
    const SStandInCall* se = g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("sndmgrPlaySE")));
    EXPECT_EQ(se->anArg[0], 23);
    EXPECT_EQ(se->anArg[2], 3);

    // Granted already: nothing again.
    quorfunc::UpdateBushouMeikanFlag(static_cast<EForce>(0));
    EXPECT_EQ(uiGetCreatedMessageCount(), 2u);
}

TEST_F(CMeikanTest, ARewardWhoseOfficersAreMissingIsGrantedSilently) {
    BuildPlayerRealm({});
    SetParam(426, 1);
    SetParam(427, 1000);
    quorfunc::UpdateBushouMeikanFlag(static_cast<EForce>(0));
    EXPECT_TRUE(Inishie(1150));
    EXPECT_FALSE(Inishie(1153));
    // Every counted officer met: the third reward too.
    EXPECT_TRUE(Inishie(1156));
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), 0u);
}

class CTouitsuTest : public CMeikanTest {
protected:
    void SetScenario(int32_t number, int32_t type) {
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(number);
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kType>(type);
    }
};

TEST_F(CTouitsuTest, UnificationRecordsItselfAndEndsTheGame) {
    BuildPlayerRealm({});
    SetParam(426, 1000);
    SetParam(427, 1000);
    Person(11);  // so that not every counted officer is met
    SetScenario(3, 0);
    EXPECT_EQ(DoTouitsuOpe(pcForce(0)), 1);

    CGame* game = pGetGame();
    EXPECT_EQ(game->nGetGameEndState(), CGame::kGameEndClear);
    EXPECT_EQ(game->nGetClearKind(), 0);
    EXPECT_EQ(game->eGetEndingPerson(), 10);
    EXPECT_TRUE(game->IsFlagTouitsu(3));
    EXPECT_TRUE(Met(10));
    const CKaisouData* r = quorfunc::pGetKaisouDataFromKind(static_cast<EKaisouDataKind>(12));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->eGetForce(), 0);
    EXPECT_EQ(r->eGetCity(), 0);
    EXPECT_EQ(r->eGetPerson(), 10);
    EXPECT_TRUE(r->IsUserKanyo());

    const int32_t bgm = g_StandInJournal.nFind("sndmgrChangeBGM");
    ASSERT_GE(bgm, 0);
    const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(bgm));
    EXPECT_EQ(call->anArg[0], 37);
    EXPECT_EQ(call->anArg[1], 0);
    EXPECT_EQ(call->anArg[2], 2000);
    const CMesWin* window = pGetMesWin();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(window->uiGetCloseCount(), 1u);
    ASSERT_NE(window->pGetLastShown(), nullptr);
    EXPECT_EQ(window->pGetLastShown()->ePerson, 10);
    EXPECT_EQ(window->pGetLastShown()->ePosition, BUSTUP_POS_LEFT);
    EXPECT_EQ(pGetCreatedMessage(0)->args.uiGetMessageNumber(), 5081u);
    EXPECT_EQ(pGetCreatedMessage(0)->args.pGetBase(OBJECT_KIND_FORCE, 0), pcForce(0));
    // Silent music: the wait for the new music is cut off after 5,001 frames, then one frame.
    EXPECT_EQ(GetShellServiceJournal().uiRenderSceneCount, 5002u);
}

TEST_F(CTouitsuTest, TheFinalScenarioOnlyEndsTheGame) {
    BuildPlayerRealm({});
    SetScenario(4, 9);
    EXPECT_EQ(DoTouitsuOpe(pcForce(0)), 1);
    EXPECT_EQ(pGetGame()->nGetClearKind(), 1);
    EXPECT_EQ(pGetGame()->eGetEndingPerson(), 10);
    EXPECT_FALSE(pGetGame()->IsFlagTouitsu(4));
    EXPECT_EQ(quorfunc::GetNumKaisouData(static_cast<EKaisouDataKind>(12)), 0);
    EXPECT_FALSE(Met(10));
}

TEST_F(CTouitsuTest, CountingOffKeepsTheRecordsButStillRegisters) {
    BuildPlayerRealm({});
    SetScenario(3, 0);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameFlags>(kNoCountFlag);
    EXPECT_EQ(DoTouitsuOpe(pcForce(0)), 1);
    EXPECT_FALSE(pGetGame()->IsFlagTouitsu(3));
    EXPECT_FALSE(Met(10));
    EXPECT_EQ(quorfunc::GetNumKaisouData(static_cast<EKaisouDataKind>(12)), 1);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndClear);
}

TEST_F(CTouitsuTest, MissingForceOrSovereignDoesNothing) {
    EXPECT_EQ(DoTouitsuOpe(nullptr), 0);
    AddForce(2, 44);  // its sovereign's slot holds nobody
    EXPECT_EQ(DoTouitsuOpe(pcForce(2)), 0);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
    EXPECT_EQ(pGetMesWin()->uiGetOpenCount(), 0u);
}

// The unification's music waits follow the music really playing. The music manager opens the new
// music in the frame in which the old one falls silent, so the old music's fade-out and the
// unification's own (played once) usually sound without a silent frame between them: the first wait
// then lasts until the unification's music has ended, the wait for it to start runs to its cap of
// 5,001 frames and the last wait ends at once. Each frame moves the clock by the audio frame it
// renders, so the fades timed by the clock and the music heard keep in step under any load.
TEST_F(CTouitsuTest, MusicWaitsFollowThePlayingState) {
    BuildPlayerRealm({});
    SetScenario(4, 9);
    CTestMusic music({2, 37});
    CSoundManager* sound = music.pGetSound();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->isBGMInitialised());
    sndmgrChangeBGM(static_cast<eBGM_ID>(2), true, 0);
    // Without a window system or a display the frame pump only calls the frame hook: the hook renders
    // an audio frame and updates the sound as the display's present and the pump's frame would.
    for (int32_t frame = 0; frame < 100000 && !sound->IsBGMPlaying(); ++frame) {
        CTestMusic::Frame();
    }
    // Until the old music really sounds (its stream set read and its stream started).
    for (int32_t frame = 0; frame < 100000 && (sound->GetBgmManager().pGetPlayer()->GetStatus() & 3u) != 1u; ++frame) {
        CTestMusic::Frame();
    }
    ASSERT_EQ(sound->GetBgmManager().pGetPlayer()->GetStatus() & 3u, 1u);
    // The playing state seen in each frame, runs of equal states counted once.
    struct SHook {
        int32_t nFrames = 0;
        std::vector<bool> runs;
    } hook;
    SetRenderSceneHook(
        [](void* context) {
            auto* h = static_cast<SHook*>(context);
            ++h->nFrames;
            CTestMusic::Frame();
            const bool playing = pSNDMGR()->IsBGMPlaying();
            if (h->runs.empty() || h->runs.back() != playing) {
                h->runs.push_back(playing);
            }
        },
        &hook);
    EXPECT_EQ(DoTouitsuOpe(pcForce(0)), 1);
    SetRenderSceneHook(nullptr, nullptr);
    // The old music while it fades, then the unification's music, silence once it has ended. When the
    // old music falls silent between a frame's sound update and its look at the music, that frame
    // sees the gap and the waits end with the music: no wait runs to its cap.
    const std::vector<bool> seamless{true, false};
    const std::vector<bool> gap{true, false, true, false};
    EXPECT_TRUE(hook.runs == seamless || hook.runs == gap);
    // Half a second of music is 168 audio frames, one a frame here.
    EXPECT_GT(hook.nFrames, 168);
    EXPECT_LT(hook.nFrames, hook.runs == gap ? 5001 : 2 * 5001);
    EXPECT_EQ(sound->GetLastBGMID(), 37);
}

}  // namespace
