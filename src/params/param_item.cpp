// The item columns: name and reading, the owning force (in display and in sort order) and the owner,
// rank, kind, status, the effect with its packed value and (kind, amount) order, the skill, effect
// name and amount, city, the impression and outlook of offering the item, validity and number.
#include "params/param_item.h"

#include <algorithm>

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "gamedata/skill.h"
#include "params/param_negotiation.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "text/str_enum_text.h"

SParamTechnologyGaikouParam SParamItem::GaikouParam;

namespace {

constexpr EGaikouNaiyou kItemContent = GAIKOU_NAIYOU_MEIHIN;
// The effect value: the kind above the amount, the larger amount first within a kind.
constexpr int32_t kItemEffectShift = 8;
constexpr int32_t kItemEffectAmountTop = 255;

const CItem* pcItemOf(void* object)
{
    return static_cast<const CItem*>(object);
}

int32_t nItemNumber(void* object)
{
    return static_cast<int32_t>(pcItemOf(object)->eGetNumber());
}

const CPerson* pcItemOwner(void* object)
{
    return object != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(pcItemOf(object)->eGetOwner())) : nullptr;
}

// The owning force: a force of the realm or a foreign force, or neither.
struct SItemForce {
    const CForce* pcForce = nullptr;
    const CForeignerForce* pcForeign = nullptr;
};

const CForce* pcItemForceNumbered(EForce f)
{
    return pcBound(cGetForceElement()->pcGetForce(f));
}

const CForeignerForce* pcItemForeignNumbered(EForeignerForce f)
{
    return pcBound(cGetForeignerForceElement()->pcGetForeignerForce(f));
}

// Display order: the owner's force, his foreign force, the item's own force field.
SItemForce ItemForceShown(void* object)
{
    SItemForce out;
    if (const CPerson* owner = pcItemOwner(object); owner != nullptr) {
        out.pcForce = pcItemForceNumbered(owner->eGetForce());
        if (out.pcForce == nullptr) {
            out.pcForeign = pcItemForeignNumbered(owner->eGetForeignerForce());
        }
        if (out.pcForce != nullptr || out.pcForeign != nullptr) {
            return out;
        }
    }
    out.pcForce = pcItemForceNumbered(pcItemOf(object)->eGetForce());
    return out;
}

// Sort order: the item's own force field, the owner's foreign force, the owner's force.
SItemForce ItemForceSorted(void* object)
{
    SItemForce out;
    out.pcForce = pcItemForceNumbered(pcItemOf(object)->eGetForce());
    if (out.pcForce != nullptr) {
        return out;
    }
    if (const CPerson* owner = pcItemOwner(object); owner != nullptr) {
        out.pcForeign = pcItemForeignNumbered(owner->eGetForeignerForce());
        if (out.pcForeign == nullptr) {
            out.pcForce = pcItemForceNumbered(owner->eGetForce());
        }
    }
    return out;
}

const char* strItemForceRuby(const CSelData* row)
{
    void* object = row->pGetData();
    if (object == nullptr) {
        return nullptr;
    }
    const SItemForce force = ItemForceSorted(object);
    if (force.pcForce != nullptr) {
        return force.pcForce->strGetRuby();
    }
    return force.pcForeign != nullptr ? force.pcForeign->strGetRuby() : nullptr;
}

const char* strItemOwnerRuby(const CSelData* row)
{
    const CPerson* owner = pcItemOwner(row->pGetData());
    return owner != nullptr ? owner->strGetFullNameRuby() : nullptr;
}

const CSkill* pcItemSkill(void* object)
{
    return pcBound(cGetSkillElement()->pcGetSkill(pcItemOf(object)->eGetSkill()));
}

const CCity* pcItemCity(void* object)
{
    return pcBound(cGetCityElement()->pcGetCity(pcItemOf(object)->eGetCity()));
}

// The effect as the column orders it: its kind (no value below 0) and its amount.
struct SItemEffect {
    int32_t nKind;
    int32_t nAmount;
};

