// The choice of the secret plan a force uses in a battle it does not command itself.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
namespace ovra {
class IMemoryAllocator;
}

// The secret plan force uses in the battle, chosen from its three plans (plan: the one proposed, -1
// none); -1 for no force. Least form until the battle's pre-battle scenes are built: records the call
// ("SelectBtlHisaku": the force's number or -1, plan, flag) and answers -1, no plan.
EHisaku SelectBtlHisaku(const CForce* force, EHisaku plan, ovra::IMemoryAllocator* allocator, int32_t flag);
