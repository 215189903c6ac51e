// Action units: the raw action-unit record with its default values, the unit handle with its field
// operations and life cycle, and the table of 1,300.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CPerson;
class CForce;

// Commands (EQuorCmd) with a meaning of their own to the records and the rules.
inline constexpr int32_t kQuorCmdSeizou = 3;          // weapon production
inline constexpr int32_t kQuorCmdHisakuKaihatsu = 5;  // secret-plan development
inline constexpr int32_t kQuorCmdKenkyuu = 6;         // research
inline constexpr int32_t kQuorCmdTansaku = 7;         // search
inline constexpr int32_t kQuorCmdTouyou = 8;          // officer recruitment
inline constexpr int32_t kQuorCmdGaikou = 10;         // diplomacy
// Commands that carry soldiers and arms toward a city.
inline constexpr int32_t kQuorCmdYusou = 11;  // transport
inline constexpr int32_t kQuorCmdKikan = 13;  // return

struct SActionUnitSaveData : TRawRecord<80> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 20);
    static constexpr SRawField kCommand = RawSignedBits(0, 19, 13);  // -1: a free slot
    static constexpr SRawArray kPerson = RawArray(RawI32(4), 5);
    static constexpr SRawField kDistrict = RawSignedBits(24, 31, 25);
    static constexpr SRawField kCity = RawSignedBits(24, 24, 18);
    static constexpr SRawField kCounter = RawBits(24, 6, 0);
    static constexpr SRawField kCounterStart = RawBits(28, 31, 25);
    static constexpr SRawField kReturn = RawBits(28, 24, 24);
    static constexpr SRawField kSoldier = RawSignedBits(28, 23, 3);
    static constexpr SRawField kFlagA = RawBits(36, 10, 10);
    static constexpr SRawField kFlagB = RawBits(36, 9, 9);
    static constexpr SRawField kPurpose = RawSignedBits(36, 8, 1);  // EGaikouPurpose, -1 none
    static constexpr SRawField kSecondCity = RawSignedBits(40, 31, 25);
    static constexpr SRawField kTarget = RawSignedBits(40, 24, 13);
    static constexpr SRawField kSupplyKind = RawSignedBits(40, 12, 5);  // ESupplyKind, -1 none
    // The seven arms counts, EHeisou 0..6.
    static constexpr SRawField kShousha = RawSignedBits(32, 31, 11);
    static constexpr SRawField kTouseki = RawSignedBits(36, 31, 11);
    static constexpr SRawField kJuusou = RawSignedBits(44, 31, 11);
    static constexpr SRawField kOotate = RawSignedBits(48, 31, 11);
    static constexpr SRawField kKogai = RawSignedBits(52, 31, 11);
    static constexpr SRawField kSensha = RawSignedBits(56, 31, 11);
    static constexpr SRawField kRendo = RawSignedBits(60, 31, 11);

    // The values every record of a new game-data object starts with: a free slot with no officers,
    // district or city; counters, soldiers, the first two arms, both flags and the target 0.
    constexpr SActionUnitSaveData();
};

namespace action_unit_detail {
// The default record, worked out once at compile time: constructing the 1,300 records is a copy.
consteval TRawRecord<80> MakeDefaultRecord() {
    using S = SActionUnitSaveData;
    TRawRecord<80> r;
    r.Set<S::kNumber>(-1);
    r.Set<S::kCommand>(-1);
    for (uint32_t i = 0; i < S::kPerson.uiCount; ++i) {
        r.SetAt<S::kPerson>(i, -1);
    }
    r.Set<S::kDistrict>(-1);
    r.Set<S::kCity>(-1);
    r.Set<S::kCounter>(0);
    r.Set<S::kCounterStart>(0);
    r.Set<S::kReturn>(0);
    r.Set<S::kSoldier>(0);
    r.Set<S::kShousha>(0);
    r.Set<S::kTouseki>(0);
    r.Set<S::kFlagA>(0);
    r.Set<S::kFlagB>(0);
    r.Set<S::kTarget>(0);
    return r;
}
inline constexpr TRawRecord<80> kDefaultRecord = MakeDefaultRecord();
}  // namespace action_unit_detail

constexpr SActionUnitSaveData::SActionUnitSaveData() : TRawRecord<80>(action_unit_detail::kDefaultRecord) {}
static_assert(sizeof(SActionUnitSaveData) == 80);

// The diplomacy purpose and supply kind of a unit (-1 none).
using EGaikouPurpose = int32_t;
using ESupplyKind = int32_t;

