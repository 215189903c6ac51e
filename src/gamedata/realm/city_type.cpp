// The city type handle: texts and the explanation with its embedded tuning parameter.
#include "gamedata/realm/city_type.h"

#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/adjust_param.h"
#include "gamedata/realm/city_kinds.h"

namespace {
// The arguments of the explanation: one integer value; any further value, width or precision is 0
// and any string is empty, so a malformed text from the scenario data cannot read past them.
class COneIntArgs final : public IPrintfArgs {
public:
    explicit COneIntArgs(int32_t value) : m_nValue(value) {}
    int32_t nGetInt(EUse use) override {
        if (use != USE_VALUE || m_bUsed) {
            return 0;
        }
        m_bUsed = true;
        return m_nValue;
    }
    const char* pcGetString() override { return ""; }

private:
    int32_t m_nValue;
    bool m_bUsed = false;
};
}  // namespace

const char* CCityType::strGetName() const {
    return strGetRecordText(m_pRecord->pbyGet<SCityTypeSaveData::kName>(), SCityTypeSaveData::kName.uiLength);
}

const char* CCityType::strGetRuby() const {
    return strGetRecordText(m_pRecord->pbyGet<SCityTypeSaveData::kRuby>(), SCityTypeSaveData::kRuby.uiLength);
}

const char* CCityType::strGetExplanation() const {
    return strGetRecordText(m_pRecord->pbyGet<SCityTypeSaveData::kExplanation>(),
                            SCityTypeSaveData::kExplanation.uiLength);
}

const char* CCityType::strGetExplanationEmbedParam() const {
    const char* text = strGetExplanation();
    if (eGetIndex() != kEmbedParamType) {
        return text;
    }
    COneIntArgs args(nGetAdjustParam(static_cast<EAdjustParam>(kEmbedParam)));
    char* out = g_RingStringBuffer.strGetBuffer();
    VSNprintfArgs(out, CRingStringBuffer::kBufferSize, text, args);
    return out;
}
