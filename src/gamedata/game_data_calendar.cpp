// The game data's calendar: the month counter, year, month and season, their texts, the monthly
// step and the play time.
#include <cstdint>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "platform/kernel/os_time.h"

namespace {

// Shift-JIS texts of the calendar.
constexpr char kKigenzen[] = "\x8b\x49\x8c\xb3\x91\x4f";  // before the common era
constexpr char kNen[] = "\x94\x4e";                      // year
constexpr char kGatsu[] = "\x8c\x8e";                    // month
// Indexed by ESeason in strGetSeason, so the order here must follow that enum, and the count must
// match the limit of 4 tested there.
constexpr const char* kSeasonText[] = {
    "\x8f\x74",  // spring
    "\x89\xc4",  // summer
    "\x8f\x48",  // autumn
    "\x93\x7e",  // winter
};

constexpr int32_t kTurnMax = 32767;

// The start month plus the month counter: the months since the start year began.
int32_t nGetMonthsFromStartYear(const SScenarioHeader& header, const SGameBlock& block) {
    // The start month counts from 0. Start month 3 and counter 10 give 13: one year after the
    // start year, month index 1, shown as 2.
    return header.nGet<SScenarioHeader::kStartMonth>() + block.nGet<SGameBlock::kTurn>();
}

// Negates in unsigned arithmetic, since negating INT32_MIN as a signed value would overflow; here
// it gives 2147483648.
uint32_t uiMagnitude(int32_t value) { return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value); }

}  // namespace

uint32_t CGameData::uiGetSystemSeconds() {
    // Divides before narrowing, so the 32 bits kept are those of the seconds and not of the far
    // larger millisecond count.
    return static_cast<uint32_t>(OSTicksToMilliseconds(OSGetTime()) / 1000);
}

int32_t CGameData::nGetCurrentTurn() const { return m_GameBlock.nGet<SGameBlock::kTurn>(); }

int32_t CGameData::nGetCurrentYear() const {
    return m_ScenarioHeader.nGet<SScenarioHeader::kStartYear>() + nGetMonthsFromStartYear(m_ScenarioHeader, m_GameBlock) / 12;
}

// Same sum as for the current year, but with the caller's turn in place of the stored counter:
// start month 10 and turn 2 give 12 / 12, the year after the start year.
int32_t CGameData::nGetYearOfTurn(int32_t turn) const {
    return m_ScenarioHeader.nGet<SScenarioHeader::kStartYear>() +
           (m_ScenarioHeader.nGet<SScenarioHeader::kStartMonth>() + turn) / 12;
}

EMonth CGameData::eGetCurrentMonth() const {
    return static_cast<EMonth>(nGetMonthsFromStartYear(m_ScenarioHeader, m_GameBlock) % 12);
}

void CGameData::SetCurrentTurn(int32_t turn) { m_GameBlock.SetMinMax<SGameBlock::kTurn, 0, kTurnMax>(turn); }

void CGameData::TurnOperation() {
    // At 32767 the minimum holds the counter where it is, so the calendar stands still, yet the
    // change reset below still runs.
    SetCurrentTurn(FuncMin(kTurnMax, nGetCurrentTurn() + 1));
    m_CityTechEntityElement.ResetAllChange();
}

ESeason CGameData::eMonthToSeason(EMonth month) {
    // Divides by 3 in 16.16 fixed point, as 21846 is 65536 / 3 rounded up. Month 2 gives 43692,
    // season 0; month 3 gives 65538, season 1; month 11 gives 240306, season 3. Negative values
    // are shifted as magnitudes, so they round toward zero.
    const int32_t scaled = (month % 12) * 21846;
    return static_cast<ESeason>(scaled >= 0 ? scaled >> 16 : -((-scaled) >> 16));
}

ESeason CGameData::eGetCurrentSeason() const { return eMonthToSeason(eGetCurrentMonth()); }

const char* CGameData::strGetSeason() const {
    // The unsigned cast turns a negative season into a huge number, so the one comparison with 4
    // covers both ends of the table.
    const uint32_t season = static_cast<uint32_t>(eGetCurrentSeason());
    // A negative start month can give a negative season: no text then.
    return g_RingStringBuffer.strFormat("%s", season < 4 ? kSeasonText[season] : "");
}

const char* CGameData::strGetYear() const { return strYearText(nGetCurrentYear()); }

const char* CGameData::strYearText(int32_t year) {
    // Years below zero get the prefix and lose their sign: -5 prints as the prefix and 5. Year 0
    // takes the plain branch.
    if (year < 0) {
        return g_RingStringBuffer.strFormat("%s%u", kKigenzen, uiMagnitude(year));
    }
    return g_RingStringBuffer.strFormat("%u", static_cast<uint32_t>(year));
}

const char* CGameData::strGetYearNen() const {
    const int32_t year = nGetCurrentYear();
    if (year < 0) {
        return g_RingStringBuffer.strFormat("%s%u%s", kKigenzen, uiMagnitude(year), kNen);
    }
    return g_RingStringBuffer.strFormat("%u%s", static_cast<uint32_t>(year), kNen);
}

const char* CGameData::strGetMonth() const {
    // Month indexes run from 0, so 1 is added for display: 0 prints as 1, 11 as 12.
    return g_RingStringBuffer.strFormat("%u", static_cast<uint32_t>(eGetCurrentMonth() + 1));
}

const char* CGameData::strGetMonthGatsu() const {
    return g_RingStringBuffer.strFormat("%u%s", static_cast<uint32_t>(eGetCurrentMonth() + 1), kGatsu);
}

int32_t CGameData::nGetPlayTime() const { return m_GameBlock.nGet<SGameBlock::kPlayTime>(); }

// Only the lower bound can matter, because INT32_MAX is already the largest value the parameter
// holds.
void CGameData::SetPlayTime(int32_t seconds) { m_GameBlock.SetMinMax<SGameBlock::kPlayTime, 0, INT32_MAX>(seconds); }
