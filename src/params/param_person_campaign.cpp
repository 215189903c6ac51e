// The officer columns of other modes: 237 "編集" (edited in the game), 238 "編制に必要な絆" (the bond a
// campaign formation needs, with its colour while the bond is still to be obtained) and 239 "ﾚｱﾘﾃｨ"
// (the campaign rarity).
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "text/str_enum_text.h"

using param_person_detail::pcOf;

namespace {

constexpr char kKizunaNone[] = "\x82\xc8\x82\xb5";                          // "なし"
constexpr char kKizunaObtainedFormat[] = "%s(\x8a\x6c\x93\xbe\x8d\xcf)";  // "%s(獲得済)"
// What the value of an obtained bond adds to the bond's number.
constexpr int32_t kKizunaObtainedOffset = 255;
// The colour of a bond still to be obtained.
constexpr int32_t kColourKizunaToObtain = 1;

// The bond an officer's campaign formation needs, as the column shows it.
struct SKizunaShow {
    bool bCampaign;  // the campaign data and its image exist, and the row has an officer
    const CKizuna* pcBond;  // null: no such bond
    bool bObtained;
};

SKizunaShow sKizunaOf(const CPerson* person)
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const SCampaignDataSaveData* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    if (data == nullptr || image == nullptr || person == nullptr) {
        return SKizunaShow{false, nullptr, false};
    }
    const CKizuna* bond = pcBound(cGetKizunaElement()->pcGetKizuna(data->eGetPersonKizuna(person->eGetNumber())));
    return SKizunaShow{true, bond, bond != nullptr && CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, image)};
}

}  // namespace

// ---- edited in the game (column 237): the same edited-officer record as column 115 ----

const char* SParamPerson::str_ingameedit(void* object)
{
    return str_edit(object);
}
int32_t SParamPerson::i_ingameedit(void* object)
{
    return i_edit(object);
}

// ---- the bond of the campaign formation (column 238) ----

const char* SParamPerson::str_kizuna(void* object)
{
    const SKizunaShow show = sKizunaOf(pcOf(object));
    if (!show.bCampaign) {
        return kParamEmptyText;
    }
    if (show.pcBond == nullptr) {
        return kKizunaNone;
    }
    return show.bObtained ? g_RingStringBuffer.strFormat(kKizunaObtainedFormat, show.pcBond->strGetName())
                          : show.pcBond->strGetName();
}
int32_t SParamPerson::i_kizuna(void* object)
{
    const SKizunaShow show = sKizunaOf(pcOf(object));
    if (show.pcBond == nullptr) {
        return -1;
    }
    return show.pcBond->eGetIndex() + (show.bObtained ? kKizunaObtainedOffset : 0);
}
EFontColor SParamPerson::e_kizuna(void* object)
{
    const SKizunaShow show = sKizunaOf(pcOf(object));
    return show.pcBond != nullptr && !show.bObtained ? static_cast<EFontColor>(kColourKizunaToObtain)
                                                      : kListColourOfLine;
}

// ---- the campaign rarity (column 239) ----

const char* SParamPerson::str_campaign_rarelity(void* object)
{
    const int32_t rarity = i_campaign_rarelity(object);
    return rarity != -1 ? str::strGetNetRarelity(static_cast<ENetRarelity>(rarity)) : kParamEmptyText;
}
int32_t SParamPerson::i_campaign_rarelity(void* object)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? person->eGetRarelity(nullptr) : -1;
}
