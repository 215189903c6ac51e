// The batched report of movements: gathering arrivals and returns by city, and showing one message
// per block; the block choice, the counting and the message arguments the transport report shares.
#include "strategy/turn/strategy_idou_cmd_msg_manager.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/person_mes.h"

namespace {

// Per block A, B, C, D: the sound effect and the message.
constexpr int32_t kIdouMsgSound[CStrategyIdouCmdMsgManager::BLOCK_NUM] = {32, 32, 25, 25};
// Both tables are indexed by EBlock, so their order must follow that enum.
constexpr int32_t kIdouMsgNumber[CStrategyIdouCmdMsgManager::BLOCK_NUM] = {10116, 10117, 10118, 10124};
// The first-city slots a summary message names.
constexpr int32_t kIdouMsgSummaryCities = 3;

CPerson* pcIdouMsgPerson(EPerson person) { return pcBound(cGetPersonElement()->pcGetPerson(person)); }
CCity* pcIdouMsgCity(ECity city) { return pcBound(cGetCityElement()->pcGetCity(city)); }

// Splits the blocks by speaker and arguments: A and C are spoken by the sovereign, B and D by the
// report speaker with the summary arguments.
bool IsIdouMsgSovereignBlock(int32_t block) {
    return block == CStrategyIdouCmdMsgManager::BLOCK_SOVEREIGN_ARRIVED ||
           block == CStrategyIdouCmdMsgManager::BLOCK_SOVEREIGN_BACK;
}

}  // namespace

// Zeroing the blocks is not enough, as 0 is a usable city number; AllClear puts -1 in the slots
// that mean "none".
CStrategyIdouCmdMsgManager::CStrategyIdouCmdMsgManager() : m_eSovereign(kNoPerson), m_aData{} { AllClear(); }

// Action keeps the data, so this must run before a new pass is gathered; otherwise its entries
// would add to the old counts and the old sovereign would stay.
void CStrategyIdouCmdMsgManager::AllClear() {
    m_eSovereign = kNoPerson;
    for (SIdouCmdMsgData& data : m_aData) {
        ClearData(data);
    }
}

void CStrategyIdouCmdMsgManager::AddData(EPerson person, ECity city, int32_t sentBack) {
    if (!IsValidEntry(person, city)) {
        return;
    }
    const SIdouCmdMsgData* const blocks[BLOCK_NUM] = {&m_aData[0], &m_aData[1], &m_aData[2], &m_aData[3]};
    const int32_t block = nChooseBlock(blocks, person, city, sentBack);
    // The first accepted entry fixes the sovereign for the whole report. Later entries are not
    // compared with him, so a report should hold one force's officers only.
    if (m_eSovereign == kNoPerson) {
        m_eSovereign = pcIdouMsgPerson(person)->eGetSovereign();
    }
    AddData(&m_aData[block], person, city);
}

void CStrategyIdouCmdMsgManager::Action() {
    // No sovereign means no entry has been accepted since the last clearing.
    if (m_eSovereign == kNoPerson) {
        return;
    }
    for (int32_t block = 0; block < BLOCK_NUM; ++block) {
        const SIdouCmdMsgData& data = m_aData[block];
        if (data.nIsData == 0) {
            continue;
        }
        CMsgArgs args(static_cast<uint32_t>(kIdouMsgNumber[block]));
        if (IsIdouMsgSovereignBlock(block)) {
            SetSovereignArgs(args, m_eSovereign, data);
            ShowMessage(kIdouMsgSound[block], m_eSovereign, args);
        } else {
            SetSummaryArgs(args, m_eSovereign, data);
            ShowMessage(kIdouMsgSound[block], static_cast<EPerson>(kReportSpeaker), args);
        }
    }
}

const SIdouCmdMsgData& CStrategyIdouCmdMsgManager::GetData(int32_t block) const {
    return m_aData[block >= 0 && block < BLOCK_NUM ? block : 0];
}

void CStrategyIdouCmdMsgManager::ClearData(SIdouCmdMsgData& data) {
    std::memset(&data, 0, sizeof(data));
    for (ECity& city : data.aeFirstCity) {
        city = static_cast<ECity>(kNoIndex);
    }
    data.eFirstPerson = kNoPerson;
}

