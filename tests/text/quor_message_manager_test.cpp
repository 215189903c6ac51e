// The game's message manager over compiled message source and a small realm: the resolvers of every
// object kind with their colours, numbers and texts from the copied-in arguments, the game's tests,
// kinship and rank, the cut of coloured column texts, the depth limit, the seven files and the event
// message, and what a missing or malformed file gives.
#include "text/quor_message_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/technology.h"
#include "message_compiler/msg_compiler.h"
#include "rules/realm_fixture.h"
#include "text/msg_bytecode.h"
#include "text/msg_font_color.h"
#include "text/msg_kinship.h"
#include "text/msg_test_manager.h"
#include "text/msg_unbound_handles.h"

namespace quor_message_manager_test {

using realm_test::kNone;

// Columns the game data does not answer, filled here so that every kind shows a text: column 0 of
// each such kind answers "K<kind>" and the value 100 + kind; the item's column 0 answers s_strItemName.
std::string s_strItemName = "item";

// A column function gets no kind as an argument, so the kind is a template parameter and each kind
// registers an instance of its own. A null text asks for the value alone.
template <EMsgObjectKind K>
int32_t nKindColumn(const CObject* /*object*/, char* text)
{
    if (text != nullptr) {
        std::snprintf(text, kMsgParamTextSize, "K%d", static_cast<int>(K));
    }
    return 100 + static_cast<int32_t>(K);
}

// The name is read at the time of the call, so a test can change s_strItemName between messages
// without registering the column again. The value is 0, unlike the 100 + kind of the other test
// columns.
int32_t nItemName(const CObject* /*object*/, char* text)
{
    if (text != nullptr) {
        std::snprintf(text, kMsgParamTextSize, "%s", s_strItemName.c_str());
    }
    return 0;
}

// Officers, forces and cities are left out, as the game data answers their columns itself.
void RegisterTestColumns()
{
    bRegisterMsgColumn(MSG_OBJ_DISTRICT, 0, nKindColumn<MSG_OBJ_DISTRICT>);
    bRegisterMsgColumn(MSG_OBJ_GUNZEI, 0, nKindColumn<MSG_OBJ_GUNZEI>);
    bRegisterMsgColumn(MSG_OBJ_BUTAI, 0, nKindColumn<MSG_OBJ_BUTAI>);
    bRegisterMsgColumn(MSG_OBJ_HISAKU, 0, nKindColumn<MSG_OBJ_HISAKU>);
    bRegisterMsgColumn(MSG_OBJ_TECHNOLOGY, 0, nKindColumn<MSG_OBJ_TECHNOLOGY>);
    bRegisterMsgColumn(MSG_OBJ_ITEM, 0, nItemName);
    bRegisterMsgColumn(MSG_OBJ_FOREIGNER_FORCE, 0, nKindColumn<MSG_OBJ_FOREIGNER_FORCE>);
    bRegisterMsgColumn(MSG_OBJ_FOREIGNER_DISTRICT, 0, nKindColumn<MSG_OBJ_FOREIGNER_DISTRICT>);
    bRegisterMsgColumn(MSG_OBJ_FOREIGNER_GUNZEI, 0, nKindColumn<MSG_OBJ_FOREIGNER_GUNZEI>);
    bRegisterMsgColumn(MSG_OBJ_CITY_TECH, 0, nKindColumn<MSG_OBJ_CITY_TECH>);
}

using msg_test::SUnboundHandles;

// A font colour code around text.
std::string Coloured(int colour, const std::string& text)
{
    // The text closes with the reset code, so a one-digit colour adds eight bytes and a two-digit
    // colour nine; the cut lengths tested below depend on this.
    return "\x1b[" + std::to_string(colour) + "x" + text + "\x1b[0x";
}

// CMemoryFileAccess finds an image by its exact path, so this must spell the path the manager
// opens; any difference makes the file count as missing.
std::string FileName(uint32_t k) { return "Ux/Msg/VQXMSG0" + std::to_string(k) + ".vqx"; }

// Each test changes the realm first, then calls Load or Start, then makes messages. The heap and
// the file access are declared before the manager because it works on both and must be destroyed
// before them.
class QuorMsgMgrTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        // The base sets up the game data that the calls below write into, so it has to run first.
        CRealmTest::SetUp();
        RegisterTestColumns();
        s_strItemName = "item";
        // Force 0 of sovereign 10 in district 0, city 0 (governor 11); force 1 of sovereign 20.
        AddRealm(0, 0, 0, 10).Name("Liu", "Bei").Ruby("liubei").Rank(0).Born(161);
        AddRealm(1, 1, 1, 20).Name("Cao", "Cao").Born(155);
        // Ages count the year of birth as one: an officer born in 181 is 200 - 181 + 1 = 20.
        SetYear(200);
        Officer(11, 0, 0).Name("Guan", "Yu").Rank(5).Born(160);
        Officer(12, 0, 0).Name("Zhang", "Fei").Rank(9).Born(165);
        pcCity(0)->SetTaishu(static_cast<EPerson>(11));
        // Seven bytes are the six letters and the terminator, written straight into the city's
        // saved name.
        std::memcpy(g_GameData.cGetCityElement()->pGetRecord(0)->pbyGet<SCitySaveData::kName>(), "Xuzhou", 7);
    }
    void TearDown() override
    {
        // The manager goes before the realm, since its arguments may still point at officers of
        // the realm.
        m_pManager.reset();
        CRealmTest::TearDown();
    }

    // Compiles source; sections listed in leave out are not offered as files.
    void Load(std::string_view source, std::initializer_list<uint32_t> leaveOut = {})
    {
        const msgc::SCompileResult result = msgc::Compile(source);
        // A fatal assertion leaves only this function, so callers wrap Load in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(result.bOk) << result.strError;
        for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
            // A section left out gets no entry in the file map, so opening its path fails as for a
            // file that does not exist.
            if (std::find(leaveOut.begin(), leaveOut.end(), k) == leaveOut.end()) {
                m_Access.files[FileName(k)] = result.aSection[k];
            }
        }
        // The manager reads its files while it starts, so the images must be in place by now.
        Start();
    }
    // Replaces any manager from an earlier call, which lets a test swap the files and start again
    // within one run.
    void Start()
    {
        m_pManager = std::make_unique<CQuorMessageManager>(&m_Access);
        ASSERT_TRUE(m_pManager->bInitialize(m_Heap.pGet()));
    }
    // Copies the text out of the manager's ring buffer, so a later message that reuses the buffer
    // cannot change a result already taken.
    std::string Make(const CMsgArgs& args) { return m_pManager->strCreateMessage(args); }

    msg_test::CTestHeap m_Heap;
    msg_test::CMemoryFileAccess m_Access;
    std::unique_ptr<CQuorMessageManager> m_pManager;
};

