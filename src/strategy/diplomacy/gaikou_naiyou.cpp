// Negotiation contents: the trust each kind needs, and the target ruler's line naming his tribute.
#include "strategy/diplomacy/gaikou_naiyou.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/technology.h"
#include "text/msg_args.h"
#include "text/person_mes.h"

namespace gaikou_naiyou {

// The tuning parameter of each kind's needed trust; 0: the kind needs none.
constexpr int32_t kHitsuyouShinshouParam[kGaikouNaiyouNum] = {
    0,    // none
    530,  // gold
    529,  // food
    535,  // item
    531,  // prisoner
    534,  // technique
    532,  // soldiers
    533,  // secret plan
    524,  // alliance
    528,  // request
    526,  // truce
    0,    // surrender advice
    525,  // alliance extension
    527,  // truce extension
    0,    // tribute
};

constexpr uint32_t kMsgMitsugiItem = 10770;
constexpr uint32_t kMsgMitsugiHisaku = 10771;
constexpr uint32_t kMsgMitsugiGihou = 10772;
constexpr uint32_t kMsgMitsugiOther = 10773;

}  // namespace gaikou_naiyou

int32_t nGetHitsuyouShinshou(EGaikouNaiyou kind) {
    if (kind < 0 || kind >= kGaikouNaiyouNum || gaikou_naiyou::kHitsuyouShinshouParam[kind] == 0) {
        return -1;
    }
    return nGetAdjustParam(static_cast<EAdjustParam>(gaikou_naiyou::kHitsuyouShinshouParam[kind]));
}

void DoMitsugimonoMsg(CPerson* envoy, CPerson* speaker, EGaikouNaiyou kind, int32_t value) {
    uint32_t message = gaikou_naiyou::kMsgMitsugiOther;
    const CObject* record = nullptr;
    switch (kind) {
    case GAIKOU_NAIYOU_MEIHIN:
        message = gaikou_naiyou::kMsgMitsugiItem;
        record = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(value)));
        break;
    case GAIKOU_NAIYOU_GIHOU:
        message = gaikou_naiyou::kMsgMitsugiGihou;
        record = pcBound(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(value)));
        break;
    case GAIKOU_NAIYOU_HISAKU:
        message = gaikou_naiyou::kMsgMitsugiHisaku;
        record = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(value)));
        break;
    default:
        break;
    }
    // The named item, technique or plan must exist for the line to be said.
    if (message != gaikou_naiyou::kMsgMitsugiOther && record == nullptr) {
        return;
    }
    CMsgArgs args(message);
    args.SetBase(0, speaker);
    args.SetBase(1, envoy);
    args.SetNum(0, static_cast<int32_t>(kind));
    args.SetNum(1, value);
    if (message != gaikou_naiyou::kMsgMitsugiOther) {
        args.SetBase(0, record);
    } else {
        args.SetStr(0, "");
        if (kind == GAIKOU_NAIYOU_HORYO) {
            args.SetBase(3, pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(value))));
        } else if (kind == GAIKOU_NAIYOU_YOUSEI) {
            args.SetBase(0, pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(value))));
        }
    }
    PersonMes(speaker, CreateMessage(args), 1, 0);
}
