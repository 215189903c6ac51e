// The enumeration texts against their data file, each function's rule outside its range, and the
// texts formatted with numbers, city names and officer names.
#include "text/str_enum_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rules/realm_fixture.h"
#include "ui/framework/sjis_unicode.h"

namespace str_enum_text_test {

// UTF-8 text as Shift-JIS through the program's own conversion table, one code point at a time
// (every text of these lists lies in the basic plane). Fails the test on a unit the table lacks.
std::string Sjis(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        // Going through uint8_t keeps the lead byte positive where char is signed; otherwise the
        // comparisons with 0xE0 and 0xC0 below would fail for multi-byte text.
        const uint8_t b = static_cast<uint8_t>(utf8[i]);
        uint32_t unit = b;
        size_t len = 1;
        // The lead byte gives the length, and six bits come from each byte after it. "○" is E2 97
        // 8B: 0x2000 | 0x5C0 | 0x0B makes U+25CB, and i moves on by three.
        if (b >= 0xE0) {
            unit = (b & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F);
            len = 3;
        } else if (b >= 0xC0) {
            unit = (b & 0x1F) << 6 | (utf8[i + 1] & 0x3F);
            len = 2;
        }
        i += len;
        // ASCII goes through unchanged and never reaches the table, so digits, spaces and signs
        // such as "+" stay single bytes.
        if (unit < 0x80) {
            out += static_cast<char>(unit);
            continue;
        }
        const uint16_t code = UnicodeToSJIS(static_cast<uint16_t>(unit));
        // 0x81A1 is taken as the table's answer for a unit it lacks, but it is also the real code
        // of U+25A0, so that one unit is let through. EXPECT is used since an ASSERT cannot stand
        // in a function that returns a value; the run goes on with the substitute in the text.
        EXPECT_TRUE(code != 0x81A1 || unit == 0x25A0) << "no Shift-JIS form for U+" << std::hex << unit;
        // A code above 0xFF is written as two bytes, high byte first, which is the order the
        // game's strings have in memory; a smaller one is a single byte.
        if (code > 0xFF) {
            out += static_cast<char>(code >> 8);
        }
        out += static_cast<char>(code & 0xFF);
    }
    return out;
}

// The lists of the data file by name, each text as Shift-JIS; "\xHH" is a raw byte.
std::map<std::string, std::vector<std::string>> ReadLists() {
    std::map<std::string, std::vector<std::string>> lists;
    std::ifstream in(QUOR_STR_TEXTS_FILE);
    EXPECT_TRUE(in.good()) << QUOR_STR_TEXTS_FILE;
    std::string line;
    // Points at the list being filled. Nodes of a std::map stay where they are when others are
    // added, so the pointer holds while later headers create new lists.
    std::vector<std::string>* current = nullptr;
    while (std::getline(in, line)) {
        // Only a line with nothing on it is skipped here. An empty text is written as two quotes,
        // so it still takes its index in the list.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '[') {
            // Drops the two brackets: "[Sex]" has five characters, and substr(1, 3) leaves "Sex".
            // A header met a second time would go on filling the same list.
            current = &lists[line.substr(1, line.size() - 2)];
            continue;
        }
        // A text stands in double quotes under a header. The quotes make trailing spaces part of
        // the text, which matters for names padded to a fixed width.
        EXPECT_TRUE(current != nullptr && line.size() >= 2 && line.front() == '"' && line.back() == '"') << line;
        std::string text;
        std::string plain;
        // Runs over the characters between the quotes. Ordinary ones gather in plain and are
        // converted together, because a UTF-8 character spans several bytes and cannot be
        // converted one byte at a time.
        for (size_t i = 1; i + 1 < line.size(); ++i) {
            if (line[i] == '\\' && line[i + 1] == 'x') {
                // What was gathered so far is converted first, so that the raw byte lands in its
                // right place behind it. The raw byte itself bypasses the table, which allows
                // codes that have no Unicode form there.
                text += Sjis(plain);
                plain.clear();
                text += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                // Three here and one from the loop step over the four characters of "\xHH".
                i += 3;
            } else if (line[i] == '\\') {
                // Any other backslash takes the next character as it stands, so a quote or a
                // backslash can be part of a text.
                plain += line[++i];
            } else {
                plain += line[i];
            }
        }
        // Converts what follows the last raw byte, or the whole text if it has none.
        current->push_back(text + Sjis(plain));
    }
    return lists;
}

