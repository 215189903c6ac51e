// The negotiations an arriving envoy opens: with another force, or with a foreign tribe.
#pragma once

class CActionUnit;
class CForce;
class CForeignerForce;
class CTacMainBase;

namespace ovra {
class IMemoryAllocator;
}

// Runs, modally, the negotiation of the envoy of unit (from force) with the target force; a and b
// are the allocators the negotiation's screens work in. The caller sends the envoy home afterwards.
// Least form until the negotiation exists: records the call ("BeginGaikouKoushou": the unit's slot,
// the force's and the target's numbers, -1 for null).
void BeginGaikouKoushou(CActionUnit* unit, CForce* force, CForce* target, ovra::IMemoryAllocator* a,
                        ovra::IMemoryAllocator* b, CTacMainBase* tac);
// The same with a foreign tribe's force. Least form: records the call ("BeginForeignerGaikouKoushou":
// the unit's slot, the force's and the foreign force's numbers, -1 for null).
void BeginForeignerGaikouKoushou(CActionUnit* unit, CForce* force, CForeignerForce* tribe, ovra::IMemoryAllocator* a,
                                 ovra::IMemoryAllocator* b, CTacMainBase* tac);