TEST_F(QuorMsgMgrTest, ObjectColumnsOfEveryKindInTheirColours)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: {officer1.name}|{officer1.rubi}|{officer1.seiname}|{officer1.age}\n"
                                 "message 2: {officer1.father}|{officer1.force}|{officer1.city}\n"
                                 "message 3: {force0.name}|{force0.sovereign}\n"
                                 "message 4: {city0.name}|{city0.mayor}|{city0.force}\n"
                                 "message 5: {district2.#0}|{army2.#0}|{unit2.#0}|{plan2.#0}|{tech2.#0}\n"
                                 "message 6: {item2.#0}|{fforce2.#0}|{fdistrict2.#0}|{farmy2.#0}|"
                                 "{citytech2.#0}\n"
                                 "message 7: {officer3.name}|{officer1.sovereign_name}\n"));
    Person(13).Name("Liu", "Shan").Ruby("liushan").Father(10).Serve(0, 0).Born(181);
    // The expected name is asked of the force itself. A force's name appears without colour codes,
    // while officer and city names carry theirs.
    const std::string forceName = pcForce(0)->strGetName();
    CMsgArgs person(1);
    person.SetSp(1, pcPerson(13));
    EXPECT_EQ(Make(person), Coloured(1, "LiuShan") + "|liushan|" + Coloured(1, "Liu") + "|20");
    EXPECT_EQ(m_pManager->GetArgs().GetPerson(1), nullptr);  // cleared after the message
    // The manager clears its own copy of the arguments and not the caller's, so the same officer
    // serves a second message under another number.
    person.SetMsgID(2);
    // The father column gives a plain name, although the officer's own name is coloured.
    EXPECT_EQ(Make(person), "LiuBei|" + forceName + "|" + Coloured(6, "Xuzhou"));
    CMsgArgs force(3);
    force.SetForce(0, pcForce(0));
    EXPECT_EQ(Make(force), forceName + "|" + Coloured(1, "LiuBei"));
    CMsgArgs city(4);
    city.SetCity(0, pcCity(0));
    EXPECT_EQ(Make(city), Coloured(6, "Xuzhou") + "|" + Coloured(1, "GuanYu") + "|" + forceName);

    // The arguments keep pointers to these handles, so h must live until the last message made
    // from them.
    const SUnboundHandles h;
    CMsgArgs others(5);
    others.SetDistrict(2, &h.district);
    others.SetGunzei(2, &h.gunzei);
    others.SetButai(2, &h.butai);
    others.SetHisaku(2, &h.hisaku);
    others.SetTechnology(2, &h.technology);
    others.SetItem(2, &h.item);
    others.SetForeignerForce(2, &h.foreignForce);
    others.SetForeignerDistrict(2, &h.foreignDistrict);
    others.SetForeignerGunzei(2, &h.foreignGunzei);
    others.SetCityTech(2, &h.cityTech);
    CMsgArgs copy = others;
    // The digits after K are the values of EMsgObjectKind, here 2 for the district up to 7 for the
    // technology. The district is the one kind in this message without a colour.
    EXPECT_EQ(Make(others), "K2|" + Coloured(2, "K4") + "|" + Coloured(3, "K5") + "|" + Coloured(17, "K6") + "|" +
                                Coloured(18, "K7"));
    copy.SetMsgID(6);
    EXPECT_EQ(Make(copy), Coloured(12, "item") + "|" + Coloured(36, "K9") + "|" + Coloured(37, "K10") + "|" +
                              Coloured(38, "K11") + "|" + Coloured(39, "K12"));
    // An empty slot gives 0 and its column byte stays text; the sovereign-name column reads the
    // officer catalogue.
    CMsgArgs empty(7);
    empty.SetSp(1, pcPerson(13));
    // The 2 after the 0 is the name column's own byte, 0x32. With no officer in slot 3 the
    // resolver does not read it, and the interpreter then takes it for a letter.
    EXPECT_EQ(Make(empty), "02|LiuBei");
}

