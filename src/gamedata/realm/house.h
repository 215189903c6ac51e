// Houses (buildings): the raw house record, the house handle with its worker and its output and cost
// rules, and the table of 480 (city x 12 + slot).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/house_design.h"

class CActionUnit;
class CCity;
class CForce;
class CPerson;

// The state of a house: 0 under construction, 1 completed (stored clamped to 0..2).
enum EHouseStatus : int32_t {
    HOUSE_STATUS_BUILDING = 0,
    HOUSE_STATUS_COMPLETED = 1,
};

struct SHouseSaveData : TRawRecord<20> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 22);
    static constexpr SRawField kDesign = RawSignedBits(0, 21, 14);  // 255 (-1): an empty plot
    static constexpr SRawField kStatus = RawSignedBits(0, 13, 10);
    static constexpr SRawField kConstructCounter = RawSignedBits(0, 9, 5);  // months of an extension to go
};
static_assert(sizeof(SHouseSaveData) == 20);

using SHouseInit = TRecordInit<SHouseSaveData>;

class CHouse : public TRawHandle<SHouseSaveData, OBJECT_KIND_HOUSE> {
public:
    static constexpr int32_t kHouseNum = 480;
    static constexpr int32_t kHousePerCity = 12;
    static constexpr int32_t kConstructCounterMax = 12;

    constexpr CHouse() = default;

    EHouse eGetNumber() const { return static_cast<EHouse>(m_pRecord->nGet<SHouseSaveData::kNumber>()); }
    // The city: the house number / 12.
    ECity eGetCity() const { return static_cast<ECity>(eGetNumber() / kHousePerCity); }
    // The stored design; -1 for an empty plot.
    EHouseDesign eGetDesign() const { return static_cast<EHouseDesign>(m_pRecord->nGet<SHouseSaveData::kDesign>()); }
    // 0 under construction, 1 completed (EHouseStatus).
    int32_t nGetStatus() const { return m_pRecord->nGet<SHouseSaveData::kStatus>(); }
    // The slot holds no building.
    bool IsAkichi() const { return eGetDesign() == -1; }
    int32_t nGetConstructCounter() const { return m_pRecord->nGet<SHouseSaveData::kConstructCounter>(); }

    // Record setters, clamped to the fields' ranges (design -1 makes an empty plot).
    void SetDesign(EHouseDesign design) { m_pRecord->SetMinMaxKeepNone<SHouseSaveData::kDesign, 0, 39>(design); }
    void SetStatus(EHouseStatus status) { m_pRecord->SetMinMax<SHouseSaveData::kStatus, 0, 2>(status); }
    // An empty plot: no design and status -1 (the one place the status is written below 0).
    void SetEmptyPlot() {
        SetDesign(static_cast<EHouseDesign>(-1));
        m_pRecord->Set<SHouseSaveData::kStatus>(-1);
    }
    // Status := 1 (completed).
    void ClearHouseStatus() { SetStatus(HOUSE_STATUS_COMPLETED); }
    // Extension counter := value clamped to 0..12.
    void SetConstructCounter(int32_t months) {
        m_pRecord->SetMinMax<SHouseSaveData::kConstructCounter, 0, kConstructCounterMax>(months);
    }

    // The officer working in the house (derived data, never saved), -1 for none.
    EPerson eGetWorker() const { return m_eWorker; }
    void SetWorker(EPerson person) { m_eWorker = person; }

    // The house's city, district and force; null / -1 when missing.
    CCity* pGetCity() const;
    EDistrict eGetDistrict() const;
    EForce eGetForce() const;
    CForce* pGetForce() const;

    // The stored design's handle; null for an empty plot.
    CHouseDesign* pGetDesign() const;
    // The design's kind, level, production type and name; -1, 0, -1 and empty for an empty plot.
    EHouseDesignKind eGetKind() const;
    int32_t nGetDesignLevel() const;
    EProductionType eGetProductionType() const;
    std::string_view strGetDesignName() const;
    // The design's level is 5 / 4; false for an empty plot.
    bool IsMaxLevel() const;
    bool IsNextMaxLevel() const;
    // A design and status 0.
    bool IsBuilding() const;

