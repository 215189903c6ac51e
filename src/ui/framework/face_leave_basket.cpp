// The basket of faces kept by their owners.
#include "ui/framework/face_leave_basket.h"

#include <cstring>

// Keeps up to three owner pointers, each with a parallel row of face numbers, in static storage
// shared by all callers. Set fills slots from 0 up and closes the gap when it displaces an owner,
// so its search can stop at the first null slot. Owner pointers are only stored and compared,
// never dereferenced.
void* CFaceLeaveBasket::s_apOwner[kOwnerNum] = {};
uint32_t CFaceLeaveBasket::s_auiFace[kOwnerNum][kRowSize] = {};

// The argument must be at most kOwnerNum - 2, because the slot after it is read; whatever the
// target slot held is overwritten.
void CFaceLeaveBasket::MoveDown(int32_t to)
{
    s_apOwner[to] = s_apOwner[to + 1];
    std::memcpy(s_auiFace[to], s_auiFace[to + 1], sizeof(s_auiFace[to]));
    s_apOwner[to + 1] = nullptr;
    std::memset(s_auiFace[to + 1], 0, sizeof(s_auiFace[to + 1]));
}

void CFaceLeaveBasket::Set(void* owner, int faceId, int position)
{
    if (owner == nullptr || position < 0 || position >= kRowSize) {
        return;
    }
    int32_t slot = 0;
    while (slot < kOwnerNum && s_apOwner[slot] != nullptr && s_apOwner[slot] != owner) {
        ++slot;
    }
    if (slot == kOwnerNum) {
        // Full: the first owner leaves, the others move down.
        s_apOwner[0] = nullptr;
        std::memset(s_auiFace[0], 0, sizeof(s_auiFace[0]));
        // With owners A, B and C, the emptied slot 0 takes B and slot 1 takes C, which leaves slot
        // 2 free with a zeroed row.
        ResetVp();
        slot = kOwnerNum - 1;
    }
    s_apOwner[slot] = owner;
    s_auiFace[slot][position] = static_cast<uint32_t>(faceId);
}

void CFaceLeaveBasket::AllClear()
{
    std::memset(s_apOwner, 0, sizeof(s_apOwner));
    std::memset(s_auiFace, 0, sizeof(s_auiFace));
}

int CFaceLeaveBasket::IsFaceLeave(int faceId)
{
    for (int32_t slot = 0; slot < kOwnerNum; ++slot) {
        // Free rows hold zeros, so without this skip face 0 would be found in an empty basket.
        if (s_apOwner[slot] == nullptr) {
            continue;
        }
        for (uint32_t face : s_auiFace[slot]) {
            if (face == static_cast<uint32_t>(faceId)) {
                return 1;
            }
        }
    }
    return 0;
}

void CFaceLeaveBasket::ResetVp()
{
    for (int32_t slot = 0; slot < kOwnerNum - 1; ++slot) {
        if (s_apOwner[slot] == nullptr && s_apOwner[slot + 1] != nullptr) {
            MoveDown(slot);
        }
    }
}

void* CFaceLeaveBasket::pGetOwner(int32_t slot) { return slot >= 0 && slot < kOwnerNum ? s_apOwner[slot] : nullptr; }

uint32_t CFaceLeaveBasket::uiGetFace(int32_t slot, int32_t position)
{
    return slot >= 0 && slot < kOwnerNum && position >= 0 && position < kRowSize ? s_auiFace[slot][position] : 0;
}

void FaceLeaveSet(void* owner, int faceId, int position) { CFaceLeaveBasket::Set(owner, faceId, position); }

void FaceLeaveAllClear() { CFaceLeaveBasket::AllClear(); }

int IsFaceLeave(int faceId) { return CFaceLeaveBasket::IsFaceLeave(faceId); }