TEST_F(QuorMsgMgrTest, NumbersTextsAndArgumentsOfEachCall)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 1\nmessage 5001: [{num0}] [{text3}] [{num8}] [{text8}]\n"));
    CMsgArgs args(5001);
    // Numbers are printed unsigned, so -5 appears as 4294967296 - 5 = 4294967291.
    args.SetNum(0, -5);
    args.SetStr(3, "given");
    args.SetNum(8, 1234);
    // A text argument is cut to 63 bytes when it is set or copied in, so 63 of the 100 letters
    // appear.
    args.SetStr(8, std::string(100, 'x').c_str());
    EXPECT_EQ(Make(args), "[4294967291] [given] [1234] [" + std::string(63, 'x') + "]");
    // Each call brings all its arguments: nothing stays from the one before (an empty text shows as 0).
    EXPECT_EQ(Make(CMsgArgs(5001)), "[0] [0] [0] [0]");
    // No message number, or a manager not started: the empty text, and the ring is not used.
    const char* before = m_pManager->strCreateMessage(CMsgArgs(5001));
    EXPECT_STREQ(m_pManager->strCreateMessage(CMsgArgs()), "");
    // One buffer further means that the refused call took none. This needs before not to be the
    // ring's last buffer, where the next one wraps to the start; keep that in mind when adding
    // messages above.
    EXPECT_EQ(m_pManager->strCreateMessage(CMsgArgs(5001)), before + CDavrMessageManager::kRingBufferSize);
    CQuorMessageManager idle(&m_Access);
    EXPECT_STREQ(idle.strCreateMessage(args), "");
}

TEST_F(QuorMsgMgrTest, SetDataEventFillsTheManagersOwnArguments)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 2\nmessage 10001: {officer0.name} {text1} {num2}\n"));
    // SetDataEvent picks the kind of argument by the type passed, and strDoMessage then reads
    // these slots directly, without a CMsgArgs.
    m_pManager->SetDataEvent(0, pcPerson(11));
    m_pManager->SetDataEvent(1, "said");
    m_pManager->SetDataEvent(2, 42);
    m_pManager->SetDataEvent(9, 7);  // no such slot
    // The cast selects the object overload, as a bare nullptr would suit the text overload equally
    // well.
    m_pManager->SetDataEvent(0, static_cast<const CObject*>(nullptr));  // ignored: slot 0 keeps its officer
    EXPECT_EQ(std::string(m_pManager->strDoMessage(10001)), Coloured(1, "GuanYu") + " said 42");
    // The arguments were cleared after the message: no officer (0 and the column byte), no text and
    // no number (each 0).
    EXPECT_EQ(std::string(m_pManager->strDoMessage(10001)), "02 0 0");
}