    // Raises the design to the next level of its kind; false for an empty plot or level 5.
    bool bIncDesignLevel();

    // The effective level: the design level, lowered by parameter 807 (not below 1) while the force
    // is a boosted target of secret plan 24; 0 for an empty plot.
    int32_t nGetLevel() const;
    // The design of the same kind at the effective level; the stored design when either is missing.
    EHouseDesign eGetRevisedDesign() const;

    // The product of the revised design (moved by *designOffset when given) for type in the house's
    // city; 0 when finishedOnly is set and the house is being built, for another type, a missing
    // design or city.
    int32_t CalcHousePruducts(EProductionType type, int32_t finishedOnly, const int32_t* designOffset) const;
    // The month's output of one house for type with its worker (the house's own when null), the
    // design moved by *designOffset when given: -1 without a city, for another type or without a
    // force; 0 for an empty plot, a house being built, no worker or no district.
    int32_t CalcOneHouseIncome(EProductionType type, const CPerson* worker, const int32_t* designOffset) const;
    // What enemy secret plan 1 or 2 takes from the house's gold, food or soldiers: amount gets the
    // loss (0 when no force runs the plan against the house's force) and the answer is true; for
    // another plan amount := 0 and false; for a house of another kind false, amount untouched.
    bool bCalcHisakuEffect(EHisaku plan, int32_t& amount, EForce force) const;
    // The output after enemy plans, held to the city's growth margin for type; 0 when there is none.
    int32_t CalcHouseIncome(EProductionType type, const int32_t* designOffset) const;
    // The arms of one kind a workshop worked by officer makes in a month (1 for arms 0 and 1, at
    // least 1 otherwise); 0 without officer, city, force or a recruiting-office design at the
    // house's effective level.
    int32_t CalcSeizouHeisou(EHeisou arm, EPerson officer) const;
    // What a workshop can make: producible[k] and reason[k] for the 7 arms (reason 0 producible,
    // 1 technology, 2 city technique, 3 stock full, 4 nobody to order; -1 not asked), count the
    // producible arms. Without force, design or city nothing is asked (all reasons -1).
    void IsProduceable(int32_t& count, int32_t* producible, int32_t* reason) const;
    // The cost of extending the house by one level; -1 at level 5, for an empty plot or without a force.
    int32_t nGetToushiCost() const;
    // The months an extension by one level takes (at least 1); -1 at level 5, for an empty plot or
    // without a force.
    int32_t nGetToushiSpan() const;

    // The action unit the worker is located in (location codes 256..1,555): its number, or -1 without
    // worker or unit; its handle, or null.
    EActionUnit eGetWorkActionUnit() const;
    CActionUnit* pGetWorkActionUnit() const;
    // A design and a worker placed in an action unit (eGetWorkActionUnit is not -1).
    bool IsWorking() const;
    // The facility's result kind for the month: -1 without a design (facility kind -1) or while it is
    // under construction, 0 when it is completed and IsWorking is false, otherwise 1 (a facility being
    // extended counts as working whether or not anybody works there).
    int32_t nGetResultKind() const;
    // Stops the worker's command (through the rules library) when his action unit is executing one,
    // then makes the slot an empty plot: status 1, extension counter 0.
    void Remove(int32_t mode);

    // The worker's handle; null without a worker.
    CPerson* pGetWorker() const;

private:
    EPerson m_eWorker = static_cast<EPerson>(-1);
};

inline constexpr SRawTableForm kHouseTableForm{.eKind = DATA_KIND_HOUSE, .bCapLink = true};

class CHouseElement : public TRawTable<CHouse, 480, kHouseTableForm> {
public:
    CHouse* pcGetHouse(EHouse n) { return pcGet(static_cast<uint32_t>(n)); }
    const CHouse* pcGetHouse(EHouse n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SHouseElementBackup = CHouseElement::SBackup;
static_assert(sizeof(SHouseElementBackup) == 9600);

// The number of houses whose city is city (any when -1) and whose status is status (any when -1);
// the design is not looked at, so an empty plot counts by its status too.
int32_t GetNumOfHouseInCity(ECity city, EHouseStatus status);
