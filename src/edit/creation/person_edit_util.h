// The officer editing around its screens: the relations of user-made officers as the editors and the
// officer columns see them, the made- and edited-officer files with their narrations, and the rules
// of which officers may be edited and which names and texts are allowed.
#pragma once
#include <cstdint>

#include "gamedata/data_index.h"

class CPerson;
class CWindow;
class quorframebuffer;

namespace ovra {
class IMemoryAllocator;
}

namespace PERSON_EDIT_UTIL {

// ---- the family of made officers (1,000..1,149) ----
// Officer numbers: 0..899 historical, 1,000..1,149 made, 1,150..1,299 registered. A relation that
// names no officer counts as none; a null officer fails every test and makes every update do nothing.

// The officer shown as the officer's sworn brother: the eldest of his sworn group when that is
// another officer; when he is the eldest himself, the lowest-numbered valid made officer (1,000 to
// 1,149) other than him in the same group; -1 when there is none or no officer is given.
EPerson eGetBrotherInLawShow(const CPerson* person);
// Whether a and b are sworn brothers: the scenario's rule between two officers of the scenario;
// otherwise by the sworn group of the made or registered one of them.
bool IsBrotherInLaw(const CPerson* a, const CPerson* b);

// Candidates c for a relation of the edited officer s. Every test but the sworn brother's wants c
// historical (0..899) or made, valid and not s. Father and mother: the sex, born 14 to 50 years
// before s and alive at his birth; spouse: the other sex, fewer than three spouses and no other made
// officer's, born within 40 years and sharing 14 years of life; sworn brother: the same sex, not in
// another group, born within 75 years and sharing 14 years. Each then asks its blood test, which
// refuses relatives the new tie would confuse.
bool IsFatherCandidate(const CPerson* s, const CPerson* c);
bool IsMotherCandidate(const CPerson* s, const CPerson* c);
bool IsMatePersonCandidate(const CPerson* s, const CPerson* c);
bool IsBrotherCandidate(const CPerson* s, const CPerson* c);
bool IsFatherCandidateBlood(const CPerson* s, const CPerson* c);
bool IsMotherCandidateBlood(const CPerson* s, const CPerson* c);
bool IsMatePersonCandidateBlood(const CPerson* s, const CPerson* c);
bool IsBrotherCandidateBlood(const CPerson* s, const CPerson* c);
// Affinity source: the common filter alone. Favourite: not one of s's hates; hated: not one of his
// favourites.
bool IsAffinityCandidate(const CPerson* s, const CPerson* c);
bool IsFavoritesCandidate(const CPerson* s, const CPerson* c);
bool IsHatesCandidate(const CPerson* s, const CPerson* c);

// s's first spouse becomes c (none for null); a made or registered former spouse loses s, and a made
// or registered c takes s as first spouse.
void UpdateMatePerson(CPerson* s, CPerson* c);
// s joins c's sworn group (leaves his group for null): the head is a historical c, or the elder of s
// and a made or registered c (the lower number on equal years). The group s leaves keeps its eldest
// made member as head, or breaks up when one member is left. Nothing for a c of 900..999 or 1,300 on.
void UpdateBrother(CPerson* s, CPerson* c);
// A made officer s takes c's affinity and refers to c (null: no reference and a random affinity);
// every made officer referring to s then takes s's affinity.
void UpdateAffinity(CPerson* s, const CPerson* c);
// p's paternal line follows his father (his own number without one); a male p passes a new line down
// through his made descendants, who lose a mother, spouse or sworn group the new line confuses.
void UpdateBloodRelation(CPerson* p);
void UpdateBloodRelationSub(CPerson* p, EPerson line);
// p's father becomes father (none for null) and his line follows.
void SetFather(CPerson* p, const CPerson* father);
void ClearFather(CPerson* p);
// Every made officer loses p as father or mother.
void ClearChildren(CPerson* p);
// The ties a made officer p leaves when he is deleted: his children, his first spouse and sworn
// group, and every favourite, hate and affinity reference of the other made officers that names him.
void ClearRelations(CPerson* p);
// Before a change of s's sex: true when nobody is his child, spouse or sworn brother; otherwise asks
// message 5280, and a yes clears those ties. False when declined.
bool bSexCheck(CPerson* s);
// Before s's years become birth and death: true when no father, mother, spouse, child or sworn
// brother would stand outside the age rules above; otherwise asks message 5281 (unless noAsk), and
// then cuts each such tie. False when declined, with nothing changed. The years are not written.
bool bAgeDifferenceCheck(CPerson* s, int32_t birth, int32_t death, int32_t noAsk);

// ---- files (each false, without a narration, when there is no save service) ----
// Narrations: made officers saved / loaded, edited officers saved / loaded, the base edition's
// edited officers loaded.
inline constexpr uint32_t kMsgMakePersonSave = 5343;
inline constexpr uint32_t kMsgMakePersonLoad = 5344;
inline constexpr uint32_t kMsgEditPersonSave = 5284;
inline constexpr uint32_t kMsgEditPersonLoad = 5285;
inline constexpr uint32_t kMsgOldEditPersonLoad = 5351;

// The edited officers from "BushouDataUx.vqx" into the edit table (which must exist); true when
// they were read and taken over.
bool bLoadEditPersonDataSub();
// The same from the base edition's older "BushouData.vqx".
bool bLoadOldEditPersonData();
// The current file, and only when that fails the base edition's older one.
bool bLoadEditPersonData();
// The edit table to "BushouDataUx.vqx"; true when the file was written.
bool bSaveEditPersonData();
// The made officers from "EditDataUx.vqx" / the base edition's "EditData.vqx" into the game data;
// true when read and taken over. No narration while the loading screen is up (the first).
bool bLoadMakePersonData(int32_t unused = 0);
bool bLoadOriginalMakePersonData();
// The made officers to "EditDataUx.vqx" under the HOME-button lock, which is lowered again whatever
// the result; no narration while the loading screen is up. True when the file was written.
bool bSaveMakePersonData();
// The base edition's made officers taken in once: when this edition's file cannot be read and the
// base edition's can, the converted officers are written to this edition's file. True when they
// were taken in (whether or not the save then succeeded).
bool bTakeInOriginalMakePersonData();
// The made officers' exchange export in file form, which this system does not offer: true, with
// nothing written, no narration and text left as it is.
bool bSaveExchangePersonData(uint32_t count, const char*& text);
// Whether an exchange file of the officer's name exists already: there are no exchange files in this
// system, so never.
bool bFindSameFileName(const CPerson* person, int32_t kind);

// ---- rules ----
// The registered special officers that may be edited: 1,150..1,231 and 1,260..1,296.
bool isMeikanInishieBushou(EPerson n);
// Whether the player may edit historical officer n: 0..899 and the officers above.
bool IsEnableHistoryPersonEdit(EPerson n);
// True when no other valid officer (0..799, 1,150..1,299, 1,000..1,149) bears the same family and
// given name.
bool bCompareNameWithOtherPerson(EPerson self, const char* familyName, const char* givenName);
// Whether the first length bytes of a name hold only full-width characters (no full-width space).
bool bNameStringsCheck(const char* text, uint32_t length);
// Whether the first length bytes of a text hold no full-width space at any byte position.
bool bBiographyStringsCheck(const char* text, uint32_t length);
// Whether face may be given to officer: a face the frame buffer knows; the card-reward faces and the
// special ones (1,106, 1,108, 1,114..1,125, 1,128..1,149, 1,160..1,194, 1,300..1,699) only once
// unlocked; a face kept for one officer only for him.
bool bIsSelectableFace(uint32_t face, const quorframebuffer* frame, const CPerson* officer);

// ---- the start-up editor menu's officer entries ----
// The new-officer menu and the historical-officer edit menu. Least forms until their screens exist:
// each records the call ("PERSON_EDIT_UTIL::MakePersonMenu", "...::HistoryPersonEditMenu") and
// returns at once.
void MakePersonMenu(ovra::IMemoryAllocator* heap, CWindow* parent);
void HistoryPersonEditMenu(ovra::IMemoryAllocator* heap);

}  // namespace PERSON_EDIT_UTIL