TEST_F(QuorMsgMgrTest, TestsOfTheGame)
{
    // Family of force 0: 10 father of 11 and 12 (brothers, 11 the elder); 13 son of 11; 14 wife of 10;
    // 15 son of 13; 16 son of 12.
    Person(11).Father(10);
    Person(12).Father(10).Born(163);
    Officer(13, 0, 0).Father(11).Born(180);
    // A marriage is entered in both records, here and in the next line, so the tests find it from
    // either side.
    Officer(14, 0, 0).Female().Mate(0, 10);
    Person(10).Mate(0, 14);
    Officer(15, 0, 0).Father(13).Born(199);
    Officer(16, 0, 0).Father(12).Born(185);
    Officer(950, 0, 0);
    pcForce(0)->SetFriendship(1, 65);
    // Messages 5, 6 and 9 print two tests side by side, so "01" means that the first fails and the
    // second holds. In message 5 the first digit is for an older uncle and the second for a
    // younger one; in message 6 they are for higher and lower rank.
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: {check6(officer0, officer1)}\n"
                                 "message 2: {check7(officer0, officer1)}\n"
                                 "message 3: {check8(officer0, officer1)}\n"
                                 "message 4: {check11(officer0, officer1)}\n"
                                 "message 5: {check12(officer0, officer1)}{check13(officer0, officer1)}\n"
                                 "message 6: {check18(officer0, officer1)}{check19(officer0, officer1)}\n"
                                 "message 7: {check20(officer0, officer1)}\n"
                                 "message 8: {check22(officer0, officer1)}\n"
                                 "message 9: {check32(officer0)}{check40(officer0)}\n"
                                 "message 10: {check21(force0, force1)}\n"
                                 "message 11: {check41(force0)}{check43(city0)}{check48(item0)}{check49(0 - 1)}\n"
                                 "message 12: {check4}|{check5}|{check27}|{check55}|{check49(3)}\n"));
    struct SCase {
        uint32_t uiMessage;
        // Officer numbers for slots 0 and 1. kNone leaves the slot empty, which the tests must
        // answer with 0.
        int32_t a, b;
        const char* pszExpected;
        const char* pszWhat;
    };
    // Rank runs downwards: 5 stands above 9 and the sovereign's 0 above both. Officers of
    // different forces are not ranked, so both digits are 0. The sovereign in the rows of message
    // 8 is officer 10, whom officer 11 serves.
    const SCase cases[] = {
        {1, 10, 11, "1", "father and son"},
        {1, 11, 10, "1", "son and father"},
        {1, 11, 12, "0", "brothers are not parent and child"},
        {1, 10, kNone, "0", "no second officer"},
        {2, 10, 14, "1", "spouses"},
        {3, 11, 12, "1", "brothers"},
        {4, 10, 13, "1", "grandfather"},
        {4, 13, 10, "0", "not the other way"},
        {5, 12, 13, "01", "a younger uncle (12 is younger than 13's father 11)"},
        {5, 11, 16, "10", "an older uncle"},
        {5, 11, 15, "00", "a grandfather is no uncle"},
        {6, 10, 12, "10", "the sovereign ranks above all"},
        {6, 11, 12, "10", "rank 5 above rank 9"},
        {6, 12, 11, "01", "rank 9 below rank 5"},
        {6, 11, 20, "00", "other force: no rank order"},
        {7, 11, 12, "1", "the same force"},
        {7, 11, 20, "0", "other forces"},
        {8, 11, 14, "1", "the sovereign's wife"},
        {8, 11, 13, "1", "the sovereign's grandson"},
        {8, 11, 20, "0", "a stranger"},
        {9, 950, kNone, "11", "officer 950"},
        {9, 11, kNone, "01", "officer 11"},
        {9, kNone, kNone, "00", "no officer"},
    };
    for (const SCase& c : cases) {
        CMsgArgs args(c.uiMessage);
        if (c.a != kNone) {
            args.SetSp(0, pcPerson(c.a));
        }
        if (c.b != kNone) {
            args.SetSp(1, pcPerson(c.b));
        }
        EXPECT_EQ(Make(args), c.pszExpected) << c.pszWhat;
    }
    CMsgArgs forces(10);
    forces.SetForce(0, pcForce(0));
    forces.SetForce(1, pcForce(1));
    // This test answers the friendship value itself, not just 0 or 1.
    EXPECT_EQ(Make(forces), "65");
    CMsgArgs presence(11);
    presence.SetForce(0, pcForce(0));
    EXPECT_EQ(Make(presence), "1000");  // a force, no city, no item, -1 is negative
    // The month getter counts from 0 and the message from 1. check49 gives 1 for 3, as it does for
    // values that are not negative.
    EXPECT_EQ(Make(CMsgArgs(12)), std::to_string(g_GameData.eGetCurrentMonth() + 1) + "|0|0|0|1");
}

// Each parameter code's type, with the code replaced by its slot or test number.
TEST(QuorMsgParamType, EveryRowOfTheCodeTable)
{
    struct SCase {
        uint8_t uiCode;
        int32_t nType;
        uint8_t uiAfter;
    };
    // Codes 10 to 99 give each kind ten slots: 47 is 10 + 3 * 10 + 7, city slot 7. From 100 to 119
    // the foreign kinds and the city technology have five each, so 114 is slot 4 of the third.
    // From 200 on the rest is the test number, 255 giving 55. Codes of no type stay unchanged.
    const SCase cases[] = {
        {0, MSG_PARAM_NONE, 0},          {9, MSG_PARAM_NONE, 9},           {10, MSG_OBJ_PERSON, 0},
        {19, MSG_OBJ_PERSON, 9},         {20, MSG_OBJ_FORCE, 0},           {47, MSG_OBJ_CITY, 7},
        {99, MSG_OBJ_ITEM, 9},           {100, MSG_OBJ_FOREIGNER_FORCE, 0}, {104, MSG_OBJ_FOREIGNER_FORCE, 4},
        {105, MSG_OBJ_FOREIGNER_DISTRICT, 0}, {114, MSG_OBJ_FOREIGNER_GUNZEI, 4}, {115, MSG_OBJ_CITY_TECH, 0},
        {119, MSG_OBJ_CITY_TECH, 4},     {120, MSG_PARAM_NONE, 120},       {129, MSG_PARAM_NONE, 129},
        {130, MSG_PARAM_NUMBER, 0},      {139, MSG_PARAM_NUMBER, 9},       {140, MSG_PARAM_TEXT, 0},
        {149, MSG_PARAM_TEXT, 9},        {150, MSG_PARAM_COLOUR, 0},       {151, MSG_PARAM_FONT, 0},
        {152, MSG_PARAM_NONE, 152},      {199, MSG_PARAM_NONE, 199},       {200, MSG_PARAM_CHECK, 0},
        {255, MSG_PARAM_CHECK, 55},
    };
    for (const SCase& c : cases) {
        // dwGetParamType overwrites its argument with the slot, so it works on a copy and the
        // table's code remains for the failure text.
        uint8_t code = c.uiCode;
        EXPECT_EQ(CQuorMessageManager::dwGetParamType(code), c.nType) << int{c.uiCode};
        EXPECT_EQ(code, c.uiAfter) << int{c.uiCode};
    }
}

