// The batched report of transports: gathering deliveries and returns by city with the soldiers and
// arms carried, and showing one message per block.
#include "strategy/turn/strategy_yusou_cmd_msg_manager.h"

#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"

namespace {

using CIdouMsg = CStrategyIdouCmdMsgManager;

// Per block A, B, C, D: the sound effect and the message.
constexpr int32_t kYusouMsgSound[CIdouMsg::BLOCK_NUM] = {31, 31, 25, 25};
// Both tables are indexed by the block number that also indexes m_aData, so a change to the order
// of EBlock must be carried into each of them.
constexpr int32_t kYusouMsgNumber[CIdouMsg::BLOCK_NUM] = {10133, 10134, 10135, 10136};

}  // namespace

// The braces only zero the blocks. Zero is a usable officer and city number, so AllClear has to
// follow and put -1 in the slots that mean nothing is recorded yet.
CStrategyYusouCmdMsgManager::CStrategyYusouCmdMsgManager() : m_eSovereign(kNoPerson), m_aData{} { AllClear(); }

void CStrategyYusouCmdMsgManager::AllClear() {
    m_eSovereign = kNoPerson;
    for (SYusouCmdMsgData& data : m_aData) {
        ClearData(data);
    }
}

void CStrategyYusouCmdMsgManager::AddData(EPerson person, ECity city, int32_t soldier, const int32_t* heisou,
                                          int32_t sentBack) {
    // The check comes before any write, so a rejected transport neither sets the sovereign nor
    // touches a block.
    if (!CIdouMsg::IsValidEntry(person, city)) {
        return;
    }
    // The movement report's chooser works on the base struct. It gets one pointer per block
    // because these blocks are larger than the base, and stepping through m_aData as base elements
    // would land at wrong addresses.
    const SIdouCmdMsgData* const blocks[kBlockNum] = {&m_aData[0], &m_aData[1], &m_aData[2], &m_aData[3]};
    const int32_t block = CIdouMsg::nChooseBlock(blocks, person, city, sentBack);
    // The first accepted officer fixes the sovereign for the whole report; later entries leave him
    // as he is. Transports of another force therefore need an AllClear first.
    if (m_eSovereign == kNoPerson) {
        m_eSovereign = cGetPersonElement()->pcGetPerson(person)->eGetSovereign();
    }
    AddData(&m_aData[block], person, city, soldier, heisou);
}

void CStrategyYusouCmdMsgManager::Action() {
    // The sovereign doubles as the mark of an empty report.
    if (m_eSovereign == kNoPerson) {
        return;
    }
    for (int32_t block = 0; block < kBlockNum; ++block) {
        const SYusouCmdMsgData& data = m_aData[block];
        if (data.nIsData == 0) {
            continue;
        }
        CMsgArgs args(static_cast<uint32_t>(kYusouMsgNumber[block]));
        switch (block) {
        case CIdouMsg::BLOCK_SOVEREIGN_ARRIVED: {
            // The delivery: the soldiers carried and the arms among them, named by the lowest arm.
            int32_t arms = 0;
            int32_t firstArm = kNoIndex;
            // Counts the arms with soldiers and keeps the lowest index: counts of 0, 0, 300, 0,
            // 500, 0, 0 give 2 arms and first arm 2.
            for (int32_t arm = 0; arm < SYusouCmdMsgData::kHeisouNum; ++arm) {
                if (data.anHeisou[arm] > 0) {
                    ++arms;
                    if (firstArm == kNoIndex) {
                        firstArm = arm;
                    }
                }
            }
            CIdouMsg::SetSovereignArgs(args, m_eSovereign, data);
            args.SetNum(1, data.nSoldier);
            args.SetNum(2, arms);
            args.SetNum(3, firstArm);  // the first arm, for a text that names it in its own words
            args.SetStr(0, str::strGetHeisou(static_cast<EHeisou>(firstArm)));
            CIdouMsg::ShowMessage(kYusouMsgSound[block], m_eSovereign, args);
            break;
        }
        case CIdouMsg::BLOCK_SOVEREIGN_BACK:
            CIdouMsg::SetSovereignArgs(args, m_eSovereign, data);
            CIdouMsg::ShowMessage(kYusouMsgSound[block], m_eSovereign, args);
            break;
        // The two remaining blocks share one summary form, spoken by the fixed report speaker
        // instead of the sovereign.
        default:
            CIdouMsg::SetSummaryArgs(args, m_eSovereign, data);
            CIdouMsg::ShowMessage(kYusouMsgSound[block], static_cast<EPerson>(CIdouMsg::kReportSpeaker), args);
            break;
        }
    }
}

const SYusouCmdMsgData& CStrategyYusouCmdMsgManager::GetData(int32_t block) const {
    return m_aData[block >= 0 && block < kBlockNum ? block : 0];
}

// The movement report's ClearData resets only the base fields. Without the two steps after it,
// soldiers and arms would carry over into the next report.
void CStrategyYusouCmdMsgManager::ClearData(SYusouCmdMsgData& data) {
    CIdouMsg::ClearData(data);
    data.nSoldier = 0;
    std::memset(data.anHeisou, 0, sizeof(data.anHeisou));
}

void CStrategyYusouCmdMsgManager::AddData(SYusouCmdMsgData* data, EPerson person, ECity city, int32_t soldier,
                                          const int32_t* heisou) {
    if (data == nullptr) {
        return;
    }
    CIdouMsg::AddData(data, person, city);
    // Totals add up over the entries of a block: deliveries of 3,000 and 2,000 soldiers report
    // 5,000.
    data->nSoldier += soldier;
    if (heisou != nullptr) {
        for (int32_t arm = 0; arm < SYusouCmdMsgData::kHeisouNum; ++arm) {
            data->anHeisou[arm] += heisou[arm];
        }
    }
}
