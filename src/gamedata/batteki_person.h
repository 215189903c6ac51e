// Promoted officers: the record (the officer, the recorded abilities, tactics, skills, trainings and
// expeditions taken), its handle with the ability and skill queries, and the table of 10.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CPerson;
enum EHouseDesignKind : int32_t;

struct SBattekiPersonSaveData : TRawRecord<160> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 27);
    static constexpr SRawField kActive = RawBits(0, 26, 26);
    static constexpr SRawField kPerson = RawSignedBits(0, 25, 14);
    static constexpr SRawField kRecordedParam0 = RawSignedBits(0, 13, 6);
    static constexpr SRawArray kRecordedParam = RawArray(RawI8(4), 3);  // recorded values 1..3
    static constexpr SRawField kTactic = RawSignedBits(8, 31, 23);
    static constexpr SRawArray kSkills = RawArray(RawI32(12), 20);
    static constexpr SRawArray kTraining = RawArray(RawI32(92), 3);
    static constexpr SRawField kStartTurn = RawI16(104);
    static constexpr SRawArray kEvent = RawArray(RawI32(108), 3);
    static constexpr SRawArray kTactics = RawArray(RawI32(120), 5);
    static constexpr SRawField kType = RawSignedBits(140, 31, 29);
    static constexpr SRawField kHouseKind = RawBits(140, 28, 24);       // the house kind of the promotion
    static constexpr SRawField kForeignerHeika = RawBits(140, 21, 16);  // byte +141 bits 5..0
};
static_assert(sizeof(SBattekiPersonSaveData) == 160);

class CBattekiPerson : public TRawHandle<SBattekiPersonSaveData, OBJECT_KIND_BATTEKI_PERSON> {
public:
    using S = SBattekiPersonSaveData;
    static constexpr uint32_t kTrainingSlots = 3;

    constexpr CBattekiPerson() = default;

    // The ability values of the record by kind.
    static constexpr uint32_t kParamTousotsu = 0;
    static constexpr uint32_t kParamBuryoku = 1;
    static constexpr uint32_t kParamChiryoku = 2;
    static constexpr uint32_t kParamSeiji = 3;
    // The start turn of no expedition.
    static constexpr int32_t kNoStartTurn = -1;

    EBattekiPerson eGetNumber() const { return static_cast<EBattekiPerson>(m_pRecord->nGet<S::kNumber>()); }
    void SetNumber(int32_t n) { m_pRecord->SetMinMax<S::kNumber, 0, 9>(n); }
    bool IsActive() const { return m_pRecord->isSet<S::kActive>(); }
    void SetActive(bool active) { m_pRecord->Set<S::kActive>(active ? 1 : 0); }
    EPerson eGetPerson() const { return static_cast<EPerson>(m_pRecord->nGet<S::kPerson>()); }
    void SetPerson(int32_t p) { m_pRecord->SetMinMax<S::kPerson, 0, 1499>(p); }
    // The record's own ability values (kParamTousotsu .. kParamSeiji; 0 past them): a candidate's
    // values, kept once he is an officer.
    int32_t nGetRecordedParam(uint32_t i) const {
        return i == 0 ? m_pRecord->nGet<S::kRecordedParam0>() : m_pRecord->nGetAt<S::kRecordedParam>(i - 1);
    }
    // Held to 1..100; nothing past kParamSeiji.
    void SetRecordedParam(uint32_t i, int32_t v) {
        if (i == 0) {
            m_pRecord->SetMinMax<S::kRecordedParam0, 1, 100>(v);
        } else {
            m_pRecord->SetMinMaxAt<S::kRecordedParam, 1, 100>(i - 1, v);
        }
    }
    ETactics eGetTactic() const { return static_cast<ETactics>(m_pRecord->nGet<S::kTactic>()); }
    void SetTactic(int32_t t) { m_pRecord->SetMinMax<S::kTactic, 0, 254>(t); }
    // The turn the expedition began; kNoStartTurn (the halfword's all ones) when none is under way.
    int32_t nGetStartTurn() const { return m_pRecord->nGet<S::kStartTurn>(); }
    void SetStartTurn(int32_t turn) { m_pRecord->Set<S::kStartTurn>(turn); }
    int32_t eGetType() const { return m_pRecord->nGet<S::kType>(); }
    void SetType(int32_t type) { m_pRecord->SetMinMax<S::kType, 0, 2>(type); }
    EHouseDesignKind eGetHouseKind() const { return static_cast<EHouseDesignKind>(m_pRecord->nGet<S::kHouseKind>()); }
    void SetHouseKind(int32_t kind) { m_pRecord->SetMinMax<S::kHouseKind, 0, 7>(kind); }
    // Bit n set: a troop arm of foreign troop type n was granted.
    int32_t nGetForeignerHeikaBits() const { return m_pRecord->nGet<S::kForeignerHeika>(); }
    void SetForeignerHeikaBits(int32_t bits) { m_pRecord->Set<S::kForeignerHeika>(bits); }