// A getter of the manager as a function answering the object.
template <auto Getter>
const CObject* pcGet(CQuorMessageManager& manager)
{
    // The getters return pointers to different classes, so their member pointers have different
    // types. Converting the result to the common base gives one function type that fits the table
    // below.
    return (manager.*Getter)();
}

// The resolver of each kind, and the object getter of each kind, read their bytes where the
// byte-code stands: the resolver the column byte (or nothing more for an empty slot, only the byte
// under the skip switch), the getter the parameter byte and the code.
TEST_F(QuorMsgMgrTest, ResolversAndGettersOfEveryKindReadTheByteCode)
{
    using Resolver = int32_t (CQuorMessageManager::*)(uint8_t, char*, int32_t);
    using Getter = const CObject* (*)(CQuorMessageManager&);
    const SUnboundHandles h;
    const std::string forceName = pcForce(0)->strGetName();
    // nValue is what the resolver returns beside the text: the officer's number 11, 0 for force 0,
    // city 0 and the item, and 100 + kind for the other test columns.
    struct SKind {
        const char* pszSource;
        Resolver pfnResolve;
        Getter pfnGet;
        const CObject* pObject;
        std::string strText;
        int32_t nValue;
    };
    using M = CQuorMessageManager;
    // The rows must follow the order of EMsgObjectKind, because the loop below uses the row index
    // both as the expected kind and, plus one, as the message number.
    const SKind kinds[] = {
        {"officer", &M::iPersonParam, &pcGet<&M::pcGetPersonPtr>, pcPerson(11), Coloured(1, "GuanYu"), 11},
        {"force", &M::iForceParam, &pcGet<&M::pcGetForcePtr>, pcForce(0), forceName, 0},
        {"district", &M::iDistrictParam, &pcGet<&M::pcGetDistrictPtr>, &h.district, "K2", 102},
        {"city", &M::iCityParam, &pcGet<&M::pcGetCityPtr>, pcCity(0), Coloured(6, "Xuzhou"), 0},
        {"army", &M::iGunzeiParam, &pcGet<&M::pcGetGunzeiPtr>, &h.gunzei, Coloured(2, "K4"), 104},
        {"unit", &M::iButaiParam, &pcGet<&M::pcGetButaiPtr>, &h.butai, Coloured(3, "K5"), 105},
        {"plan", &M::iHisakuParam, &pcGet<&M::pcGetHisakuPtr>, &h.hisaku, Coloured(17, "K6"), 106},
        {"tech", &M::iTechnologyParam, &pcGet<&M::pcGetTechnologyPtr>, &h.technology, Coloured(18, "K7"), 107},
        {"item", &M::iItemParam, &pcGet<&M::pcGetItemPtr>, &h.item, Coloured(12, "item"), 0},
        {"fforce", &M::iForeignerForceParam, &pcGet<&M::pcGetForeignerForcePtr>, &h.foreignForce, Coloured(36, "K9"),
         109},
        {"fdistrict", &M::iForeignerDistrictParam, &pcGet<&M::pcGetForeignerDistrictPtr>, &h.foreignDistrict,
         Coloured(37, "K10"), 110},
        {"farmy", &M::iForeignerGunzeiParam, &pcGet<&M::pcGetForeignerGunzeiPtr>, &h.foreignGunzei, Coloured(38, "K11"),
         111},
        {"citytech", &M::iCityTechParam, &pcGet<&M::pcGetCityTechPtr>, &h.cityTech, Coloured(39, "K12"), 112},
    };
    std::string source = "section 0\n";
    for (uint32_t k = 0; k < MSG_OBJ_KIND_COUNT; ++k) {
        source += "message " + std::to_string(k + 1) + ": {" + kinds[k].pszSource + "2.#0}\n";
    }
    ASSERT_NO_FATAL_FAILURE(Load(source));
    CQuorMessageManager& manager = *m_pManager;
    for (uint32_t k = 0; k < MSG_OBJ_KIND_COUNT; ++k) {
        const SKind& kind = kinds[k];
        SCOPED_TRACE(kind.pszSource);
        // "old" shows whether a resolver wrote anything: it must survive both the empty slot and
        // the skip switch.
        char text[kMsgParamTextSize] = "old";
        // Empty slot: 0, no text, and the column byte is still to be read.
        manager.dwSetMsgOffset(k + 1);
        ASSERT_EQ(manager.byXGetC(), msg_code::kParam);
        uint8_t code = manager.byXGetC();
        // Besides checking the kind, this call turns code into slot 2, which the resolver in the
        // next line takes.
        ASSERT_EQ(CQuorMessageManager::dwGetParamType(code), static_cast<int32_t>(k));
        EXPECT_EQ((manager.*kind.pfnResolve)(code, text, 0), 0);
        EXPECT_STREQ(text, "old");
        EXPECT_EQ(manager.byXGetC(), 0x32);

        // The object is passed as its base class, so the manager has to find the kind, and with it
        // the right slots, from the object itself.
        manager.SetDataEvent(2, kind.pObject);
        manager.dwSetMsgOffset(k + 1);
        // The getter reads the parameter byte and the code, which leaves the position at the
        // column byte. The resolver in the next line starts from there, so the two calls cannot be
        // swapped.
        EXPECT_EQ(kind.pfnGet(manager), kind.pObject);
        EXPECT_EQ((manager.*kind.pfnResolve)(2, text, 0), kind.nValue);
        EXPECT_EQ(text, kind.strText);
        // The skip switch reads the column byte and answers nothing.
        manager.dwSetMsgOffset(k + 1);
        // Passes over the parameter byte and the code by hand, as no getter is called this time.
        manager.byXGetC();
        manager.byXGetC();
        std::strcpy(text, "old");
        EXPECT_EQ((manager.*kind.pfnResolve)(2, text, 1), 0);
        EXPECT_STREQ(text, "old");
        EXPECT_EQ(manager.byXGetC(), msg_code::kMark);  // the message's end follows
        // Empties the slots so that the next kind starts without an object, as its first check
        // expects.
        manager.InitPtrBuffer();
    }
}

