// The basket of faces kept by their owners: up to three owners, each with a row of eleven face
// numbers; a face standing in an occupied owner's row stays recent in the portrait pools.
#pragma once
#include <cstdint>

class CFaceLeaveBasket {
public:
    static constexpr int32_t kOwnerNum = 3;
    static constexpr int32_t kRowSize = 11;

    // Puts faceId at position of owner's row. An owner already in the basket keeps its slot; a new one
    // takes the first free slot, or, when all are taken, the first owner leaves with its row, the
    // others move down with theirs and the new owner takes the last slot with an empty row. Positions
    // outside 0 to 10 and a null owner are ignored.
    static void Set(void* owner, int faceId, int position);
    // Every owner leaves; every row becomes 0.
    static void AllClear();
    // True when an occupied slot's row holds faceId.
    static int IsFaceLeave(int faceId);
    // Closes gaps: an owner behind a free slot moves into it, with its row.
    static void ResetVp();

    // The owner of a slot (null when free or outside) and a face of its row (0 outside).
    static void* pGetOwner(int32_t slot);
    static uint32_t uiGetFace(int32_t slot, int32_t position);

private:
    static void MoveDown(int32_t to);

    static void* s_apOwner[kOwnerNum];
    static uint32_t s_auiFace[kOwnerNum][kRowSize];
};

// The basket through free functions.
void FaceLeaveSet(void* owner, int faceId, int position);
void FaceLeaveAllClear();
int IsFaceLeave(int faceId);