const std::map<std::string, std::vector<std::string>>& Lists() {
    // The file is read once, on the first call, and the lists live until the program ends, so
    // references into them may be kept. A failure while reading is reported in whichever test asks
    // first.
    static const std::map<std::string, std::vector<std::string>> lists = ReadLists();
    return lists;
}

// What a function answers for a value outside its list.
enum EOutside { kOutsideEmpty, kOutsideFirst, kOutsideDash };

// One row of the list test: where the expected texts are, how to get the actual ones, and what to
// expect outside the range.
struct SListCase {
    // Must equal the bracketed header in the data file.
    const char* pcList;
    std::function<const char*(int32_t)> fnGet;
    EOutside eOutside;
    size_t uiCount;  // the list's length as the game defines it, checked against the data file
};

template <typename E>
std::function<const char*(int32_t)> By(const char* (*fn)(E)) {
    // E is deduced from the function passed in, so functions over different enumerations, or over
    // a plain integer, fit one table. The cast lets a test hand over numbers that name no
    // enumerator.
    return [fn](int32_t v) { return fn(static_cast<E>(v)); };
}

// The test walks this table and not the file, so a list in the file without a row here goes
// unchecked. The two SeikouMikomi rows call one function, whose flag picks the list.
const SListCase kListCases[] = {
    {"Bool", By(str::strGetBool), kOutsideEmpty, 2},
    {"Sex", By(str::strGetSex), kOutsideEmpty, 2},
    {"Mibun", By(str::strGetMibun), kOutsideEmpty, 7},
    {"NaturalRank", By(str::strGetNaturalRank), kOutsideEmpty, 4},
    {"DeathReason", By(str::strGetDeathReason), kOutsideEmpty, 2},
    {"Giri", By(str::strGetGiri), kOutsideEmpty, 5},
    {"Skill", By(str::strGetSkill), kOutsideEmpty, 20},
    {"Affiny", By(str::strGetAffiny), kOutsideEmpty, 5},
    {"CityPlan", By(str::strGetCityPlan), kOutsideEmpty, 4},
    {"DistrictPlan", By(str::strGetDistrictPlan), kOutsideEmpty, 4},
    {"DistrictMiddlePlan", By(str::strGetDistrictMiddlePlan), kOutsideEmpty, 6},
    {"Health", By(str::strGetHealth), kOutsideEmpty, 3},
    {"CityType", By(str::strGetCityType), kOutsideEmpty, 6},
    {"TalkType", By(str::strGetTalkType), kOutsideEmpty, 17},
    {"VoiceType", By(str::strGetVoiceType), kOutsideEmpty, 45},
    {"ForceAiming", By(str::strGetForceAiming), kOutsideEmpty, 3},
    {"TransPlan", By(str::strGetTransPlan), kOutsideEmpty, 3},
    {"Season", By(str::strGetSeason), kOutsideEmpty, 4},
    {"TechnoGainStatus", By(str::strGetTechnoGainStatus), kOutsideEmpty, 3},
    {"TechnologyType", By(str::strGetTechnologyType), kOutsideEmpty, 5},
    {"HouseStatus", By(str::strGetHouseStatus), kOutsideEmpty, 3},
    {"ProductionType", By(str::strGetProductionType), kOutsideEmpty, 16},
    {"ParamPerson", By(str::strGetParamPerson), kOutsideEmpty, 8},
    {"TacticsTarget", By(str::strGetTacticsTarget), kOutsideEmpty, 4},
    {"TacticsRangeType", By(str::strGetTacticsRangeType), kOutsideEmpty, 2},
    {"TacticsDamageType", By(str::strGetTacticsDamageType), kOutsideEmpty, 2},
    {"Taiguu", By(str::strGetTaiguu), kOutsideEmpty, 3},
    {"Province", By(str::strGetProvince), kOutsideEmpty, 6},
    {"Area", By(str::strGetArea), kOutsideEmpty, 13},
    {"ItemKind", By(str::strGetItemKind), kOutsideEmpty, 23},
    {"RyuikiName", By(str::strGetRyuikiName), kOutsideFirst, 8},
    {"GaikouNaiyou", By(str::strGetGaikouNaiyou), kOutsideFirst, 15},
    {"SeikouMikomiPlain", [](int32_t v) { return str::strGetSeikouMikomi(v, true); }, kOutsideFirst, 7},
    {"SeikouMikomiGraded", [](int32_t v) { return str::strGetSeikouMikomi(v, false); }, kOutsideFirst, 7},
    {"HisakuType", By(str::strGetHisakuType), kOutsideEmpty, 4},
    {"ForeignerState", By(str::strGetForeignerState), kOutsideEmpty, 4},
    {"KihonSyuunyuu", By(str::strGetKihonSyuunyuu), kOutsideEmpty, 3},
    {"FaceCategory", By(str::strGetFaceCategory), kOutsideDash, 19},
    {"ItemStillCategory", By(str::strGetItemStillCategory), kOutsideDash, 2},
    {"PersonAgeScenarioName", By(str::strGetPersonAgeScenarioName), kOutsideDash, 10},
    {"PetitionWoundRisk", By(str::strGetPetitionWoundRisk), kOutsideEmpty, 3},
    {"CityTechType", By(str::strGetCityTechType), kOutsideEmpty, 5},
    {"HeikaType", By(str::strGetHeikaType), kOutsideEmpty, 4},
    {"Heisou", By(str::strGetHeisou), kOutsideEmpty, 7},
    {"AttackSpecialType", By(str::strGetAttackSpecialType), kOutsideEmpty, 8},
    {"NetRarelity", By(str::strGetNetRarelity), kOutsideEmpty, 4},
    {"Meirei", By(str::strGetMeirei), kOutsideDash, 15},  // 255 aside: see below
};

