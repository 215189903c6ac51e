// What the promoted-officer screens share: troop arms and foreign troop arms, the ability names, the
// keyed shuffle, the speeches of numbered messages, the promoted officer's information sheet and his
// tactic and troop-arm choices.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "text/msg_args.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/widgets/widget_alloc.h"

class CBattekiPerson;
class CBattekiTraining;
class CCity;
class CForce;
class CPerson;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

// The officer parameters the candidates are drawn by (the parameter catalogue's numbers).
inline constexpr int32_t kBattekiPPTousotsu = 15;
inline constexpr int32_t kBattekiPPBuryoku = 16;
inline constexpr int32_t kBattekiPPChiryoku = 17;
inline constexpr int32_t kBattekiPPSeiji = 18;

// Troop arms 12..17 are the foreign troop arms 0..5; arms 0..11 have none (-1). The caller keeps the
// argument in range (0..17, 0..5).
int32_t eGetForeignerHeikaFromHeika(int32_t heika);
int32_t eGetHeikaFromForeignerHeika(int32_t foreignerHeika);
// The name of ability kind 0..3 (leadership, war, politics, intelligence); the empty text otherwise.
const char* strGetParamName(int32_t kind);
// Permutes count entries in place by keyed draws: max(1, count - 2) steps, each swapping the entry
// below the draw's bound with a drawn one; nothing for count of 1 or less or a null buffer.
void BattekiShuffleBuffer(int32_t* buffer, uint32_t count, int32_t key);
// The promoted officer's information sheet for promotion record slot (recorded
// "ShowBattekiPersonInfo"), with the narration bar taken away meanwhile.
void ShowBattekiPersonInfo(EBattekiPerson slot);
// The tactic choice of the first valid promoted officer: his learned tactics and his own, those of a
// cost above 0; the chosen one becomes his tactic, and a troop arm that cannot use it gives way to the
// first that can (told by narration 11258).
void SetTacticsDialog();
// The troop-arm choice: arms 0..2 and the foreign arms acquired; an arm his tactic cannot use asks
// whether to take his own tactic with it (question 5258): no changes nothing.
void SetHeikaDialog();

namespace batteki {

// The arguments of message msg with officers first and second (null: none) as its officer
// arguments 0 and 1.
CMsgArgs Args(uint32_t msg, const CPerson* first, const CPerson* second);
// Speaker says the message, waiting for the player.
void Say(const CPerson* speaker, const CMsgArgs& args);
void Say(const CPerson* speaker, uint32_t msg, const CPerson* first, const CPerson* second);
// The officer of a promotion record, or null.
CPerson* pcOfficerOf(EBattekiPerson slot);
// The first valid promotion record's index, -1 when none.
EBattekiPerson eValid();
// A sprite of the promotion screens taken out of the sprite manager, cleared and given back to the
// allocator; the pointer becomes null. Nothing for null.
template <typename TSprite>
void DropSprite(TSprite*& sprite, ovra::IMemoryAllocator* allocator) {
    if (sprite != nullptr) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
}
// The frame of a promotion dialog over the whole screen: the window 0x100 at priority 0x50000 of
// 1024 x height centred, dialog ids from 0x1000, the caption; allocator null: the promotion screens'.
SQuorDialogParam DialogParam(ovra::IMemoryAllocator* allocator, int32_t height, int32_t caption);
// An empty picture of width x height (32-bit colour, cleared) from allocator; null when it cannot be
// had.
CQuorSurface* pNewSurface(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator);
// The pad links of a grid of three columns and two rows, cells in screen order (the upper row left to
// right, then the lower): left and right go to the next made cell of the row, wrapping; up and down
// to the made cell of the other row in the column (the cell itself when there is none there). Null
// cells are left out.
void LinkGridPads(CView& owner, CView* const (&cells)[6]);
// The first valid promotion record, or null.
CBattekiPerson* pcValidRecord();
// The officer p, or null.
const CPerson* pcPersonOf(int32_t p);
// The force's adviser (1350 when it has none), or null.
const CPerson* pcAdviserOf(const CForce* force);
// The city the officer stands in, or null.
CCity* pcCityOf(const CPerson* person);
// The name of the province of city.
const char* strProvinceOf(const CCity& city);
// Training record t, or null.
const CBattekiTraining* pcTraining(int32_t t);
// The last-promotion turn of the game block stamped with the current turn (held to 0..2047).
void StampLastBattekiTurn();
// The trainings there are, and those an officer takes before his expedition.
inline constexpr int32_t kTrainingNum = 50;
inline constexpr int32_t kTrainingsNeeded = 3;
// The allocator the promotion screens take from: the one set, else the program's (null without the
// system). A run without the system (a test) sets its own; null goes back to the program's.
ovra::IMemoryAllocator* pGetAllocator();
void SetAllocator(ovra::IMemoryAllocator* allocator);

}  // namespace batteki
