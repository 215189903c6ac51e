// The evaluator of event data descriptors: numbers, done and event flags, variables, and the
// attribute rows of officers, cities, forces, districts, items, kingdoms and ranks.
#include "events/event_valuate_data.h"

#include "core/lowlib/func_min_max.h"
#include "core/lowlib/little_endian.h"
#include "core/lowlib/raw_field.h"
#include "events/event_manager.h"
#include "events/event_runtime_data.h"
#include "gamedata/adjust_param.h"
#include "gamedata/event_save_data.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/kingdom.h"

namespace {

// How a row stores an update.
enum class EStore : uint8_t {
    READ_ONLY,  // updates ignored
    CLAMP,      // held to min..max
    KEEP_NONE,  // -1 as it comes, else held to min..max
    FLAG,       // 1 for a non-zero value, else 0
};

// One attribute: a selector and the record field it reads and writes.
struct SRow {
    // Compared with byte 1 of the descriptor. Selector 0 can't serve as a row, since
    // ValuateStandardData answers it with the object's index before a table is searched.
    uint8_t bySelector;
    SRawField field;
    EStore eStore;
    // The bounds count for CLAMP and KEEP_NONE alone; bApplyRow doesn't look at them for the other
    // two kinds.
    int32_t nMin;
    int32_t nMax;
};

constexpr SRow ReadOnly(uint8_t selector, SRawField field) { return {selector, field, EStore::READ_ONLY, 0, 0}; }
constexpr SRow Clamp(uint8_t selector, SRawField field, int32_t min, int32_t max) {
    return {selector, field, EStore::CLAMP, min, max};
}
// For fields where -1 means none. With the bounds 0 to 81 of a person's rank, -1 is stored as -1
// and 200 becomes 81; a plain Clamp would turn the -1 into 0.
constexpr SRow KeepNone(uint8_t selector, SRawField field, int32_t min, int32_t max) {
    return {selector, field, EStore::KEEP_NONE, min, max};
}
constexpr SRow Flag(uint8_t selector, SRawField field) { return {selector, field, EStore::FLAG, 0, 1}; }

using P = SPersonSaveData;
// Searched before the special selectors of ValuatePerson, so a row added here with a number from
// one of those ranges hides the special handling. The gaps, such as 19-38 and 68, are served
// there.
constexpr SRow kPersonRows[] = {
    ReadOnly(6, P::kSex),           Clamp(7, P::kFace, 0, 1999),       ReadOnly(9, P::kBirthYear),
    ReadOnly(10, P::kDebutYear),    ReadOnly(11, P::kDeathYear),       ReadOnly(12, P::kDeathReason),
    Clamp(13, P::kTousotsuBase, 1, 100), Clamp(14, P::kBuryokuBase, 1, 100), Clamp(15, P::kChiryokuBase, 1, 100),
    Clamp(16, P::kSeijiBase, 1, 100), Clamp(17, P::kHeika, 0, 17),     Clamp(18, P::kTactics, 0, 254),
    Clamp(39, P::kBravery, 0, 3),   KeepNone(40, P::kRank, 0, 81),     ReadOnly(41, P::kMibun),
    ReadOnly(42, P::kAffinity),     ReadOnly(43, P::kBloodRelation),   ReadOnly(44, P::kFather),
    ReadOnly(45, P::kMother),       KeepNone(49, P::kBrotherInLaw, 0, 1499), Clamp(60, P::kCharacter, 0, 16),
    Clamp(61, P::kVoiceType, 0, 44), Clamp(63, P::kGiri, 0, 4),        Clamp(64, P::kChuusei, 0, 255),
    Clamp(65, P::kHouroku, 0, 5000), Clamp(66, P::kShikanNen, -350, 350), ReadOnly(67, P::kDistrict),
    ReadOnly(69, P::kHouse),        Flag(70, P::kDoneFlag),            KeepNone(71, P::kRefusalForce, 0, 39),
    Clamp(72, P::kHealth, 0, 2),    Clamp(73, P::kNatureRank, 0, 3),   ReadOnly(74, P::kHihobaku),
    Clamp(95, P::kRefusalCounter, 0, 255),
};

using C = SCitySaveData;
// The gaps at 8-13, 32-34, 46-48, 50, 55 and 64-67 belong to ValuateCity, which tries them after
// this table. Giving a row one of these numbers would bypass its range handling.
constexpr SRow kCityRows[] = {
    ReadOnly(3, C::kProvince),  ReadOnly(5, C::kArea),         ReadOnly(14, C::kType),
    ReadOnly(15, C::kHouseSlotNum), ReadOnly(16, C::kStage),   ReadOnly(17, C::kStage2),
    ReadOnly(35, C::kDistrict), ReadOnly(36, C::kTaishu),      Clamp(37, C::kSoldier, 0, 999'999),
    Clamp(38, C::kWoundSoldier, 0, 999'999), Clamp(39, C::kShousha, 0, 500), Clamp(40, C::kTouseki, 0, 500),
    Clamp(41, C::kJuusou, 0, 999'999), Clamp(42, C::kOotate, 0, 999'999), Clamp(43, C::kKogai, 0, 999'999),
    Clamp(44, C::kSensha, 0, 999'999), Clamp(45, C::kRendo, 0, 999'999), Clamp(49, C::kSecurity, 0, 1000),
    Flag(51, C::kEkibyou),      Flag(52, C::kInago),           Flag(53, C::kHousaku),
    ReadOnly(54, C::kAiPermitTurn),
};

using F = SForceSaveData;
// A kingdom of -1 means the force belongs to none, hence KeepNone. nCircumstance counts the forces
// whose field isn't -1, so an update through selector 4 also changes that count.
constexpr SRow kForceRows[] = {
    ReadOnly(1, F::kSovereign), ReadOnly(2, F::kPlayer), ReadOnly(3, F::kColor),
    KeepNone(4, F::kKingdom, 0, 42), Clamp(5, F::kFaith, 0, 9999),
};

using D = SDistrictSaveData;
// Districts have no special selectors: a number without a row here leaves the inspected value at 0
// and makes an update do nothing.
constexpr SRow kDistrictRows[] = {
    ReadOnly(1, D::kForce), ReadOnly(2, D::kRuler), Clamp(3, D::kGold, 0, 10'000'000), Clamp(4, D::kFood, 0, 10'000'000),
};

using I = SItemSaveData;
// The picture number is read signed, as every item reader takes it.
constexpr SRawField kItemStillSigned = RawSignedBits(52, 9, 0);
// All rows are read-only and the owner, selector 10, is read through the handle, so an update
// descriptor for an item changes nothing.
constexpr SRow kItemRows[] = {
    ReadOnly(3, I::kKind), ReadOnly(4, I::kEffectTitle), ReadOnly(5, I::kEffectValue), ReadOnly(6, I::kSkill),
    ReadOnly(7, I::kRank), ReadOnly(9, I::kForce),       ReadOnly(11, I::kCity),        ReadOnly(12, I::kStatus),
    ReadOnly(13, kItemStillSigned),
};

constexpr SRow kKingdomRows[] = {ReadOnly(4, SKingdomSaveData::kBloodRelation)};

using R = SRankSaveData;
constexpr SRow kRankRows[] = {
    ReadOnly(3, R::kSoldier), ReadOnly(4, R::kKind), ReadOnly(5, R::kBonus),
    ReadOnly(6, R::kMeisei),  ReadOnly(7, R::kIkai), ReadOnly(8, R::kSovereign),
};

// Taking the array by reference lets N be deduced, so tables of different lengths share one search
// and no length has to be kept in step by hand.
template <size_t N>
const SRow* psFindRow(const SRow (&rows)[N], uint32_t selector) {
    // A linear search in which the first match wins. The rows needn't be sorted, but a second row
    // with the same selector would never be reached.
    for (const SRow& row : rows) {
        if (row.bySelector == selector) {
            return &row;
        }
    }
    return nullptr;
}

// The selector ranges of the rows that go through the handles' own operations.
constexpr uint32_t kPersonSkillFirst = 19;
// Inclusive, unlike the first-and-count ranges passed to isIn: 19 to 38 gives the skill indices 0
// to 19.
constexpr uint32_t kPersonSkillLast = 38;
constexpr uint32_t kPersonMateFirst = 46;
constexpr uint32_t kPersonFavoriteFirst = 50;
constexpr uint32_t kPersonHateFirst = 55;
constexpr uint32_t kPersonLocation = 68;
constexpr uint32_t kPersonForce = 75;
constexpr uint32_t kPersonLocationCity = 76;
constexpr int32_t kMibunMovable0 = 5;  // the statuses whose location an event may set
constexpr int32_t kMibunMovable1 = 6;
constexpr uint32_t kCityNearbyFirst = 8;
constexpr uint32_t kCityInvaderFirst = 32;
constexpr uint32_t kCityGateFirst = 46;
constexpr uint32_t kCityBarrier = 50;
constexpr uint32_t kCityForce = 55;
constexpr uint32_t kCityGate2First = 64;
constexpr uint32_t kCityBarrier2 = 67;
constexpr uint32_t kForceTechFirst = 6;
// Inclusive as well: selectors 6 to 40 map to the technology indices 0 to 34.
constexpr uint32_t kForceTechLast = 40;
constexpr uint32_t kItemOwner = 10;
constexpr EAdjustParam kParamCircumstance = static_cast<EAdjustParam>(437);

// The end is exclusive: with first 46 and count 3, selector 48 is inside and 49 is not.
bool isIn(uint32_t selector, uint32_t first, uint32_t count) { return selector >= first && selector < first + count; }

// What an object kind evaluates once its record is found: the row's read or store.
class CRowEvaluator {
public:
    // Mode and new value are copied, while the result is bound by reference, so a read writes
    // straight into the caller's variable. The evaluator must therefore not outlive that variable.
    CRowEvaluator(bool inspect, int32_t newValue, int32_t& value) : m_bInspect(inspect), m_nNew(newValue), m_rValue(value) {}

    // A row of a record's field; false when there is no row.
    bool bApplyRow(uint8_t* record, const SRow* row) const {
        // The false return tells the caller that the table doesn't know the selector, and
        // ValuatePerson, ValuateCity, ValuateForce and ValuateItem then go on to their special
        // selectors.
        if (row == nullptr) {
            return false;
        }
        if (m_bInspect) {
            m_rValue = nGetRawField(record, row->field);
            return true;
        }
        switch (row->eStore) {
            case EStore::CLAMP:
                SetRawFieldMinMax(record, row->field, row->nMin, m_nNew, row->nMax);
                break;
            case EStore::KEEP_NONE:
                SetRawFieldMinMaxKeepNone(record, row->field, row->nMin, m_nNew, row->nMax);
                break;
            case EStore::FLAG:
                SetRawField(record, row->field, m_nNew != 0 ? 1 : 0);
                break;
            // An update of a read-only row is dropped, yet the method still returns true: the
            // selector is known, and the caller must not try it as a special one.
            case EStore::READ_ONLY:
                break;
        }
        return true;
    }
    // A value read through the handle, or a store through it.
    template <class TRead, class TStore>
    void Access(TRead read, TStore store) const {
        // Exactly one of the two callables runs, so a read never triggers the store's side
        // effects. An update leaves the result variable as it was.
        if (m_bInspect) {
            m_rValue = read();
        } else {
            store(m_nNew);
        }
    }
    template <class TRead>
    void Read(TRead read) const {
        // For values without a store: in update mode the callable isn't even run and the update is
        // silently ignored.
        if (m_bInspect) {
            m_rValue = read();
        }
    }

private:
    bool m_bInspect;
    int32_t m_nNew;
    int32_t& m_rValue;
};

// The person must not be null, which the caller's lookup ensures. The field table goes first;
// selectors it lacks are turned into an index by subtracting the first number of their range, so
// 25 is skill 6. A selector that fits nowhere changes neither the record nor the result.
void ValuatePerson(const CRowEvaluator& eval, CPerson* person, uint32_t selector) {
    uint8_t* record = person->pGetRecord()->aby;
    if (eval.bApplyRow(record, psFindRow(kPersonRows, selector))) {
        return;
    }
    if (selector >= kPersonSkillFirst && selector <= kPersonSkillLast) {
        const uint32_t k = selector - kPersonSkillFirst;
        eval.Access([&] { return person->IsGetSkills(static_cast<ESkill>(k)) ? 1 : 0; },
                    [&](int32_t v) { person->pGetRecord()->SetAt<P::kSkill>(k, v); });
    } else if (isIn(selector, kPersonMateFirst, CPerson::kMateNum)) {
        // The table is searched earlier, so selector 49, the brother-in-law row, can never arrive
        // here whatever the number of mates.
        const uint32_t k = selector - kPersonMateFirst;
        eval.Access([&] { return static_cast<int32_t>(person->eGetMatePerson(k)); },
                    [&](int32_t v) { person->SetMatePerson(k, static_cast<EPerson>(v)); });
    } else if (isIn(selector, kPersonFavoriteFirst, CPerson::kFavoriteNum)) {
        const uint32_t k = selector - kPersonFavoriteFirst;
        eval.Access([&] { return static_cast<int32_t>(person->eGetFavorites(k)); },
                    [&](int32_t v) { person->SetFavorites(k, static_cast<EPerson>(v)); });
    } else if (isIn(selector, kPersonHateFirst, CPerson::kFavoriteNum)) {
        const uint32_t k = selector - kPersonHateFirst;
        eval.Access([&] { return static_cast<int32_t>(person->eGetHates(k)); },
                    [&](int32_t v) { person->SetHates(k, static_cast<EPerson>(v)); });
    } else if (selector == kPersonLocation) {
        // Reading and storing are not mirror images: the read returns the raw location field,
        // while the store takes a city number and goes through SetLocationCity. The location as a
        // city is read with selector 76.
        eval.Access([&] { return person->pGetRecord()->nGet<P::kLocation>(); },
                    [&](int32_t v) {
                        const int32_t mibun = person->pGetRecord()->nGet<P::kMibun>();
                        // For any other status the update is dropped without a sign to the script.
                        // The status itself is a read-only row, so a descriptor can't change it
                        // first to get past this test.
                        if (mibun == kMibunMovable0 || mibun == kMibunMovable1) {
                            person->SetLocationCity(static_cast<ECity>(v));
                        }
                    });
    } else if (selector == kPersonForce) {
        eval.Read([&] { return static_cast<int32_t>(person->eGetForce()); });
    } else if (selector == kPersonLocationCity) {
        eval.Read([&] { return static_cast<int32_t>(person->eGetLocationCity()); });
    }
}

// A gate defence store: a value below 1 becomes 1, then the city's own clamp.
int32_t nAtLeastOne(int32_t v) { return v < 1 ? 1 : v; }

// Follows the same order as ValuatePerson: table first, then the ranges. These need the handle
// because they take an index, are worked out by the city, or have a limit that isn't constant.
void ValuateCity(const CRowEvaluator& eval, CCity* city, uint32_t selector) {
    uint8_t* record = city->pGetRecord()->aby;
    if (eval.bApplyRow(record, psFindRow(kCityRows, selector))) {
        return;
    }
    // Six neighbours take selectors 8 to 13; 14 is already the city type's row.
    if (isIn(selector, kCityNearbyFirst, 6)) {
        eval.Read([&] { return static_cast<int32_t>(city->eGetNearbyCity(selector - kCityNearbyFirst)); });
    } else if (isIn(selector, kCityInvaderFirst, 3)) {
        eval.Read([&] { return static_cast<int32_t>(city->eGetInvadersCity(selector - kCityInvaderFirst)); });
    } else if (isIn(selector, kCityGateFirst, 3)) {
        const uint32_t k = selector - kCityGateFirst;
        // The lower bound is applied before the handle sees the value, so 0 and -1 both arrive as
        // 1. The barrier below differs: there -1 is kept and 0 is allowed.
        eval.Access([&] { return city->nGetGateDefense(k); }, [&](int32_t v) { city->SetGateDefense(k, nAtLeastOne(v)); });
    } else if (isIn(selector, kCityGate2First, 3)) {
        const uint32_t k = selector - kCityGate2First;
        eval.Access([&] { return city->nGetGateDefense2(k); },
                    [&](int32_t v) { city->SetGateDefense2(k, nAtLeastOne(v)); });
    } else if (selector == kCityBarrier) {
        // The upper limit is asked of the city at the moment of the store, which a constexpr row
        // with a fixed maximum can't express. The read goes through the handle.
        eval.Access([&] { return city->nGetBarrierDefense(); },
                    [&](int32_t v) { SetRawFieldMinMaxKeepNone(record, C::kBarrier, 0, v, city->CalcMaxBarrierDef()); });
    } else if (selector == kCityBarrier2) {
        // The second barrier has its own field but shares the limit of the first, so a change to
        // CalcMaxBarrierDef affects both stores.
        eval.Access([&] { return city->nGetBarrierDefense2(); },
                    [&](int32_t v) { SetRawFieldMinMaxKeepNone(record, C::kBarrier2, 0, v, city->CalcMaxBarrierDef()); });
    } else if (selector == kCityForce) {
        eval.Read([&] { return static_cast<int32_t>(city->eGetForce()); });
    }
}

void ValuateForce(const CRowEvaluator& eval, CForce* force, uint32_t selector) {
    if (eval.bApplyRow(force->pGetRecord()->aby, psFindRow(kForceRows, selector))) {
        return;
    }
    // The read returns the base level of the technology and the store sets the level through the
    // handle, with no clamp applied here. Selector 12, for example, is technology 6.
    if (selector >= kForceTechFirst && selector <= kForceTechLast) {
        const auto t = static_cast<int32_t>(selector - kForceTechFirst);
        eval.Access([&] { return force->nGetTechnologyLevelBase(t); }, [&](int32_t v) { force->SetTechnologyLevel(t, v); });
    }
}

void ValuateItem(const CRowEvaluator& eval, CItem* item, uint32_t selector) {
    if (eval.bApplyRow(item->pGetRecord()->aby, psFindRow(kItemRows, selector))) {
        return;
    }
    if (selector == kItemOwner) {
        eval.Read([&] { return static_cast<int32_t>(item->eGetOwner()); });
    }
}

// Figures of the whole game rather than of one record. Parameter 0 counts the forces that belong
// to a kingdom, 2 the forces whose sovereign holds rank 0, 1 gives the turn and 3 an adjustable
// parameter; any other number gives 0.
int32_t nCircumstance(int32_t param) {
    int32_t count = 0;
    switch (param) {
        case 0:
        case 2:
            for (int32_t f = 0; f < CEventEnvironment::kForceNum; ++f) {
                const CForce* force = cGetForceElement()->pcGetForce(static_cast<EForce>(f));
                // Entries that aren't valid must be passed over, as whatever their kingdom field
                // holds would otherwise be counted.
                if (force == nullptr || !force->IsDataValid()) {
                    continue;
                }
                if (param == 0) {
                    count += force->pGetRecord()->nGet<F::kKingdom>() != -1 ? 1 : 0;
                } else {
                    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(force->eGetSovereign());
                    // The conditional covers the whole && chain, so a missing sovereign adds 0 and
                    // its record isn't touched. Rank 0 is a real rank; having none is -1.
                    count += sovereign != nullptr && sovereign->pGetRecord()->nGet<P::kRank>() == 0 ? 1 : 0;
                }
            }
            return count;
        case 1:
            return g_GameData.pGetGameBlock()->nGet<SGameBlock::kTurn>();
        case 3:
            return nGetAdjustParam(kParamCircumstance);
        default:
            return 0;
    }
}

}  // namespace

// The value is zeroed first, so a descriptor that reaches no record or no known selector yields 0
// instead of the result of the previous evaluation.
uint32_t CEventValuateData::InspectData(const SEvDescHead* desc) {
    m_nMode = kModeInspect;
    m_nValue = 0;
    return ValuateData(desc);
}

// The value of the last inspection survives, because nothing writes m_nValue in update mode. The
// mode stays at update until the next inspection, which matters to anyone calling the public
// dispatchers directly.
uint32_t CEventValuateData::UpdateData(const SEvDescHead* desc, int32_t newValue) {
    m_nNewValue = newValue;
    m_nMode = kModeUpdate;
    return ValuateData(desc);
}

// Skips the number and flag handling of ValuateData. A descriptor of one of those kinds would fall
// to the default case and simply return param, which is why the kind has to be standard.
uint32_t CEventValuateData::InspectStandardData(const SEvDescHead* desc, int32_t param) {
    m_nMode = kModeInspect;
    m_nValue = 0;
    return ValuateStandardData(desc, param);
}

// Handles the three kinds that use the full 32-bit operand and passes the rest on with the low 16
// bits. The mode must have been set beforehand.
uint32_t CEventValuateData::ValuateData(const SEvDescHead* desc) {
    if (desc == nullptr) {
        return kDescBytes;
    }
    // Bytes 4 to 7, lowest first: 10 27 00 00 in hexadecimal gives 10000. Bytes 2 and 3 are not
    // used.
    const uint32_t operand = uiReadLe32(desc->aby + 4);
    switch (desc->aby[0]) {
        case EV_DESC_NUMBER:
            // A number is a constant in the script, so an update has nothing to store into and is
            // ignored.
            if (IsInspect()) {
                m_nValue = static_cast<int32_t>(operand);
            }
            return kDescBytes;
        case EV_DESC_EVENT_IDENTIFY:
            if (const CEventSaveData* data = pcGetEventSaveRecord()) {
                if (IsInspect()) {
                    m_nValue = data->IsGetIdentify(operand);
                } else {
                    data->SetIdentify(operand, m_nNewValue);
                }
            }
            return kDescBytes;
        case EV_DESC_EVENT_FLAG:
            // The bound is checked while the operand is still unsigned; a value such as 0xFFFFFFFF
            // fails here instead of turning into index -1 in the cast. An operand out of range
            // reads as 0 and isn't stored.
            if (const CEventSaveData* data = pcGetEventSaveRecord(); data != nullptr && operand < CEventSaveData::kFlagNum) {
                if (IsInspect()) {
                    m_nValue = data->nGetFlag(static_cast<int32_t>(operand));
                } else {
                    data->SetFlag(static_cast<int32_t>(operand), m_nNewValue);
                }
            }
            return kDescBytes;
        default:
            // The mask zero-extends, so the parameter lies in 0 to 65535 and 0xFFFF arrives as
            // 65535, not as -1.
            return ValuateStandardData(desc, static_cast<int32_t>(operand & 0xFFFFu));
    }
}

// The parameter isn't a record number yet: for the object kinds the event environment translates
// it into an index, the element fetches the record, and the kind's valuate function applies the
// selector.
uint32_t CEventValuateData::ValuateStandardData(const SEvDescHead* desc, int32_t param) {
    if (desc == nullptr) {
        return kDescBytes;
    }
    const uint32_t kind = desc->aby[0];
    const uint32_t selector = desc->aby[1];
    const CEventEnvironment* env = EventEnvironment();
    // Takes the mode and new value as they are now and writes reads into m_nValue, so the callers
    // set these members before they get here.
    const CRowEvaluator eval(IsInspect(), m_nNewValue, m_nValue);
    auto object = [&](int32_t index, auto fetch, auto valuate) {
        // Selector 0 asks for the index itself. It is answered before any lookup, so a negative
        // index is returned as it is and a script can test whether the parameter names an object
        // at all.
        if (selector == 0) {
            eval.Read([&] { return index; });
            return;
        }
        // A negative index never reaches the fetch, and a null record skips the valuation: an
        // inspection then keeps its 0 and an update does nothing.
        if (auto* record = index >= 0 ? fetch(index) : nullptr) {
            valuate(eval, record, selector);
        }
    };
    // Adapts a plain row table to the call form of functions like ValuatePerson, for kinds without
    // special selectors. The lambda keeps a reference to the table, so the table must outlive it;
    // the ones passed here are static.
    auto rows = [](const auto& table) {
        return [&table](const CRowEvaluator& e, auto* handle, uint32_t s) {
            e.bApplyRow(handle->pGetRecord()->aby, psFindRow(table, s));
        };
    };
    switch (kind) {
        case EV_DESC_VARIABLE:
            // Reads use the constant environment and stores fetch the updatable one, which happens
            // in update mode alone. The selector plays no part for variables.
            eval.Access([&] { return env->GetVariable(static_cast<EEventScriptVariable>(param)); },
                        [&](int32_t v) { EventEnvironmentUpdatable()->SetVariable(static_cast<EEventScriptVariable>(param), v); });
            break;
        case EV_DESC_CIRCUMSTANCE:
            eval.Read([&] { return nCircumstance(param); });
            break;
        case EV_DESC_PERSON:
            // The upper bound is tested before the index is cast and handed to the person element;
            // the negative side has already been ruled out by the object lambda.
            object(env->GetPersonIndex(param),
                   [](int32_t i) { return i < CPerson::kPersonNum ? cGetPersonElement()->pcGetPerson(static_cast<EPerson>(i)) : nullptr; },
                   ValuatePerson);
            break;
        case EV_DESC_CITY:
            object(env->GetCityIndex(param), [](int32_t i) { return cGetCityElement()->pcGetCity(static_cast<ECity>(i)); },
                   ValuateCity);
            break;
        case EV_DESC_FORCE:
            object(env->GetForceIndex(param), [](int32_t i) { return cGetForceElement()->pcGetForce(static_cast<EForce>(i)); },
                   ValuateForce);
            break;
        case EV_DESC_DISTRICT:
            object(env->GetDistrictIndex(param),
                   [](int32_t i) { return cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(i)); },
                   rows(kDistrictRows));
            break;
        case EV_DESC_ITEM:
            object(env->GetItemIndex(param), [](int32_t i) { return cGetItemElement()->pcGetItem(static_cast<EItem>(i)); },
                   ValuateItem);
            break;
        case EV_DESC_KINGDOM:
            object(env->GetKingdomIndex(param),
                   [](int32_t i) { return cGetKingdomElement()->pcGetKingdom(static_cast<EKingdom>(i)); },
                   rows(kKingdomRows));
            break;
        case EV_DESC_RANK:
            object(env->GetRankIndex(param), [](int32_t i) { return cGetRankElement()->pcGetRank(static_cast<ERank>(i)); },
                   rows(kRankRows));
            break;
        default:
            // A plain enumeration: the parameter itself.
            eval.Read([&] { return param; });
            break;
    }
    // The size is the same for known, unknown and failed lookups, so the return value doesn't tell
    // whether anything was read or stored.
    return kDescBytes;
}
