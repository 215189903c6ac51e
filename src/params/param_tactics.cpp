// The tactic columns: name, reading and explanation, the command-point cost in whole points, target
// and range with their words, the effect values, damage type, continuation, validity and number, the
// sign of a tactic changed in the tactic editor and the campaign's training points; with the tactic
// editor's scenario copies.
#include "params/param_tactics.h"

#include "gamedata/game_data.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

const STacticsSaveData* SParamTactics::pScenarioSaveData[SParamTactics::kScenarioSaveDataNum] = {};

namespace {

// The stored cost is in tenths of a command point.
constexpr int32_t kTacticsCostTenths = 10;

const CTactics* pcTacticsOf(void* object)
{
    return static_cast<const CTactics*>(object);
}

template <SRawField kField>
int32_t nTacticsField(void* object)
{
    return pcTacticsOf(object)->pGetRecord()->nGet<kField>();
}

const char* strTacticsNumber(int32_t value)
{
    return SParam::ParamStr(value, 0);
}

}  // namespace

void SParamTactics::ClearScenarioSaveData()
{
    for (const STacticsSaveData*& copy : pScenarioSaveData) {
        copy = nullptr;
    }
}

// ---- name, reading, explanation (columns 0 to 2) ----

const char* SParamTactics::str_name(void* object)
{
    return pcTacticsOf(object)->strGetName();
}
int32_t SParamTactics::i_name(void* object)
{
    return nTacticsField<STacticsSaveData::kNumber>(object);
}

const char* SParamTactics::str_rubi(void* object)
{
    return pcTacticsOf(object)->strGetRuby();
}
int32_t SParamTactics::i_rubi(void* object)
{
    return nTacticsField<STacticsSaveData::kNumber>(object);
}
int32_t SParamTactics::less_rubi(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcTacticsOf(a->pGetData()), pcTacticsOf(b->pGetData()), false);
}

const char* SParamTactics::str_explanation(void* object)
{
    return pcTacticsOf(object)->strGetExplanation();
}
int32_t SParamTactics::i_explanation(void* object)
{
    return nTacticsField<STacticsSaveData::kNumber>(object);
}

// ---- cost (column 3): whole points shown, truncated toward zero; tenths as the value ----

const char* SParamTactics::str_cost(void* object)
{
    return object != nullptr ? strTacticsNumber(i_cost(object) / kTacticsCostTenths) : kParamEmptyText;
}
int32_t SParamTactics::i_cost(void* object)
{
    return nTacticsField<STacticsSaveData::kCost>(object);
}

// ---- target and range (columns 4 to 8) ----

const char* SParamTactics::str_target(void* object)
{
    return param_text::strWord(str::strGetTacticsTarget(i_target(object)));
}
int32_t SParamTactics::i_target(void* object)
{
    return nTacticsField<STacticsSaveData::kTarget>(object);
}

const char* SParamTactics::str_rangetype(void* object)
{
    return param_text::strWord(str::strGetTacticsRangeType(i_rangetype(object)));
}
int32_t SParamTactics::i_rangetype(void* object)
{
    return nTacticsField<STacticsSaveData::kRangeType>(object);
}

const char* SParamTactics::str_rangeaxisy(void* object)
{
    return strTacticsNumber(i_rangeaxisy(object));
}
int32_t SParamTactics::i_rangeaxisy(void* object)
{
    return nTacticsField<STacticsSaveData::kRangeY>(object);
}

const char* SParamTactics::str_rangeaxisx(void* object)
{
    return strTacticsNumber(i_rangeaxisx(object));
}
int32_t SParamTactics::i_rangeaxisx(void* object)
{
    return nTacticsField<STacticsSaveData::kRangeX>(object);
}

const char* SParamTactics::str_distance(void* object)
{
    return strTacticsNumber(i_distance(object));
}
int32_t SParamTactics::i_distance(void* object)
{
    return nTacticsField<STacticsSaveData::kDistance>(object);
}

// ---- effect values (columns 9 to 17) ----

const char* SParamTactics::str_tousotsu(void* object)
{
    return strTacticsNumber(i_tousotsu(object));
}
int32_t SParamTactics::i_tousotsu(void* object)
{
    return nTacticsField<STacticsSaveData::kTousotsu>(object);
}

const char* SParamTactics::str_buryoku(void* object)
{
    return strTacticsNumber(i_buryoku(object));
}
int32_t SParamTactics::i_buryoku(void* object)
{
    return nTacticsField<STacticsSaveData::kBuryoku>(object);
}

