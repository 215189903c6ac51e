// The base of the edit tables that live only in memory: neither the scenario nor a game save holds
// them, so their table operations do nothing.
#pragma once

#include "gamedata/element.h"

class CMemoryOnlyElement : public CElement {
public:
    constexpr CMemoryOnlyElement() = default;

    void Initialize() override {}
    bool LoadScenario(CScenarioFile&) override { return true; }
    bool Save(CSaveDataFile&) const override { return true; }
    bool Load(CSaveDataFile&) override { return true; }
    void TurnOperation() override {}
};
