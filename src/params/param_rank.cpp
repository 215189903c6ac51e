// The rank columns: name and reading, court grade, the officer of the rank list's force and the forces
// whose rulers hold the rank, the ability bonuses by the rank's kind, fame required, troops, validity,
// number, appointment conditions and the sovereign flag; with the rank list's force.
#include "params/param_rank.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/force_cities.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

CForce* SParamRank::pcForce = nullptr;

namespace {

// Rank kinds: 1 military, 2 civil, 3 both; 0 grants no bonus.
constexpr int32_t kRankKindNone = 0;
constexpr int32_t kRankKindMilitary = 1;
constexpr int32_t kRankKindCivil = 2;

// The force search's value: the first force's number shifted by these bits, plus the further ones.
constexpr int32_t kRankForceShift = 8;

const CRank* pcRankOf(void* object)
{
    return static_cast<const CRank*>(object);
}

int32_t nRankNumber(void* object)
{
    return pcRankOf(object)->eGetIndex();
}

// The bonus when the rank's kind is neither 0 (no bonus) nor `excluded`; -1 otherwise or without a rank.
int32_t nRankBonus(void* object, int32_t excluded)
{
    const CRank* rank = pcRankOf(object);
    if (rank == nullptr) {
        return -1;
    }
    const int32_t kind = rank->nGetKind();
    return kind != kRankKindNone && kind != excluded ? rank->nGetBonus() : -1;
}

// The first serving officer of the rank list's force who holds the rank: the force's managed
// districts, their managed cities and their serving officers in list order; null without a force.
const CPerson* pcRankHolder(void* object)
{
    const CForce* force = SParamRank::pcForce;
    if (force == nullptr) {
        return nullptr;
    }
    const ERank rank = pcRankOf(object)->eGetIndex();
    const CPerson* found = nullptr;
    ForEachManagingStayer(*force, CCity::STAYERS_GENEKI, [&](const CPerson& person) {
        if (found == nullptr && person.eGetRank() == rank) {
            found = &person;
        }
    });
    return found;
}

// The forces whose ruler holds the rank: the first one found, -1 for none, and the further ones.
struct SRankForces {
    const CForce* pcFirst = nullptr;
    int32_t nFurther = 0;
};

SRankForces RankForces(void* object)
{
    const ERank rank = pcRankOf(object)->eGetIndex();
    SRankForces out;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* force = pcBound(cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
        if (force == nullptr || !force->IsDataValid()) {
            continue;
        }
        const CPerson* ruler = pcBound(cGetPersonElement()->pcGetPerson(force->eGetSovereign()));
        if (ruler == nullptr || ruler->eGetRank() != rank) {
            continue;
        }
        if (out.pcFirst == nullptr) {
            out.pcFirst = force;
        } else {
            ++out.nFurther;
        }
    }
    return out;
}

}  // namespace

// ---- name, reading, court grade (columns 0 to 2) ----

const char* SParamRank::str_name(void* object)
{
    return pcRankOf(object)->strGetName();
}
int32_t SParamRank::i_name(void* object)
{
    return nRankNumber(object);
}

const char* SParamRank::str_rubi(void* object)
{
    return pcRankOf(object)->strGetRuby();
}
int32_t SParamRank::i_rubi(void* object)
{
    return nRankNumber(object);
}
int32_t SParamRank::less_rubi(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcRankOf(a->pGetData()), pcRankOf(b->pGetData()), false);
}

const char* SParamRank::str_ikai(void* object)
{
    return SParam::ParamStr(i_ikai(object), 0);
}
int32_t SParamRank::i_ikai(void* object)
{
    return pcRankOf(object)->nGetIkai();
}

// ---- the officer of the rank list's force (column 3) ----

const char* SParamRank::str_person(void* object)
{
    const CPerson* person = pcRankHolder(object);
    return person != nullptr ? person->strGetFullName() : kParamEmptyText;
}
int32_t SParamRank::i_person(void* object)
{
    const CPerson* person = pcRankHolder(object);
    return person != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
}

// ---- the ability bonuses (columns 4 to 7): leadership and strength for military ranks, politics and
// intelligence for civil ones, all four for ranks of both kinds ----

const char* SParamRank::str_tousotsu(void* object)
{
    return param_text::strWord(str::strGetNumPlus(i_tousotsu(object)));
}
int32_t SParamRank::i_tousotsu(void* object)
{
    return nRankBonus(object, kRankKindCivil);
}

const char* SParamRank::str_buryoku(void* object)
{
    return param_text::strWord(str::strGetNumPlus(i_buryoku(object)));
}
int32_t SParamRank::i_buryoku(void* object)
{
    return nRankBonus(object, kRankKindCivil);
}

const char* SParamRank::str_seiji(void* object)
{
    return param_text::strWord(str::strGetNumPlus(i_seiji(object)));
}
int32_t SParamRank::i_seiji(void* object)
{
    return nRankBonus(object, kRankKindMilitary);
}

const char* SParamRank::str_chiryoku(void* object)
{
    return param_text::strWord(str::strGetNumPlus(i_chiryoku(object)));
}
int32_t SParamRank::i_chiryoku(void* object)
{
    return nRankBonus(object, kRankKindMilitary);
}

// ---- fame required (column 8) ----

const char* SParamRank::str_meisei(void* object)
{
    const int32_t fame = i_meisei(object);
    return fame >= 0 ? SParam::ParamStr(fame, 0) : kParamEmptyText;
}
int32_t SParamRank::i_meisei(void* object)
{
    return pcRankOf(object)->nGetMeisei();
}

// ---- the forces whose rulers hold the rank (column 9) ----

const char* SParamRank::str_force(void* object)
{
    const SRankForces forces = RankForces(object);
    if (forces.pcFirst == nullptr) {
        return kParamEmptyText;
    }
    return str::strGetForceSonotaNum2(forces.pcFirst->strGetName(), forces.nFurther);
}
int32_t SParamRank::i_force(void* object)
{
    const SRankForces forces = RankForces(object);
    if (forces.pcFirst == nullptr) {
        return -1;
    }
    return (static_cast<int32_t>(forces.pcFirst->eGetNumber()) << kRankForceShift) + forces.nFurther;
}

// ---- troops, validity, number, conditions, sovereign flag (columns 10 to 14) ----

const char* SParamRank::str_shikiheiryoku(void* object)
{
    return SParam::ParamStr(i_shikiheiryoku(object), 0);
}
int32_t SParamRank::i_shikiheiryoku(void* object)
{
    return pcRankOf(object)->nGetSoldier();
}

const char* SParamRank::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamRank::i_valid(void* object)
{
    return pcRankOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamRank::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamRank::i_index(void* object)
{
    return nRankNumber(object);
}

const char* SParamRank::str_exp(void* object)
{
    return pcRankOf(object)->strGetExplanation();
}
int32_t SParamRank::i_exp(void* object)
{
    return nRankNumber(object);
}

const char* SParamRank::str_sovereign(void* object)
{
    return param_text::strExist(i_sovereign(object));
}
int32_t SParamRank::i_sovereign(void* object)
{
    return pcRankOf(object)->IsSovereignRank() ? 1 : 0;
}