// "－" (81 7C).
constexpr const char* kDash = "\x81\x7c";

// Every text of every list byte for byte, the same pointer on a second call (built once), and the
// rule for values just outside and far outside.
TEST(StrEnumText, ListsMatchTheDataFileAndTheirRuleOutside) {
    for (const SListCase& c : kListCases) {
        SCOPED_TRACE(c.pcList);
        // Stops before at(), which would throw for a missing name.
        ASSERT_EQ(Lists().count(c.pcList), 1u);
        const std::vector<std::string>& texts = Lists().at(c.pcList);
        // The sizes must agree before going on: the loop takes its indices from the file, while
        // the first value outside is taken from uiCount.
        ASSERT_EQ(texts.size(), c.uiCount);
        for (size_t i = 0; i < texts.size(); ++i) {
            const char* text = c.fnGet(static_cast<int32_t>(i));
            // Checked first because building a std::string from a null pointer is undefined.
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(std::string(text), texts[i]) << "index " << i;
            // Compares addresses, not characters: the same index must give the same stored text
            // again.
            EXPECT_EQ(c.fnGet(static_cast<int32_t>(i)), text) << "index " << i;
        }
        const std::string outside = c.eOutside == kOutsideEmpty ? "" : c.eOutside == kOutsideFirst ? texts[0] : kDash;
        // The count itself is the first index past the end: for Sex it is 2, which must give "".
        // 254 and 256 stand on either side of 255, which Meirei answers by a rule of its own, and
        // lie beyond the longest list here (45).
        for (const int32_t v : {-1, static_cast<int32_t>(c.uiCount), 254, 256, INT32_MIN, INT32_MAX}) {
            const char* text = c.fnGet(v);
            ASSERT_NE(text, nullptr) << v;
            EXPECT_EQ(std::string(text), outside) << "value " << v;
        }
    }
}

