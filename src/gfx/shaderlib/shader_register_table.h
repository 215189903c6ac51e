// A shader register table: bound to the state manager for a shader whose optional-parameter mask
// it matches; reference counted, its owner decides what the last release does.
#pragma once
#include <cstdint>

#include "core/system/resource.h"

namespace ovra {

class CShaderRegisterTable : public CResource {
public:
    explicit CShaderRegisterTable(uint64_t optionMask) : m_ullOptionMask(optionMask) { SetRefCount(1); }
    uint64_t ullGetOptionMask() const { return m_ullOptionMask; }
    void InterRelease() override {}

private:
    uint64_t m_ullOptionMask;
};

}  // namespace ovra