const char* SParamTactics::str_totalpower(void* object)
{
    return strTacticsNumber(i_totalpower(object));
}
int32_t SParamTactics::i_totalpower(void* object)
{
    return nTacticsField<STacticsSaveData::kTotalPower>(object);
}

const char* SParamTactics::str_protection(void* object)
{
    return strTacticsNumber(i_protection(object));
}
int32_t SParamTactics::i_protection(void* object)
{
    return nTacticsField<STacticsSaveData::kProtection>(object);
}

const char* SParamTactics::str_mobilepower(void* object)
{
    return strTacticsNumber(i_mobilepower(object));
}
int32_t SParamTactics::i_mobilepower(void* object)
{
    return nTacticsField<STacticsSaveData::kMobilePower>(object);
}

// The morale effect is not kept: every tactic shows nothing.
const char* SParamTactics::str_seni(void* object)
{
    return SParam::str_empty(object);
}
int32_t SParamTactics::i_seni(void* object)
{
    return SParam::i_none(object);
}

const char* SParamTactics::str_soldier(void* object)
{
    return strTacticsNumber(i_soldier(object));
}
int32_t SParamTactics::i_soldier(void* object)
{
    return nTacticsField<STacticsSaveData::kHeiryoku>(object);
}

const char* SParamTactics::str_time(void* object)
{
    return strTacticsNumber(i_time(object));
}
int32_t SParamTactics::i_time(void* object)
{
    return nTacticsField<STacticsSaveData::kTime>(object);
}

const char* SParamTactics::str_coef(void* object)
{
    return strTacticsNumber(i_coef(object));
}
int32_t SParamTactics::i_coef(void* object)
{
    return nTacticsField<STacticsSaveData::kCoefficient>(object);
}

// ---- damage type, pincer immunity, continuation (columns 18 to 20) ----

const char* SParamTactics::str_damagetype(void* object)
{
    return param_text::strWord(str::strGetTacticsDamageType(i_damagetype(object)));
}
int32_t SParamTactics::i_damagetype(void* object)
{
    return nTacticsField<STacticsSaveData::kDamageType>(object);
}

// Immunity to pincer attacks is not kept: every tactic shows nothing.
const char* SParamTactics::str_ignore(void* object)
{
    return SParam::str_empty(object);
}
int32_t SParamTactics::i_ignore(void* object)
{
    return SParam::i_none(object);
}

const char* SParamTactics::str_continue(void* object)
{
    return param_text::strExist(i_continue(object));
}
int32_t SParamTactics::i_continue(void* object)
{
    return nTacticsField<STacticsSaveData::kContinue>(object) != 0 ? 1 : 0;
}

// ---- validity and number (columns 21, 22) ----

const char* SParamTactics::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamTactics::i_valid(void* object)
{
    return pcTacticsOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamTactics::str_index(void* object)
{
    return strTacticsNumber(i_index(object));
}
int32_t SParamTactics::i_index(void* object)
{
    return nTacticsField<STacticsSaveData::kNumber>(object);
}

// ---- the editor's sign (column 23): "○" for a tactic that differs from its scenario copy ----

const char* SParamTactics::str_edit(void* object)
{
    return i_edit(object) == 0 ? param_text::strExist(1) : kParamEmptyText;
}
// 1 when the tactic has no scenario copy or equals it; 0 when it was changed.
int32_t SParamTactics::i_edit(void* object)
{
    const uint32_t n = static_cast<uint32_t>(nTacticsField<STacticsSaveData::kNumber>(object));
    const STacticsSaveData* copy = n < static_cast<uint32_t>(kScenarioSaveDataNum) ? pScenarioSaveData[n] : nullptr;
    if (copy == nullptr) {
        return 1;
    }
    return cGetTacticsElement()->IsEqualBackupData(copy) ? 1 : 0;
}

// ---- the campaign's training points (column 24) ----

const char* SParamTactics::str_ikusei_point(void* object)
{
    return object != nullptr ? strTacticsNumber(i_ikusei_point(object)) : kParamEmptyText;
}
int32_t SParamTactics::i_ikusei_point(void* object)
{
    return object != nullptr ? CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(
                                   static_cast<ETactics>(nTacticsField<STacticsSaveData::kNumber>(object)))
                             : -1;
}