// The lists whose texts the game fixes: spot checks of known Shift-JIS bytes, independent of the
// data file, so a wrong entry in the file itself shows.
TEST(StrEnumText, KnownTextsAsShiftJis) {
    // The expected bytes are spelled out, so neither the file reader nor Sjis() has a part in
    // them. An empty answer does not always mean outside: Mibun 6 and Taiguu 1 lie within their
    // lists of 7 and 3 and are empty.
    const struct {
        const char* pcGot;
        const char* pcWant;
    } cases[] = {
        {str::strGetSex(static_cast<ESex>(1)), "\x8f\x97"},                                        // 女
        {str::strGetMibun(static_cast<EMibun>(5)), "\x8e\x80\x96\x53"},                            // 死亡
        {str::strGetMibun(static_cast<EMibun>(6)), ""},
        {str::strGetNaturalRank(static_cast<ENaturalRank>(3)), "\x82\x72"},                        // Ｓ
        {str::strGetArea(static_cast<EArea>(5)), "\xf0\x4b\x8f\x42"},                              // F04B 州
        // 遼水・濡水流域
        {str::strGetRyuikiName(0), "\x97\xc9\x90\x85\x81\x45\x94\x47\x90\x85\x97\xac\x88\xe6"},
        {str::strGetFaceCategory(14), "\x8a\xee\x96\x7b\x90\x6c\x95\xa8\x87\x4a"},               // 基本人物⑪
        {str::strGetTaiguu(static_cast<ETaiguu>(1)), ""},
        {str::strGetNetRarelity(static_cast<ENetRarelity>(1)), "UC"},
        {str::strGetProductionType(static_cast<EProductionType>(15)), "\x96\xa2\x92\xe8"},         // 未定
        {str::strGetPersonAgeScenarioName(5), "\x8a\xaf\x93\x6e\x82\xcc\x90\xed\x82\xa2"},       // 官渡の戦い
        {str::strGetPersonAgeScenarioName(0), "\x89\xa9\x8b\xd0\x82\xcc\x97\x90  "},             // 黄巾の乱
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.pcGot, c.pcWant);
    }
    // The names share one width of ten bytes: five two-byte characters fill it, and the four of
    // index 0 take two spaces behind them. A new or changed name has to keep to it.
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(std::strlen(str::strGetPersonAgeScenarioName(i)), 10u) << i;
    }
}

// The functions whose rule is not "index into a list".
TEST(StrEnumText, ValueRules) {
    const std::string circle = Sjis("○");
    const std::string nashi = Sjis("なし");
    const std::string ari = Sjis("あり");
    // The functions differ on negative values: Exist and Circle give the circle for -1, while
    // AriNashi gives the same text as for 0. Exist and Circle part at 0, a cross against an empty
    // text. Meirei is empty for 255 only, not for the other outside values tried here.
    const struct {
        const char* pcName;
        std::function<const char*(int32_t)> fnGet;
        int32_t nValue;
        std::string strWant;
    } cases[] = {
        {"Exist", str::strGetExist, 0, Sjis("×")},
        {"Exist", str::strGetExist, 1, circle},
        {"Exist", str::strGetExist, -1, circle},
        {"Exist", str::strGetExist, INT32_MIN, circle},
        {"Circle", str::strGetCircle, 0, ""},
        {"Circle", str::strGetCircle, 7, circle},
        {"Circle", str::strGetCircle, -1, circle},
        {"AriNashi", str::strGetAriNashi, 1, ari},
        {"AriNashi", str::strGetAriNashi, INT32_MAX, ari},
        {"AriNashi", str::strGetAriNashi, 0, nashi},
        {"AriNashi", str::strGetAriNashi, -1, nashi},
        {"Meirei", By(str::strGetMeirei), 255, ""},
        {"Meirei", By(str::strGetMeirei), 20, kDash},
        {"Meirei", By(str::strGetMeirei), -1, kDash},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.fnGet(c.nValue)), c.strWant) << c.pcName << "(" << c.nValue << ")";
    }
}