int32_t CStrategyIdouCmdMsgManager::nChooseBlock(const SIdouCmdMsgData* const* blocks, EPerson person, ECity city,
                                                 int32_t sentBack) {
    const int32_t group = sentBack != 0 ? BLOCK_SOVEREIGN_BACK : BLOCK_SOVEREIGN_ARRIVED;
    const int32_t other = sentBack != 0 ? BLOCK_OTHER_BACK : BLOCK_OTHER_ARRIVED;
    const CPerson* officer = pcIdouMsgPerson(person);
    // The sovereign goes to his group's block whatever it holds already, and this is what first
    // opens that block.
    if (officer != nullptr && officer->IsSovereign()) {
        return group;
    }
    // Officers who reach the sovereign's city after him are told together with him.
    const SIdouCmdMsgData* data = blocks != nullptr ? blocks[group] : nullptr;
    // The order of entries counts. If officer X reaches city 7, then the sovereign, then officer
    // Y, X stays in block B while the sovereign and Y share block A, because blocks are not sorted
    // again later.
    return data != nullptr && data->nIsData != 0 && data->aeFirstCity[0] == city ? group : other;
}

// For entries in cities 5, 5, 9, 2, 3, 8 the slots become 5, 9, 2, 3 with counts 2, 1, 1, 1; city
// 8 finds no slot and only raises the totals, which end at 5 cities and 6 entries.
void CStrategyIdouCmdMsgManager::AddData(SIdouCmdMsgData* data, EPerson person, ECity city) {
    if (data == nullptr || city < 0 || city >= SIdouCmdMsgData::kCityNum) {
        return;
    }
    int32_t slot = kNoIndex;
    for (int32_t i = 0; i < SIdouCmdMsgData::kFirstCityNum; ++i) {
        // Slots fill from the front without gaps, so meeting a free one proves the city has no
        // slot yet.
        if (data->aeFirstCity[i] == kNoIndex) {
            data->aeFirstCity[i] = city;
            data->anCityFlag[city] = 1;
            ++data->nCityNum;
            slot = i;
            break;
        }
        if (data->aeFirstCity[i] == city) {
            slot = i;
            break;
        }
    }
    if (slot != kNoIndex) {
        ++data->anCount[slot];
        ++data->nNum;
        // The first entry of a cleared block always finds a free slot, so eFirstPerson is the
        // officer of that very first entry.
        if (data->nIsData == 0) {
            data->eFirstPerson = person;
            data->nIsData = 1;
        }
        return;
    }
    // Beyond four cities an entry is only counted in the totals.
    if (data->anCityFlag[city] == 0) {
        // The flag keeps a city without a slot from being counted again at its next entry.
        data->anCityFlag[city] = 1;
        ++data->nCityNum;
    }
    ++data->nNum;
}

bool CStrategyIdouCmdMsgManager::IsValidEntry(EPerson person, ECity city) {
    return pcIdouMsgPerson(person) != nullptr && city >= 0 && city < SIdouCmdMsgData::kCityNum &&
           pcIdouMsgCity(city) != nullptr;
}

// Only three of the four slots are passed on; entries for the fourth city show up in the two
// totals alone. Slots not in use pass a count of 0.
void CStrategyIdouCmdMsgManager::SetSummaryArgs(CMsgArgs& args, EPerson sovereign, const SIdouCmdMsgData& data) {
    args.SetBase(0, pcIdouMsgPerson(static_cast<EPerson>(kReportSpeaker)));
    args.SetBase(1, pcIdouMsgPerson(sovereign));
    args.SetBase(2, pcIdouMsgPerson(data.eFirstPerson));
    for (int32_t i = 0; i < kIdouMsgSummaryCities; ++i) {
        // Cities have their own slots 0..2, so they don't replace the persons set above.
        args.SetBase(i, pcIdouMsgCity(data.aeFirstCity[i]));
        args.SetNum(i, data.anCount[i]);
    }
    args.SetNum(kIdouMsgSummaryCities, data.nCityNum);
    args.SetNum(kIdouMsgSummaryCities + 1, data.nNum);
}

void CStrategyIdouCmdMsgManager::SetSovereignArgs(CMsgArgs& args, EPerson sovereign, const SIdouCmdMsgData& data) {
    args.SetBase(0, pcIdouMsgPerson(sovereign));
    args.SetBase(1, pcIdouMsgPerson(sovereign));
    args.SetBase(0, pcIdouMsgCity(data.aeFirstCity[0]));
    // The count includes the sovereign himself, so 1 means he moved alone.
    args.SetNum(0, data.anCount[0]);
}

// The sound has to start first, because the message holds the flow until the player answers it.
void CStrategyIdouCmdMsgManager::ShowMessage(int32_t sound, EPerson speaker, const CMsgArgs& args) {
    sndmgrPlaySE(static_cast<eSE_ID>(sound), false, static_cast<eSE_CANCEL_TYPE>(quorfunc::kSeCancelType));
    PersonMes(pcIdouMsgPerson(speaker), CreateMessage(args), 1, 0);
}