class CActionUnit : public TRawHandle<SActionUnitSaveData, OBJECT_KIND_ACTION_UNIT> {
    using S = SActionUnitSaveData;

public:
    static constexpr uint32_t kPersonSlots = 5;
    static constexpr int32_t kHeisouNum = 7;
    static constexpr int32_t kMaxEquipment = 1'000'000;
    // The buckets the command manager executes units in; commands without a bucket of their own give 14.
    static constexpr int32_t kExecuteIndexOther = 14;
    // A target naming foreign force f is 64 + f.
    static constexpr int32_t kForeignerTargetBase = 64;
    static constexpr int32_t kForeignerForceNum = 6;
    // The units the game data holds.
    static constexpr int32_t kActionUnitNum = 1300;

    constexpr CActionUnit() = default;

    int32_t nGetNumber() const { return m_pRecord->nGet<S::kNumber>(); }
    // The unit's slot in the game data's table (what officers' locations name); -1 for a handle
    // outside that table.
    int32_t nGetSlot() const;
    EQuorCmd eGetCommand() const { return static_cast<EQuorCmd>(m_pRecord->nGet<S::kCommand>()); }
    // The officer in slot 0..4; 0 for a slot of 5 or more.
    EPerson eGetPerson(uint32_t slot) const { return static_cast<EPerson>(m_pRecord->nGetAt<S::kPerson>(slot)); }
    // Stores an officer (0..1,499, or -1); ignored for a slot of 5 or more.
    void SetPerson(uint32_t slot, EPerson person) { m_pRecord->SetMinMaxKeepNoneAt<S::kPerson, 0, 1499>(slot, person); }
    void ClearPerson();
    CPerson* pGetPerson(uint32_t slot) const;
    // The first occupied slot's officer, or null.
    CPerson* pGetTopPerson() const;
    // Whether any of the officers is his force's sovereign.
    bool IsSovereign() const;