// The item effect texts, with and without an amount.
TEST(StrEnumText, ItemEffects) {
    // An effect outside the list gives one space, not an empty text. With an amount, 0 is still
    // shown ("+0"), -1 falls back to the text without a number, and effects 4 and 6 ignore the
    // amount.
    const struct {
        int32_t nEffect;
        int32_t nValue;  // INT32_MIN: the one-argument form
        std::string strWant;
    } cases[] = {
        {0, INT32_MIN, Sjis("統率上昇")},
        {6, INT32_MIN, Sjis("寿命延長")},
        {7, INT32_MIN, " "},
        {-1, INT32_MIN, " "},
        {1, 5, Sjis("武力+5")},
        {3, 0, Sjis("政治+0")},
        {5, 120, Sjis("名声+120")},
        {1, -1, Sjis("武力上昇")},
        {4, 7, Sjis("退却確実")},
        {6, 3, Sjis("寿命延長")},
        {9, 3, " "},
        {-2, 3, " "},
    };
    for (const auto& c : cases) {
        const EItemEffect effect = static_cast<EItemEffect>(c.nEffect);
        // INT32_MIN only picks the overload here and is never passed on as an amount.
        const char* got =
            c.nValue == INT32_MIN ? str::strGetItemEffect(effect) : str::strGetItemEffect(effect, c.nValue);
        EXPECT_EQ(std::string(got), c.strWant) << c.nEffect << ", " << c.nValue;
    }
}