// Numbers, texts, the escape starts and the tests, from the manager's own arguments; the tests read
// their object operands through the getters' two bytes.
TEST_F(QuorMsgMgrTest, NumberTextEscapeAndTestResolvers)
{
    Person(11).Father(10);
    ASSERT_NO_FATAL_FAILURE(Load("section 0\n"
                                 "message 1: {check6(officer0, officer1)}\n"
                                 "message 2: {city4.name}{num2}{check6(officer0, officer3)}\n"));
    CQuorMessageManager& manager = *m_pManager;
    manager.SetDataEvent(0, pcPerson(10));
    manager.SetDataEvent(1, pcPerson(11));
    // Numbers have slots of their own, so this leaves officer 10 in officer slot 0.
    manager.SetDataEvent(0, 1234);
    manager.SetDataEvent(8, -5);
    manager.SetDataEvent(3, "given");
    char text[kMsgParamTextSize] = "old";
    EXPECT_EQ(manager.iNumParam(0, text), 1234);
    // The resolver returns the signed value; the unsigned form appears only when a message prints
    // it. A null text is accepted.
    EXPECT_EQ(manager.iNumParam(8, nullptr), -5);
    // Codes 139 and 149 decode to slot 9, which holds no argument; a number then answers 0 and a
    // text the empty string.
    EXPECT_EQ(manager.iNumParam(9, nullptr), 0);
    EXPECT_EQ(manager.iStrParam(3, text), 0);
    EXPECT_STREQ(text, "given");
    EXPECT_EQ(manager.iStrParam(9, text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(manager.iStrParam(3, nullptr), 0);
    EXPECT_EQ(manager.iColorParam(0, text), 0);
    EXPECT_STREQ(text, "\x1b[");
    // Both escape resolvers give the same text, so the buffer is reset to show that the second one
    // writes it too.
    std::strcpy(text, "old");
    EXPECT_EQ(manager.iFontParam(0, text), 0);
    EXPECT_STREQ(text, "\x1b[");

    // 02 CE, then the officers' operands 02 0A and 02 0B.
    manager.dwSetMsgOffset(1);
    // The first byte starts a parameter and the second is 0xCE, 206, which is test 6 after taking
    // off 200. iCheckParam expects to stand behind both, at its first operand.
    manager.byXGetC();
    manager.byXGetC();
    EXPECT_EQ(manager.iCheckParam(6, nullptr), 1);  // parent and child
    manager.dwSetMsgOffset(1);
    manager.byXGetC();
    manager.byXGetC();
    // 0x0A is code 10, officer slot 0, and 0x0B is slot 1. Each call moves on by two bytes, so the
    // same call gives a different officer the second time.
    EXPECT_EQ(manager.pcGetPersonPtr(), pcPerson(10));
    EXPECT_EQ(manager.pcGetPersonPtr(), pcPerson(11));
    // Clears the event arguments, so the messages below can answer only from what their own
    // CMsgArgs bring.
    manager.InitPtrBuffer();

    // Through the interpreter: the copied-in arguments answer, and a message without them has none.
    CMsgArgs args(2);
    args.SetCity(4, pcCity(0));
    args.SetNum(2, 7);
    args.SetSp(0, pcPerson(10));
    args.SetSp(3, pcPerson(11));
    EXPECT_EQ(Make(args), Coloured(6, "Xuzhou") + "7" "1");
    // In order: no city, its column byte 0x32 as the letter 2, no number, and the test without
    // officers.
    EXPECT_EQ(Make(CMsgArgs(2)), "0" "2" "0" "0");  // no city: 0, and its column byte stays in the text
}

TEST(QuorMsgKinship, RelationDegreesAndNullOfficers)
{
    // Two null officers are no relation, -1, and not the 0 of an officer compared with himself.
    EXPECT_EQ(nGetRelation(nullptr, nullptr), -1);
    EXPECT_FALSE(IsGrandParentForMsg(nullptr, nullptr));
    EXPECT_FALSE(IsRankUpperForMsg(nullptr, nullptr));
    EXPECT_EQ(_GetRank(nullptr), -1);
}

TEST_F(QuorMsgMgrTest, RelationDegrees)
{
    // 10 - 11 - 13 - 15 down one line; 12 brother of 11; 16 son of 12 (cousin of 13).
    Person(11).Father(10);
    Person(12).Father(10);
    Officer(13, 0, 0).Father(11);
    Officer(15, 0, 0).Father(13);
    Officer(16, 0, 0).Father(12);
    Officer(17, 0, 0);
    struct SCase {
        int32_t a, b, expected;
        const char* pszWhat;
    };
    // The degree counts the steps between parent and child along the way: siblings are one up and
    // one down, 2, and an uncle is 3. Either order of the two officers gives the same degree.
    // Cousins would be four steps apart and count as strangers, -1.
    const SCase cases[] = {
        {11, 11, 0, "the same officer"},   {10, 11, 1, "parent"},        {13, 11, 1, "child"},
        {11, 12, 2, "siblings"},           {10, 13, 2, "grandparent"},   {13, 10, 2, "grandchild"},
        {12, 13, 3, "uncle"},              {13, 12, 3, "nephew"},        {10, 15, 3, "great-grandparent"},
        {13, 16, -1, "cousins"},           {17, 10, -1, "strangers"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(nGetRelation(pcPerson(c.a), pcPerson(c.b)), c.expected) << c.pszWhat;
    }
    Person(12).Rank(90);
    EXPECT_EQ(_GetRank(pcPerson(12)), -1);  // outside 0-81
    EXPECT_EQ(_GetRank(pcPerson(11)), 5);
}

TEST_F(QuorMsgMgrTest, ColouredColumnTextIsCutOnACharacterBoundaryInsideItsCodes)
{
    ASSERT_NO_FATAL_FAILURE(Load("section 0\nmessage 1: [{item0.#0}]\n"));
    // The item is bound to no record; its text comes from the registered column, so s_strItemName
    // sets it.
    const CItem item;
    CMsgArgs args(1);
    struct SCase {
        std::string strName;
        std::string strInner;
        const char* pszWhat;
    };
    const std::string kanji = "\x8a\xbf";  // one double-byte character
    // The inner text may have 55 bytes, and the reset code follows the cut, so it is never lost.
    // After 54 letters the kanji would take bytes 55 and 56 and is left out whole; after 53 it
    // ends at byte 55 and stays.
    const SCase cases[] = {
        {std::string(55, 'a'), std::string(55, 'a'), "55 bytes fit"},
        {std::string(64, 'a'), std::string(55, 'a'), "cut at 55"},
        {std::string(54, 'a') + kanji + "b", std::string(54, 'a'), "a character across the cut stays out"},
        {std::string(53, 'a') + kanji + "b", std::string(53, 'a') + kanji, "a character ending at the cut stays in"},
    };
    for (const SCase& c : cases) {
        s_strItemName = c.strName;
        args.SetMsgID(1);
        args.SetItem(0, &item);
        EXPECT_EQ(Make(args), "[" + Coloured(12, c.strInner) + "]") << c.pszWhat;
    }
}

TEST_F(QuorMsgMgrTest, NestingPastTheDepthLimitStops)
{
    // Tests nested in tests, and officer skill columns computed from skill columns.
    std::string checks = "1";
    std::string skills = "0";
    // Wraps each expression eight levels deeper than the limit, so the stop does not hang on the
    // exact level at which it happens. The checks nest through an operand, the skills through a
    // column number that is itself computed.
    for (uint32_t i = 0; i < CDavrMessageManager::kNestLimit + 8; ++i) {
        checks = "check49(" + checks + ")";
        skills = "officer0.skill(" + skills + ")";
    }
    const std::string source = "section 0\nmessage 1: A{" + checks + "}\nmessage 2: B{" + skills +
                               "}\nmessage 3: C{check49(check49(1))}\n";
    ASSERT_NO_FATAL_FAILURE(Load(source));
    CMsgArgs args(1);
    args.SetSp(0, pcPerson(10));
    Make(args);
    EXPECT_TRUE(m_pManager->isStopped());
    args.SetMsgID(2);
    // The skill columns need an officer in slot 0, as an empty slot would end the resolver before
    // it reads any column.
    args.SetSp(0, pcPerson(10));
    Make(args);
    EXPECT_TRUE(m_pManager->isStopped());
    // A stop lasts for one message: the next one starts afresh, works normally and leaves the flag
    // cleared.
    EXPECT_EQ(Make(CMsgArgs(3)), "C1");  // shallow nesting is fine
    EXPECT_FALSE(m_pManager->isStopped());
}

TEST_F(QuorMsgMgrTest, SevenFilesAndTheEventMessage)
{
    std::string source;
    for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
        // A section spans 5000 numbers, so section 4 holds message 20003.
        source += "section " + std::to_string(k) + "\nmessage " + std::to_string(5000 * k + 3) + ": file " +
                  std::to_string(k) + "\n";
    }
    ASSERT_NO_FATAL_FAILURE(Load(source, {4}));
    for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
        // The missing file leaves a gap and does not shift the others: section 5 is still found
        // under 25003, although its file is the fifth one loaded.
        EXPECT_EQ(Make(CMsgArgs(5000 * k + 3)), k == 4 ? "" : "file " + std::to_string(k)) << "section " << k;
    }
    EXPECT_EQ(m_pManager->dwGetFileCount(), 7u);  // six files and the event message
    ASSERT_TRUE(m_pManager->pGetEventFile()->SetMessageSource("event"));
    // The event text is entry 0 of its section, so its message number is the section times the
    // section size.
    EXPECT_STREQ(m_pManager->strDoMessage(CEventMessageFile::kSection * CDavrMessageManager::kSectionSize), "event");
}

TEST_F(QuorMsgMgrTest, MalformedFileGivesTheEmptyText)
{
    const msgc::SCompileResult result = msgc::Compile("section 1\nmessage 5002: fine\nmessage 5003: also fine\n");
    ASSERT_TRUE(result.bOk) << result.strError;
    struct SCase {
        std::vector<uint8_t> image;
        const char* pszWhat;
    };
    std::vector<uint8_t> pastEnd = result.aSection[1];
    // The image starts with a two-byte count, followed by four-byte offsets with the high byte
    // first. Index 10 is therefore the high byte for entry 2, message 5002, and the offset becomes
    // at least 0x7F000000.
    pastEnd[2 + 4 * 2] = 0x7F;  // entry 2's offset far past the file
    const SCase cases[] = {
        {std::vector<uint8_t>(result.aSection[1].begin(), result.aSection[1].begin() + 9), "cut inside the offsets"},
        {pastEnd, "an offset past the end"},
        {{}, "an empty file"},
        {{0xFF}, "one byte"},
    };
    for (const SCase& c : cases) {
        // Without this an image from the round before could answer in place of the malformed one.
        m_Access.files.clear();
        m_Access.files[FileName(1)] = c.image;
        // Start also asserts that the manager initializes: a malformed file costs its own messages
        // and not the whole manager.
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Make(CMsgArgs(5002)), "") << c.pszWhat;
    }
}