    // The officer of the record; null when he lies outside the officer table.
    const CPerson* pcGetPerson() const;
    CPerson* pcGetPerson();

    // The officer's base abilities (leadership, war, intelligence, politics); -1 without the officer.
    int32_t nGetTousotsu() const;
    int32_t nGetBuryoku() const;
    int32_t nGetChiryoku() const;
    int32_t nGetSeiji() const;
    // Write the officer's base ability held to 1..100; nothing without the officer.
    void SetTousotsu(int32_t v);
    void SetBuryoku(int32_t v);
    void SetChiryoku(int32_t v);
    void SetSeiji(int32_t v);

    // Skill word i (0 past 20); the setter keeps -1, holds other values to 0..1 and ignores i past 20.
    int32_t eGetSkills(uint32_t i) const { return m_pRecord->nGetAt<S::kSkills>(i); }
    void SetSkills(uint32_t i, int32_t v) { m_pRecord->SetMinMaxKeepNoneAt<S::kSkills, 0, 1>(i, v); }
    // The promotion gave the skill, or the officer has it himself; false without the officer.
    bool IsGetSkills(ESkill s) const;

    // Training slot i (-1 none; 0 past 3); the setter keeps -1 and holds other values to 0..49.
    EBattekiTraining eGetTraining(uint32_t i) const {
        return static_cast<EBattekiTraining>(m_pRecord->nGetAt<S::kTraining>(i));
    }
    void SetTraining(uint32_t i, int32_t v) { m_pRecord->SetMinMaxKeepNoneAt<S::kTraining, 0, 49>(i, v); }
    // The leading training slots in use (0..3).
    int32_t nGetTrainingCount() const;

    // Expedition slot i (-1 none; 0 past 3); the setter keeps -1 and holds other values to 0..49.
    EBattekiExpedition eGetEvent(uint32_t i) const {
        return static_cast<EBattekiExpedition>(m_pRecord->nGetAt<S::kEvent>(i));
    }
    void SetEvent(uint32_t i, int32_t v) { m_pRecord->SetMinMaxKeepNoneAt<S::kEvent, 0, 49>(i, v); }

    // Learned tactic i (0 past 5); the setter keeps -1 and holds other values to 0..254.
    ETactics eGetTactics(uint32_t i) const { return static_cast<ETactics>(m_pRecord->nGetAt<S::kTactics>(i)); }
    void SetTactics(uint32_t i, int32_t v) { m_pRecord->SetMinMaxKeepNoneAt<S::kTactics, 0, 254>(i, v); }

    // The promotion ends: the record is no longer in use and its three training slots are emptied.
    void Clear();
};

inline constexpr SRawTableForm kBattekiPersonTableForm{};

class CBattekiPersonElement : public TRawTable<CBattekiPerson, 10, kBattekiPersonTableForm> {
public:
    CBattekiPerson* pcGetBattekiPerson(EBattekiPerson n) { return pcGet(static_cast<uint32_t>(n)); }
    const CBattekiPerson* pcGetBattekiPerson(EBattekiPerson n) const { return pcGet(static_cast<uint32_t>(n)); }
    // The first record in use: the current promoted officer; -1 when none is.
    EBattekiPerson eGetValidBattekiPerson() const;
};
using SBattekiPersonElementBackup = CBattekiPersonElement::SBackup;
