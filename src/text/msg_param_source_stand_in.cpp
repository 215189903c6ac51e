// Least body of the message parameters' source: answers nothing and records each question.
#include "gamedata/stand_in_journal.h"
#include "text/msg_param_source.h"

namespace msg_param_source_stand_in {

// Answers questions about message parameters with "nothing": no object, value 0 and, where a text
// is the answer, an empty one. Each method first puts its own name and its arguments, cast to
// int32_t, into g_StandInJournal, then returns a fixed result. The class keeps no state, so the
// order of calls does not matter to the answers.
class CMsgParamStandIn final : public IMsgParamSource {
public:
    bool bHasObject(EMsgObjectKind kind, uint32_t slot) override
    {
        g_StandInJournal.Record("IMsgParamSource::bHasObject", static_cast<int32_t>(kind), static_cast<int32_t>(slot));
        return false;
    }
    int32_t nObjectColumn(EMsgObjectKind kind, uint32_t slot, uint32_t column, char* text) override
    {
        g_StandInJournal.Record("IMsgParamSource::nObjectColumn", static_cast<int32_t>(kind),
                                static_cast<int32_t>(slot), static_cast<int32_t>(column));
        if (text != nullptr) {
            text[0] = '\0';
        }
        return 0;
    }
    int32_t nNumber(uint32_t slot) override
    {
        g_StandInJournal.Record("IMsgParamSource::nNumber", static_cast<int32_t>(slot));
        return 0;
    }
    void GetText(uint32_t slot, char* text) override
    {
        g_StandInJournal.Record("IMsgParamSource::GetText", static_cast<int32_t>(slot));
        if (text != nullptr) {
            text[0] = '\0';
        }
    }
    int32_t nCheck(uint32_t n, const SMsgCheckOperands& operands, char* /*text*/) override
    {
        // The text buffer is left untouched, unlike in nObjectColumn and GetText, so a caller that
        // reads it after a test must have terminated it beforehand.
        g_StandInJournal.Record("IMsgParamSource::nCheck", static_cast<int32_t>(n), operands.nValue,
                                static_cast<int32_t>(operands.uiSlotA), static_cast<int32_t>(operands.uiSlotB));
        return 0;
    }
};

CMsgParamStandIn g_StandIn;

}  // namespace msg_param_source_stand_in

// The object is static: callers share it and must not delete it.
IMsgParamSource* pGetMsgParamStandIn() { return &msg_param_source_stand_in::g_StandIn; }
