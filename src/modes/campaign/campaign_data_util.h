// The campaign mode's utilities: saving and loading the campaign file, the campaign officer's handle
// and his creation for a new campaign, the test whether the campaign officer meets a bond, and the
// training points that skills, secret plans, tactics and ability steps cost.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CKizuna;
class CPerson;
class CWindow;
struct SCampaignDataSaveData;
enum EKizunaParamKind : int32_t;
namespace ovra {
class IMemoryAllocator;
}

namespace CAMPAIGN_DATA_UTIL {

// The narrations shown while the campaign file is written and read.
inline constexpr uint32_t kMsgCampaignSave = 5349;
inline constexpr uint32_t kMsgCampaignLoad = 5350;

// The campaign officer (officer 1,297); null when his record is missing.
CPerson* pcGetCampaignPerson();

// Writes record 0's image as the campaign file through the save service, narrated (not while the
// loading screen is up), with the HOME menu locked meanwhile; false without a service or when the
// file was not written.
bool bSaveCampaignData();
// Reads the campaign file into record 0's image, narrated; false without a service, without a file
// or for a file that is not a whole image (the record then stays as it was). out is not used.
bool bLoadCampaignData(int32_t* out);
// Nothing to delete: true.
bool bDeleteCampaignData();
// Leaving the campaign's menu: scenario 0 loaded again, the campaign officer copied into his record,
// the campaign table deleted with allocator (null: the system's default allocator).
void CampaignMenu(ovra::IMemoryAllocator* allocator, CWindow* parent);
// allocator, or the system's default allocator for null (null without a system).
ovra::IMemoryAllocator* pOrSystemAllocator(ovra::IMemoryAllocator* allocator);

// Whether the image meets every condition of the bond: up to three, each an ability at or above the
// next of the bond's thresholds or a skill flag set for the next of its skills (a skill number of 20
// or more is passed over and does not take the next); false when either is missing.
bool IsGetKizuna(const CKizuna* bond, const SCampaignDataSaveData* image);
// The image's leadership, war, intelligence or politics by condition kind 0..3 (any other kind reads
// politics); the setter stores a value kept to 0..255 and ignores any other kind.
int32_t nGetAbility(const SCampaignDataSaveData& image, EKizunaParamKind kind);
void SetAbility(SCampaignDataSaveData& image, EKizunaParamKind kind, int32_t value);

// The training points of learning tactic t: tuning parameter 1262 + t for t 0..68, 1260 + t for t
// 71..80; 0 for tactics 69 and 70 and for any t outside 0..80 (a missing parameter reads 0).
int32_t nGetIkuseiPointCost(ETactics t);
// The training points of learning skill s: tuning parameter 1244 + s for s 0..17, parameter 1243 for
// skill 19; -1 for skill 18, which cannot be learned, and for any s outside 0..19.
int32_t nGetIkuseiPointCost(ESkill s);
// The training points of learning secret plan n: parameters 1394.. for plans 0..9, 1409.. for 10..19,
// 1404.. for 20..24, 1419.. for 30..34, 1432.. for 40..54; 0 for every other plan.
int32_t nGetIkuseiPointCost(EHisaku n);
// The training points of raising ability kind 0..3 from one value to another: each step v pays the
// price of the first of the ability's five thresholds that v is below; 0 when from is not below to,
// and for any other kind.
int32_t nGetIkuseiPointCost(EKizunaParamKind kind, int32_t from, int32_t to);

// Lets the player make the campaign officer in the new-officer editor and stores him in record 0's
// image; true when the editor was confirmed.
bool bMakeNewCampaignPerson(ovra::IMemoryAllocator* allocator);

}  // namespace CAMPAIGN_DATA_UTIL
