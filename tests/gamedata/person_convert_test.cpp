// The conversion of the older edition's officer record: texts within their widths, the shared fields,
// the moved troop arm and tactic, the edition defaults, the plan choice, and the bits it keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "edit/creation/exchange_person_element.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "game_data_fixture.h"

namespace person_convert_test {
namespace {

using S = SPersonSaveData;
using O = SOriginalPersonSaveData;

std::string Text(const uint8_t* p, uint32_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

class CPersonConvertTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        CGameDataTest::SetUp();
        for (uint32_t i = 0; i < sizeof(m_Old.aby); ++i) {
            m_Old.aby[i] = static_cast<uint8_t>(i * 29 + 7);
        }
        std::memset(m_New.aby, 0xC3, sizeof(m_New.aby));
        m_New.Set<S::kNumber>(1042);
    }
    O m_Old;
    S m_New;
};

TEST_F(CPersonConvertTest, SharedFieldsAreCopiedAndTheRestKept) {
    // Every field the records share, by its bits in both.
    const SRawField shared[] = {
        S::kSex,          S::kFace,          S::kFaceCarry,     S::kBirthYear,     S::kDebutYear,
        S::kDeathYear,    S::kDeathReason,   S::kTousotsuBase,  S::kBuryokuBase,   S::kChiryokuBase,
        S::kSeijiBase,    S::kBravery,       S::kRank,          S::kMibun,         S::kAffinity,
        S::kBloodRelation, S::kFather,       S::kMother,        S::kBrotherInLaw,  S::kCharacter,
        S::kVoiceType,    S::kCarry220,      S::kGiri,          S::kChuusei,       S::kHouroku,
        S::kShikanNen,    S::kDistrict,      S::kLocation,      S::kHouse,         S::kDoneFlag,
        S::kRefusalForce, S::kHealth,        S::kNatureRank,    S::kHihobaku,      S::kCarry236High,
        S::kCarry236Low,  S::kTousotsuGrow,  S::kBuryokuGrow,   S::kChiryokuGrow,  S::kSeijiGrow,
    };
    const S kept = m_New;
    EXPECT_EQ(CExchangePersonElement::ConvertOriginal(m_New, m_Old), 1);
    for (const SRawField& f : shared) {
        EXPECT_EQ(nGetRawField(m_New.aby, f), nGetRawField(m_Old.aby, f)) << "offset " << f.uiOffset << " bit " << int{f.byLow};
    }
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(m_New.nGetAt<S::kMatePerson>(i), nGetRawField(m_Old.aby, S::kMatePerson.At(i)));
    }
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m_New.nGetAt<S::kFavorites>(i), nGetRawField(m_Old.aby, S::kFavorites.At(i)));
        EXPECT_EQ(m_New.nGetAt<S::kHates>(i), nGetRawField(m_Old.aby, S::kHates.At(i)));
    }
    for (uint32_t i = 0; i < 20; ++i) {
        EXPECT_EQ(m_New.nGetAt<S::kSkill>(i), nGetRawField(m_Old.aby, S::kSkill.At(i)));
    }
    // Troop arm and tactic move from the older word's top bits.
    EXPECT_EQ(m_New.nGet<S::kHeika>(), m_Old.nGet<O::kHeika>());
    EXPECT_EQ(m_New.nGet<S::kTactics>(), m_Old.nGet<O::kTactics>());
    EXPECT_EQ(m_New.aby[70] & 0x7F, 0xC3 & 0x7F);  // +68 bits 14..0 kept
    EXPECT_EQ(m_New.aby[71], 0xC3);

    // Kept: the own number, unlisted bits, the reserved flag and the tail of the record.
    EXPECT_EQ(m_New.nGet<S::kNumber>(), 1042);
    EXPECT_EQ(m_New.aby[1] & 0x0F, kept.aby[1] & 0x0F);
    EXPECT_EQ(m_New.aby[55] & 0x3F, kept.aby[55] & 0x3F);  // +52 bits 5..0
    EXPECT_EQ(m_New.aby[59], kept.aby[59]);    // +56 bits 7..0
    EXPECT_EQ(m_New.aby[155], kept.aby[155]);  // +152 bits 7..0
    EXPECT_EQ(m_New.aby[159], kept.aby[159]);
    EXPECT_EQ(m_New.aby[163], kept.aby[163]);  // +160 bits 19..0
    EXPECT_EQ(m_New.aby[231] & 0x03, kept.aby[231] & 0x03);
    EXPECT_EQ(m_New.nGet<S::kScenarioReserved>(), kept.nGet<S::kScenarioReserved>());
    EXPECT_EQ(m_New.aby[268] & 0xFC, kept.aby[268] & 0xFC);  // foreign service flags
    EXPECT_EQ(Text(m_New.aby + 272, 16), Text(kept.aby + 272, 16));

    // The edition defaults, and the plan choice over an empty catalogue: plan 0 in slot 0, the rest
    // none, one plan chosen.
    EXPECT_EQ(m_New.nGet<S::kEdition>(), 100);
    EXPECT_EQ(m_New.nGet<S::kForeignerDistrict>(), -1);
    EXPECT_EQ(m_New.nGetAt<S::kHisaku>(0), 0);
    for (uint32_t i = 1; i < 5; ++i) {
        EXPECT_EQ(m_New.nGetAt<S::kHisaku>(i), -1);
    }
}