SItemEffect ItemEffect(const CSelData* row)
{
    const CItem* item = pcItemOf(row->pGetData());
    return {item->eGetEffectTitle(), item->nGetEffectValue()};
}

// Effects by kind, then the larger amount first (descending: the other way round); effects without a
// kind last in both directions.
int32_t nItemEffectOrder(const CSelData* a, const CSelData* b, bool descending)
{
    const SItemEffect ea = ItemEffect(a);
    const SItemEffect eb = ItemEffect(b);
    if (ea.nKind < 0 || eb.nKind < 0) {
        return param_order::nCount(ea.nKind, eb.nKind);
    }
    const int32_t order = ea.nKind != eb.nKind ? param_order::nCompare(ea.nKind, eb.nKind)
                                               : param_order::nCompare(eb.nAmount, ea.nAmount);
    return descending ? -order : order;
}

}  // namespace

void SParamItem::ClearGaikouParam()
{
    GaikouParam = SParamTechnologyGaikouParam{};
}

// ---- name and reading (columns 0 and 1) ----

const char* SParamItem::str_name(void* object)
{
    return pcItemOf(object)->strGetName();
}
int32_t SParamItem::i_name(void* object)
{
    return nItemNumber(object);
}

const char* SParamItem::str_rubi(void* object)
{
    return pcItemOf(object)->strGetYomi();
}
int32_t SParamItem::i_rubi(void* object)
{
    return nItemNumber(object);
}
int32_t SParamItem::less_rubi(const CSelData* a, const CSelData* b)
{
    void* ia = a->pGetData();
    void* ib = b->pGetData();
    return param_order::nObjectReading(ia != nullptr ? pcItemOf(ia)->strGetYomi() : nullptr,
                                       ib != nullptr ? pcItemOf(ib)->strGetYomi() : nullptr);
}

// ---- the owning force and the owner (columns 2 and 3) ----

const char* SParamItem::str_force(void* object)
{
    const SItemForce force = ItemForceShown(object);
    if (force.pcForce != nullptr) {
        return param_text::strWord(force.pcForce->strGetName());
    }
    return force.pcForeign != nullptr ? param_text::strWord(force.pcForeign->strGetName()) : kParamEmptyText;
}
int32_t SParamItem::i_force(void* object)
{
    const SItemForce force = ItemForceShown(object);
    if (force.pcForce != nullptr) {
        return static_cast<int32_t>(force.pcForce->eGetNumber());
    }
    return force.pcForeign != nullptr ? static_cast<int32_t>(force.pcForeign->eGetNumber()) : -1;
}
int32_t SParamItem::less_force_acend(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strItemForceRuby(a), strItemForceRuby(b));
}
int32_t SParamItem::less_force_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nReadingDesc(strItemForceRuby(a), strItemForceRuby(b));
}

const char* SParamItem::str_person(void* object)
{
    const CPerson* owner = pcItemOwner(object);
    return owner != nullptr ? owner->strGetFullName() : kParamEmptyText;
}
int32_t SParamItem::i_person(void* object)
{
    const CPerson* owner = pcItemOwner(object);
    return owner != nullptr ? static_cast<int32_t>(owner->eGetNumber()) : -1;
}
int32_t SParamItem::less_person_acend(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strItemOwnerRuby(a), strItemOwnerRuby(b));
}
int32_t SParamItem::less_person_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nReadingDesc(strItemOwnerRuby(a), strItemOwnerRuby(b));
}

// ---- rank, kind, status (columns 4 to 6) ----

const char* SParamItem::str_rank(void* object)
{
    return SParam::ParamStr(i_rank(object), 0);
}
int32_t SParamItem::i_rank(void* object)
{
    return pcItemOf(object)->nGetRank();
}

const char* SParamItem::str_kind(void* object)
{
    return param_text::strWord(str::strGetItemKind(pcItemOf(object)->eGetKind()));
}
int32_t SParamItem::i_kind(void* object)
{
    return pcItemOf(object)->eGetKind();
}