TEST(QuorMsgManagerNames, SectionNumbersErrorTextsAndFontCodes)
{
    CQuorMessageManager manager;
    // The section is the two digits after VQXMSG, with or without an extension; a single digit or
    // a letter in their place gives -1.
    const struct {
        const char* pszName;
        int32_t nSection;
    } names[] = {{"VQXMSG03.vqx", 3}, {"VQXMSG12", 12}, {"VQXMSGx1", -1}, {"VQXMSG1", -1}, {"", -1}};
    for (const auto& n : names) {
        EXPECT_EQ(manager.GetMsgFileSectionNumber(n.pszName), n.nSection) << n.pszName;
    }
    EXPECT_STREQ(manager.GetErrorMsg(CDavrMessageManager::MSGMGR_ERROR_INFINITY_LOOP), "Infinity Loop");
    EXPECT_STREQ(manager.GetErrorMsg(static_cast<CDavrMessageManager::EMsgMgrErrorMsg>(1)), "");

    const char* text = "abc";
    // This compares pointers: a colour past 46 hands back the caller's own text, without a copy or
    // codes.
    EXPECT_EQ(AddMsgFontColor(static_cast<EMSGFONTCOLOR>(47), text), text);
    EXPECT_EQ(AddMsgFontColor(static_cast<EMSGFONTCOLOR>(1), nullptr), nullptr);
    EXPECT_EQ(std::string(AddMsgFontColor(static_cast<EMSGFONTCOLOR>(46), text)), Coloured(46, "abc"));
    const std::string longText(300, 'y');
    // The codes count towards the length: 246 letters and two codes of four bytes make 254.
    EXPECT_EQ(std::string(AddMsgFontColor(static_cast<EMSGFONTCOLOR>(1), longText.c_str())),
              Coloured(1, std::string(246, 'y')));
    EXPECT_EQ(AddMsgFontToHalf(nullptr), nullptr);
    // The half-width codes are three bytes each, so 249 letters make 255 bytes in all. The closing
    // code survives the cut here as well.
    EXPECT_EQ(std::string(AddMsgFontToHalf(longText.c_str())), "\x1b[h" + std::string(249, 'y') + "\x1b[z");
}

}  // namespace quor_message_manager_test
