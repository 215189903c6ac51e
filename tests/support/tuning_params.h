// Tuning parameters a test or benchmark sets: every parameter reads 0 until set, and the program's
// table is made afresh at the start and the end.
#pragma once

#include <cstdint>
#include <memory>

#include "gamedata/adjust_param.h"

namespace tuning_params {

// The program's tuning parameters bound to values of its own.
class CTuningParams {
public:
    CTuningParams() { Reset(); }
    ~CTuningParams() { Reset(); }
    CTuningParams(const CTuningParams&) = delete;
    CTuningParams& operator=(const CTuningParams&) = delete;

    // Parameter id reads value from now on.
    void Set(int32_t id, int32_t value)
    {
        m_anParam[id] = value;
        g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id))->Initialize(SAdjustParamInit{&m_anParam[id]});
    }

private:
    static void Reset()
    {
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
    }

    int32_t m_anParam[CAdjustParamElement::kParamNum] = {};
};

}  // namespace tuning_params