const char* SParamItem::str_status(void* object)
{
    return SParam::ParamStr(i_status(object), 0);
}
int32_t SParamItem::i_status(void* object)
{
    return pcItemOf(object)->eGetStatus();
}

// ---- the effect (columns 7, 9 and 10) ----

const char* SParamItem::str_effect(void* object)
{
    const CItem* item = pcItemOf(object);
    return param_text::strWord(str::strGetItemEffect(item->eGetEffectTitle(), item->nGetEffectValue()));
}
// Kind x 256 + 255 - amount; an amount outside 0..255 counts as its nearest end there, so that no
// effect packs into another kind (the order compares kind and amount themselves).
int32_t SParamItem::i_effect(void* object)
{
    const CItem* item = pcItemOf(object);
    const int32_t amount = std::clamp(item->nGetEffectValue(), 0, kItemEffectAmountTop);
    return (item->eGetEffectTitle() << kItemEffectShift) - amount + kItemEffectAmountTop;
}
int32_t SParamItem::less_effect_acend(const CSelData* a, const CSelData* b)
{
    return nItemEffectOrder(a, b, false);
}
int32_t SParamItem::less_effect_decend(const CSelData* a, const CSelData* b)
{
    return nItemEffectOrder(a, b, true);
}

const char* SParamItem::str_effect_title(void* object)
{
    return param_text::strWord(str::strGetItemEffect(pcItemOf(object)->eGetEffectTitle()));
}
int32_t SParamItem::i_effect_title(void* object)
{
    return pcItemOf(object)->eGetEffectTitle();
}

const char* SParamItem::str_effect_value(void* object)
{
    const int32_t amount = i_effect_value(object);
    return amount >= 0 ? SParam::ParamStr(amount, 0) : kParamEmptyText;
}
int32_t SParamItem::i_effect_value(void* object)
{
    return pcItemOf(object)->nGetEffectValue();
}

// ---- skill and city (columns 8 and 11) ----

const char* SParamItem::str_skill(void* object)
{
    const CSkill* skill = pcItemSkill(object);
    return skill != nullptr ? param_text::strWord(skill->strGetName()) : kParamEmptyText;
}
int32_t SParamItem::i_skill(void* object)
{
    return pcItemSkill(object) != nullptr ? static_cast<int32_t>(pcItemOf(object)->eGetSkill()) : -1;
}

const char* SParamItem::str_city(void* object)
{
    const CCity* city = pcItemCity(object);
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamItem::i_city(void* object)
{
    const CCity* city = pcItemCity(object);
    return city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

// ---- the impression and the outlook of offering the item (columns 12 and 13) ----

const char* SParamItem::str_shinshou(void* object)
{
    return param_negotiation::strImpression(GaikouParam.nFriendship, i_shinshou(object));
}
// The friendship after the item is offered, of the side whose view counts; -1 when the outlook is -1
// or 0, and for a cleared context.
int32_t SParamItem::i_shinshou(void* object)
{
    param_negotiation::SDeal deal;
    if (object == nullptr || !GaikouParam.bGetDeal(deal)) {
        return -1;
    }
    return param_negotiation::nImpression(deal, kItemContent, nItemNumber(object));
}

const char* SParamItem::str_seikou_mikomi(void* object)
{
    const bool plain = GaikouParam.bSideB == 0 || GaikouParam.bPlain != 0;
    return str::strGetSeikouMikomi(quorfunc::eGetSeikouMikomi(i_seikou_mikomi(object)), plain);
}
// The outlook of offering the item: -1 impossible, 100 certain, else 0..99; 0 for a cleared context.
int32_t SParamItem::i_seikou_mikomi(void* object)
{
    param_negotiation::SDeal deal;
    if (object == nullptr || !GaikouParam.bGetDeal(deal)) {
        return 0;
    }
    return param_negotiation::nOutlookRate(deal, kItemContent, nItemNumber(object));
}

// ---- validity and number (columns 14 and 15) ----

const char* SParamItem::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamItem::i_valid(void* object)
{
    return pcItemOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamItem::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamItem::i_index(void* object)
{
    return nItemNumber(object);
}