    EDistrict eGetDistrict() const { return static_cast<EDistrict>(m_pRecord->nGet<S::kDistrict>()); }
    ECity eGetCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kCity>()); }
    ECity eGetSecondCity() const { return static_cast<ECity>(m_pRecord->nGet<S::kSecondCity>()); }
    int32_t nGetTarget() const { return m_pRecord->nGet<S::kTarget>(); }
    EGaikouPurpose eGetGaikouPurpose() const { return m_pRecord->nGet<S::kPurpose>(); }
    // The diplomacy purpose, clamped to 0..11.
    void SetGaikouPurpose(EGaikouPurpose p) { m_pRecord->SetMinMax<S::kPurpose, 0, 11>(p); }
    ESupplyKind eGetSupplyKind() const { return m_pRecord->nGet<S::kSupplyKind>(); }
    int32_t nGetCounter() const { return m_pRecord->nGet<S::kCounter>(); }
    int32_t nGetCounterStart() const { return m_pRecord->nGet<S::kCounterStart>(); }
    bool IsReturn() const { return m_pRecord->isSet<S::kReturn>(); }
    bool IsFlagA() const { return m_pRecord->isSet<S::kFlagA>(); }
    bool IsFlagB() const { return m_pRecord->isSet<S::kFlagB>(); }
    // Flag A: for a recruitment, the officer sought cannot be won.
    void SetFlagA(bool set) { m_pRecord->Set<S::kFlagA>(set ? 1 : 0); }
    // Months still to go, clamped to 0..31.
    void SetCounter(int32_t n) { m_pRecord->SetMinMax<S::kCounter, 0, 31>(n); }
    // The target (an arm, plan, technology, officer or city by the command), clamped to -1..1,299.
    void SetTarget(int32_t n) { m_pRecord->SetMinMax<S::kTarget, -1, 1299>(n); }

    // The force of the unit's district; -1 / null when the district does not exist.
    EForce eGetForce() const;
    CForce* pGetForce() const;
    // The unit's district is ruled by the player directly.
    bool IsUserDistrict() const;
    // The unit's force carries the player flag.
    bool IsUserForce() const;

    // Soldiers carried, -1..1,000,000.
    int32_t nGetSoldier() const { return m_pRecord->nGet<S::kSoldier>(); }
    void SetSoldier(int32_t n) { m_pRecord->SetMinMax<S::kSoldier, -1, kMaxEquipment>(n); }

    // Arms counts, each clamped to -1..1,000,000.
    void SetShousha(int32_t n) { m_pRecord->SetMinMax<S::kShousha, -1, kMaxEquipment>(n); }
    void SetTouseki(int32_t n) { m_pRecord->SetMinMax<S::kTouseki, -1, kMaxEquipment>(n); }
    void SetJuusou(int32_t n) { m_pRecord->SetMinMax<S::kJuusou, -1, kMaxEquipment>(n); }
    void SetOotate(int32_t n) { m_pRecord->SetMinMax<S::kOotate, -1, kMaxEquipment>(n); }
    void SetKogai(int32_t n) { m_pRecord->SetMinMax<S::kKogai, -1, kMaxEquipment>(n); }
    void SetSensha(int32_t n) { m_pRecord->SetMinMax<S::kSensha, -1, kMaxEquipment>(n); }
    void SetRendo(int32_t n) { m_pRecord->SetMinMax<S::kRendo, -1, kMaxEquipment>(n); }
    // The count of arm 0..6; 0 for other arms.
    int32_t nGetHeisouNum(EHeisou arm) const {
        switch (static_cast<int32_t>(arm)) {
            case 0: return m_pRecord->nGet<S::kShousha>();
            case 1: return m_pRecord->nGet<S::kTouseki>();
            case 2: return m_pRecord->nGet<S::kJuusou>();
            case 3: return m_pRecord->nGet<S::kOotate>();
            case 4: return m_pRecord->nGet<S::kKogai>();
            case 5: return m_pRecord->nGet<S::kSensha>();
            case 6: return m_pRecord->nGet<S::kRendo>();
            default: return 0;
        }
    }
    // Sets arm 0..6 through its setter; other arms ignored.
    void SetHeisouNum(EHeisou arm, int32_t n);
    // The seven counts into out[0..6].
    void GetHeisouNumArray(int32_t* out) const;
    // count := min(1,000,000, count + n) for the one arm named; arms outside 0..6 ignored.
    void AddHeisouNum(EHeisou arm, int32_t n);
    // count := max(-1, count - n); arms outside 0..6 ignored.
    void SubHeisouNum(EHeisou arm, int32_t n);

    // Targets that name a foreign force.
    static int32_t nCalcTargetForForeignerForce(EForeignerForce f);
    static EForeignerForce eCalcTargetForeignerForce(int32_t target);
    void SetTargetForeignerForce(EForeignerForce f);
    EForeignerForce eGetTargetForeignerForce() const;

    // The buildings the unit occupies into out[0..2] (unused entries -1); returns their number.
    int32_t GetHouse(EHouse* out) const;
    void GetActionUnitSaveData(SActionUnitSaveData& out) const { out = *m_pRecord; }
    // Adds the officer to the first empty slot, taking his district and city; nothing for null.
    void SetPerson(CPerson* person);
    // Empties every slot holding the officer.
    void DeletePerson(CPerson* person);

    // The bucket the command manager executes this unit in.
    int32_t nGetExecuteIndex() const { return nCalcExecuteIndex(eGetCommand()); }
    static int32_t nCalcExecuteIndex(EQuorCmd command);

    // Fills a free slot (full form): dissolves the units the officers belong to, stores every field,
    // posts the officers to the unit and their buildings, and tells the AI's tally.
    void MakeUnit(EQuorCmd command, const EPerson* persons, EDistrict district, ECity city, int32_t target,
                  int32_t counter, int32_t isReturn, int32_t soldier, int32_t shousha, int32_t touseki, int32_t flagA,
                  int32_t flagB, const EHouse* houses, EGaikouPurpose purpose, ECity secondCity, ESupplyKind supply);
    // Building form: one building, for the first officer.
    void MakeUnit(EQuorCmd command, const EPerson* persons, EDistrict district, ECity city, int32_t target,
                  int32_t counter, int32_t isReturn, int32_t soldier, int32_t shousha, int32_t touseki, int32_t flagA,
                  int32_t flagB, EHouse house, EGaikouPurpose purpose, ECity secondCity, ESupplyKind supply);
    // Count form: arms 0 and 1 start at 0, then all seven counts come from counts[0..6].
    void MakeUnit(EQuorCmd command, const EPerson* persons, EDistrict district, ECity city, int32_t target,
                  const int32_t* counts, int32_t counter, int32_t isReturn, int32_t soldier, int32_t flagA,
                  int32_t flagB, EHouse house, EGaikouPurpose purpose, ECity secondCity, ESupplyKind supply);
    // Frees the slot: every field back to its empty value (the unit number stays).
    void Clear();
    // The unit ends: the AI's tally, the buildings, the city's transport counts and the force's
    // development and research fields are released, then the slot is cleared.
    void DisappearUnit();
    // The unit's work is done: it becomes a return unit (command 13) in the same slot.
    CActionUnit* pExecuteReturnProcess();
    // The unit arrives at its target city.
    CActionUnit* pExecuteEnterProcess();
};

inline constexpr SRawTableForm kActionUnitTableForm{.eKind = DATA_KIND_ACTION_UNIT, .bCapLink = true};

class CActionUnitElement : public TRawTable<CActionUnit, 1300, kActionUnitTableForm> {
public:
    CActionUnit* pcGetActionUnit(EActionUnit n) { return pcGet(static_cast<uint32_t>(n)); }
    const CActionUnit* pcGetActionUnit(EActionUnit n) const { return pcGet(static_cast<uint32_t>(n)); }
    // The first free slot (command -1) from 0 upward; null when every slot is taken.
    CActionUnit* pcGetEmptyActionUnit();
};
