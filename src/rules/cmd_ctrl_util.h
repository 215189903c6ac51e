// What the strategy command controllers and their dialogs share: command-button event ids, officer
// face and facility-design button surfaces, the command message box, officer tests for assignment
// lists, skill tallies, the research figures shown before a research order, the officer who speaks
// for a group; and beside them the tutorial message helpers.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CPerson;
class CQuorSurface;
class CTutoStill;
struct CREGION;
struct tagRECT;
enum enDiffSize : int32_t;
enum eSE_ID : int32_t;
enum eTUTOSTILL : int32_t;

namespace cmdctrl_util {

// Event id of a button: group in bits 31..16, sub-index + 1 in bits 15..8, button + 1 in bits
// 7..0, by plain addition (values outside those ranges spill into the next field).
uint32_t GetButtonEventID(uint32_t group, int32_t sub, int32_t button);
uint32_t GetButtonEventID(uint32_t group, int32_t button);
// The button of an event id of command cmd and sub-index sub: -1 unless both match.
int32_t GetEventID2Button(uint32_t id, EQuorCmd cmd, int32_t sub);
int32_t GetEventID2Button(uint32_t id, EQuorCmd cmd);

// The portrait cache's surface and rectangle of p's face at a size class; the cache's answer (0 found,
// 0x80004005 for a null officer, without a cache or a picture).
int32_t GetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out, tagRECT& rect);
int32_t GetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out);
// The rectangle as left, top, width and height.
int32_t GetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out, CREGION& region);
// Whether p's face at a size class was found: its surface through out (null when not), with its
// rectangle as a region. The cache answers 0 with a surface when it has the face.
bool bGetKaoSurface(const CPerson* p, enDiffSize size, CQuorSurface** out, CREGION& region);
// By face number; returns 1.
int32_t GetKaoSurface(int32_t face, enDiffSize size, CQuorSurface** out, CREGION& region);
// Draws p's face button (four 48 x 60 cells) into target, cleared first.
void SetKaoSurfaceButton(CQuorSurface* target, const CPerson* p);
// Draws design d's button (four 60 x 60 cells) from the icon sheet, with its cost and name.
void SetDesignSurfaceButton(CQuorSurface* target, CQuorSurface* icons, EHouseDesign d);

// Plays se (unless -1), shows text in the message window and waits, then closes the window.
void CommandMSG(const char* text, eSE_ID se);

// p is on standby: works in no building, has a number below 1,500 and stands in a city.
bool IsTaikiPerson(const CPerson* p);
// p is not with an army.
bool IsInCityPerson(const CPerson* p);
// p exists with a number below 1,500.
bool IsGenekiPerson(const CPerson* p);
// counts[0..19]: how many of the n listed officers (those that exist) have each skill.
void GetTotalPersonSkillArray(const EPerson* list, int32_t n, int32_t* counts);
// The skills plan h demands: none (skills[0..19] := 0 when the plan exists); their number, 0.
void GetNecessarySkillArray(EHisaku h, int32_t* skills);
int32_t nGetNecessarySkillNum(EHisaku h);
// Sorts list (district rulers, then city governors, then by nature rank, then by number) and
// returns the first; -1 for an empty list.
EPerson eGetPersonMsgLeader(EPerson* list, uint32_t n);
// Does nothing.
void DefenceUpAction();

// The figures of a research order of technology t by officers[0..1] at city c: turns (0 when c, its
// force or t is missing), whether the two shorten it by a turn, their mean ability of the
// technology's kind and the ability needed. The last three are left as they were when the stop
// comes before them.
void GetKenkyuuParam(int32_t& turns, int32_t& shortened, int32_t& ability, int32_t& needed, const EPerson* officers,
                     ECity c, ETechnology t);

}  // namespace cmdctrl_util

// Tutorial messages. Stills from 66 on mean none.
inline constexpr int32_t kTutoStillNone = 66;
void PersonMesWithTutoStill(const CPerson* p, const char* text, CTutoStill& still, eTUTOSTILL id);
void PersonMesWithNoTutoStill(const CPerson* p, const char* text, CTutoStill& still);
void DoTutorialMes(const CPerson* p, CTutoStill& still, const char* text, eTUTOSTILL id);
// Darkens the active sprite screen (level 128 over 1,000 ms, held, its effect at priority) and opens
// the message window; the end closes both and lifts the darkening over 500 ms.
void StartTutorialCommon(uint32_t priority = 0);
void EndTutorialCommon(CTutoStill& still);