// The plans come from the seeded choice with the leadership, the intelligence and, as the seed, war
// plus politics of the converted officer: the same plans as a direct choice with those values. The
// abilities are picked so that a swap of leadership and intelligence changes the count chosen.
TEST_F(CPersonConvertTest, PlansComeFromTheSeededChoiceOfTheOfficersAbilities) {
    CHisakuElement* table = g_GameData.cGetHisakuElement();
    table->Bind();
    table->SetLoadedCount(60);
    const int32_t types[] = {2, 2, 2, 0, 1, 0, 3, 3};  // plans 10..17
    for (int32_t k = 0; k < 8; ++k) {
        SHisakuSaveData* r = table->pGetRecord(static_cast<uint32_t>(10 + k));
        r->Set<SHisakuSaveData::kNumber>(10 + k);
        std::memset(r->pbyGet<SHisakuSaveData::kName>(), 0, SHisakuSaveData::kName.uiLength);
        r->pbyGet<SHisakuSaveData::kName>()[0] = 'P';
        r->Set<SHisakuSaveData::kType>(types[k]);
        r->Set<SHisakuSaveData::kPoint>(100);
    }
    struct SCase {
        int32_t lead, war, intel, politics;
    };
    const SCase cases[] = {{85, 40, 100, 23}, {60, 7, 80, 90}, {100, 61, 30, 5}};
    for (const SCase& c : cases) {
        m_Old.Set<S::kTousotsuBase>(c.lead);
        m_Old.Set<S::kBuryokuBase>(c.war);
        m_Old.Set<S::kChiryokuBase>(c.intel);
        m_Old.Set<S::kSeijiBase>(c.politics);
        EHisaku expected[5];
        const int32_t count = CPerson::nCalcSuitableHisaku(c.lead, c.intel, expected, c.war + c.politics);
        ASSERT_GT(count, 1) << c.lead;
        EXPECT_EQ(CExchangePersonElement::ConvertOriginal(m_New, m_Old), count) << c.lead;
        for (uint32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(m_New.nGetAt<S::kHisaku>(i), expected[i]) << "lead " << c.lead << " slot " << i;
        }
    }
}

TEST_F(CPersonConvertTest, TextsStayWithinTheirFields) {
    const struct {
        SRawBytes field;
        const char* pszOld;  // the older field's bytes, its full width
        const char* pszNew;  // what the new field holds, its full width
    } cases[] = {
        // Terminated texts, cut to their field with the terminator; the bytes after the terminator
        // keep what the new record held (0xC3).
        {S::kMeiName, "\x8e\x9c\0\x41\x42", "\x8e\x9c\0\xC3\xC3"},
        {S::kSeiName, "ABCDE", "ABCD\0"},  // no terminator: the width bounds the read
        {S::kAzaName, "\0QQQQ", "\0\xC3\xC3\xC3\xC3"},
        {S::kRuby, "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwx"},
        {S::kAzaRuby, "short\0zzzzzzz", "short\0\xC3\xC3\xC3\xC3\xC3\xC3\xC3"},
    };
    for (const auto& c : cases) {
        std::memcpy(m_Old.aby + c.field.uiOffset, c.pszOld, c.field.uiLength);
    }
    CExchangePersonElement::ConvertOriginal(m_New, m_Old);
    for (const auto& c : cases) {
        EXPECT_EQ(Text(m_New.aby + c.field.uiOffset, c.field.uiLength), std::string(c.pszNew, c.field.uiLength))
            << "offset " << c.field.uiOffset;
    }
    // The full-width family name does not run into the reading that follows it.
    EXPECT_EQ(m_New.aby[12], 'a');
}

}  // namespace
}  // namespace person_convert_test
