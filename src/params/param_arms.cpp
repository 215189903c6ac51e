// The troop-arm and tactic lookups the unit and card kinds share.
#include "params/param_arms.h"

#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/tactics.h"
#include "params/list_param.h"
#include "text/str_enum_text.h"

namespace param_arms {

// The other troop-arm lookups go through here, so a null result is their one sign that the record
// is missing.
const CHeika* pcHeika(EHeika heika)
{
    return pcBound(cGetHeikaElement()->pcGetHeika(heika));
}

int32_t nHeikaCode(EHeika heika)
{
    const CHeika* record = pcHeika(heika);
    return record != nullptr ? record->pGetRecord()->nGet<SHeikaSaveData::kNumber>() : -1;
}

int32_t nHeikaType(EHeika heika)
{
    const CHeika* record = pcHeika(heika);
    return record != nullptr ? record->pGetRecord()->nGet<SHeikaSaveData::kEquipType>() : -1;
}

const char* strHeikaType(EHeika heika)
{
    // The record is tested first so that the -1 of nHeikaType never reaches the text lookup.
    return pcHeika(heika) != nullptr ? str::strGetHeikaType(nHeikaType(heika)) : kParamEmptyText;
}

const CTactics* pcTactics(ETactics tactics)
{
    return pcBound(cGetTacticsElement()->pcGetTactics(tactics));
}

int32_t nTacticsNumber(ETactics tactics)
{
    const CTactics* record = pcTactics(tactics);
    // The number is read back from the record, so an argument that names no tactic gives -1 and
    // not itself.
    return record != nullptr ? record->pGetRecord()->nGet<STacticsSaveData::kNumber>() : -1;
}

int32_t nSaihai(ETactics tactics)
{
    const CTactics* record = pcTactics(tactics);
    // A stored cost of 75 gives 7 and one of 5 gives 0; the tenths are lost.
    return record != nullptr ? record->pGetRecord()->nGet<STacticsSaveData::kCost>() / 10 : -1;
}

}  // namespace param_arms