// The counting texts and their lower limits.
TEST(StrEnumText, NumberFormats) {
    // Stays alive to the end of the test, so a result that pointed back into it would still be
    // good when compared.
    const std::string name = Sjis("許");  // a one-character, two-byte name
    // The calls run while the array is built and the comparison comes afterwards, so the ring must
    // have a buffer for each formatted row; many more rows could overwrite the first. Limits
    // differ: months have none, persons lose the number below 0, turns are empty below 0, and the
    // shortage, plus and minus texts are empty at 0 already. The city text right-aligns its number
    // in four columns, yet 12345 comes out whole. The force text pads "AB" to ten bytes and its
    // number to two.
    const struct {
        const char* pcGot;
        std::string strWant;
    } cases[] = {
        {str::strGetMonthTerm(3), Sjis("3カ月")},
        {str::strGetMonthTerm(-2), Sjis("-2カ月")},
        {str::strGetNumPerson(0), Sjis("0名")},
        {str::strGetNumPerson(12), Sjis("12名")},
        {str::strGetNumPerson(-3), Sjis("-名")},
        {str::strGetNumTurnGo(0), Sjis("0ターン後")},
        {str::strGetNumTurnGo(-1), ""},
        {str::strGetNumHusoku(1), Sjis("1不足")},
        {str::strGetNumHusoku(0), ""},
        {str::strGetNumPlus(4), "+4"},
        {str::strGetNumPlus(0), ""},
        {str::strGetNumMinus(4), "-4"},
        {str::strGetNumMinus(-4), ""},
        {str::strGetNumHusokuKoron(250), Sjis("不足：250")},
        {str::strGetNumHusokuKoron(0), ""},
        {str::strGetCitySonotaNum4(name.c_str(), 3), "  " + name + "  " + Sjis("他") + "   3"},
        {str::strGetCitySonotaNum4(name.c_str(), 0), name},
        {str::strGetCitySonotaNum4(name.c_str(), 12345), "  " + name + "  " + Sjis("他") + "12345"},
        {str::strGetForceSonotaNum2("AB", 5), "AB        " + Sjis("他") + " 5"},
        {str::strGetForceSonotaNum2("AB", -5), "AB"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(std::string(cases[i].pcGot), cases[i].strWant) << "case " << i;
    }
}

// Each formatted text takes its own ring buffer: earlier results stay intact.
TEST(StrEnumText, FormattedTextsTakeFreshRingBuffers) {
    // Both results are held before either is read; with one shared buffer, a would read "+2" by
    // then.
    const char* a = str::strGetNumPlus(1);
    const char* b = str::strGetNumPlus(2);
    EXPECT_NE(a, b);
    EXPECT_STREQ(a, "+1");
    EXPECT_STREQ(b, "+2");
    // The fixed texts are not ring buffers.
    EXPECT_EQ(str::strGetNumPerson(-1), str::strGetNumPerson(-2));
    // The empty text is shared between functions: 0 gives no plus text, 2 is just past Bool's two
    // entries, and both return the same address.
    EXPECT_EQ(str::strGetNumPlus(0), str::strGetBool(static_cast<EBool>(2)));
}

// Adds courtesy names to the officers of the realm fixture, written straight into their records in
// g_GameData.
class StrEnumTextRealm : public realm_test::CRealmTest {
protected:
    static void SetAza(int32_t p, const char* aza, const char* azaRuby) {
        SPersonSaveData* r = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
        // Clearing the whole field first removes any longer name left there and supplies the
        // terminator, since the copies below leave it out. The text must therefore be shorter than
        // its field. An empty string copies nothing and leaves the officer without a courtesy
        // name.
        std::memset(r->pbyGet<SPersonSaveData::kAzaName>(), 0, SPersonSaveData::kAzaName.uiLength);
        std::memset(r->pbyGet<SPersonSaveData::kAzaRuby>(), 0, SPersonSaveData::kAzaRuby.uiLength);
        std::memcpy(r->pbyGet<SPersonSaveData::kAzaName>(), aza, std::strlen(aza));
        std::memcpy(r->pbyGet<SPersonSaveData::kAzaRuby>(), azaRuby, std::strlen(azaRuby));
    }
};

TEST_F(StrEnumTextRealm, CityAndOfficerNames) {
    // Three bytes are copied so that the terminator goes along and cuts off whatever name the
    // record held before.
    std::memcpy(g_GameData.cGetCityElement()->pGetRecord(3)->pbyGet<SCitySaveData::kName>(), "Ye\0", 3);
    // The three officers cover the combinations: 11 has a courtesy name and its reading, 12 has
    // neither, 13 has the name alone.
    Officer(11, 0, 0).Name("Guan", "Yu").Ruby("kanu");
    SetAza(11, "Yun", "unchou");
    Officer(12, 0, 0).Name("Zhang", "Fei").Ruby("chouhi");
    SetAza(12, "", "");
    Officer(13, 0, 0).Name("Ma", "Dai").Ruby("batai");
    SetAza(13, "Bo", "");  // a courtesy name without its reading
    // The texts are made as this array is built, so the records above must be written first. The
    // name and the reading each look at their own field: officer 13 gets brackets in the one and
    // none in the other. Names use full-width brackets, readings ASCII ones. A city or officer
    // number outside the range gives an empty text, without the words that would follow a name.
    const struct {
        const char* pcGot;
        std::string strWant;
    } cases[] = {
        {str::strGetWoKouryaku(static_cast<ECity>(3)), "Ye" + Sjis("を攻略")},
        {str::strGetHeYusou(static_cast<ECity>(3)), "Ye" + Sjis("へ輸送")},
        {str::strGetWoKouryaku(static_cast<ECity>(-1)), ""},
        {str::strGetHeYusou(static_cast<ECity>(100000)), ""},
        {str::strGetPersonFullNameKakkoAza(static_cast<EPerson>(11)), "GuanYu" + Sjis("（") + "Yun" + Sjis("）")},
        {str::strGetPersonFullNameRubyKakkoAza(static_cast<EPerson>(11)), "kanu(unchou)"},
        {str::strGetPersonFullNameKakkoAza(static_cast<EPerson>(12)), "ZhangFei"},
        {str::strGetPersonFullNameRubyKakkoAza(static_cast<EPerson>(12)), "chouhi"},
        {str::strGetPersonFullNameKakkoAza(static_cast<EPerson>(13)), "MaDai" + Sjis("（") + "Bo" + Sjis("）")},
        {str::strGetPersonFullNameRubyKakkoAza(static_cast<EPerson>(13)), "batai"},
        {str::strGetPersonFullNameKakkoAza(static_cast<EPerson>(-1)), ""},
        {str::strGetPersonFullNameRubyKakkoAza(static_cast<EPerson>(-1)), ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(std::string(cases[i].pcGot), cases[i].strWant) << "case " << i;
    }
}

}  // namespace str_enum_text_test
