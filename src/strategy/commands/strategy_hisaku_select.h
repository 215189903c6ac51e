// The secret-plan dialog a force's plan is chosen with before a battle, outside the war council: up to
// three plans, a default, and an optional confirmation of the pick.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
namespace ovra {
class IMemoryAllocator;
}

namespace hisaku_select {
// The confirmation asked after the dialog: for a plan 10..19 its own question (5366..5375), for any
// other plan or a cancel the question of going without (5376).
constexpr uint32_t kMsgConfirmFirst = 5366;
constexpr uint32_t kMsgConfirmNone = 5376;
uint32_t uiConfirmMessage(EHisaku picked);
}  // namespace hisaku_select

// The plan dialog over plans (up to three, -1 ends them) with def pre-selected. Without confirm a
// cancel answers def; with it every pick is asked about: a plan 10..19 is taken on yes, a cancel or
// another plan answers def on yes, and no shows the dialog again. A run without a player cannot show
// the dialog: it answers def without asking.
EHisaku SelectHisaku(EHisaku* plans, EHisaku def, ovra::IMemoryAllocator* allocator, int32_t confirm);
// The plan dialog over the force's battle plans (slots in order, valid records of kind 2); -1 without
// a force or without a battle plan, no dialog shown then. Recorded ("SelectBtlHisaku": the force's
// number or -1, def, confirm) so that a turn can be checked to ask.
EHisaku SelectBtlHisaku(const CForce* force, EHisaku def, ovra::IMemoryAllocator* allocator, int32_t confirm);
// As SelectBtlHisaku over every valid plan of the force's slots whatever its kind, without confirmation.
EHisaku SelectAllHisaku(EHisaku def, const CForce* force, ovra::IMemoryAllocator* allocator);
