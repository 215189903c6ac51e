// The enumeration texts formatted with a number or a name, built in the global ring of string buffers.
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "text/str_enum_text.h"
#include "text/str_text_list.h"

namespace str_format_text {

// The only text of a one-text list (a format).
const char* strGetFormat(CStrTextList& list) {
    return list.strGet(0, strGetCommonEmptyText());
}

// The list's format filled with n in a ring buffer when n is at least least, the empty text below.
const char* strFormatFrom(CStrTextList& list, int32_t n, int32_t least) {
    return n < least ? strGetCommonEmptyText() : g_RingStringBuffer.strFormat(strGetFormat(list), n);
}

// The name alone for n below 1, else the list's format filled with the name and n.
const char* strFormatSonota(CStrTextList& list, const char* name, int32_t n) {
    return n < 1 ? g_RingStringBuffer.strFormat("%s", name)
                 : g_RingStringBuffer.strFormat(strGetFormat(list), name, n);
}

// The list's format filled with the city's name; the empty text without the city.
const char* strFormatCity(CStrTextList& list, ECity city) {
    const CCity* pcCity = cGetCityElement()->pcGetCity(city);
    return pcCity == nullptr ? strGetCommonEmptyText()
                             : g_RingStringBuffer.strFormat(strGetFormat(list), pcCity->strGetName());
}

// Effects 0..6 by their own entry; the last entry (one space) stands for every other effect.
const char* strGetEffectEntry(CStrTextList& list, int32_t effect) {
    const int32_t last = static_cast<int32_t>(list.uiGetNum()) - 1;
    return list.strGet(effect >= 0 && effect < last ? effect : last, strGetCommonEmptyText());
}

// The officer's full name and courtesy name (or their readings) in the list's brackets; the full
// name alone without a courtesy name; the empty text without the officer.
const char* strFormatPersonAza(CStrTextList& list, EPerson person, bool ruby) {
    const CPerson* pcPerson = cGetPersonElement()->pcGetPerson(person);
    if (pcPerson == nullptr) {
        return strGetCommonEmptyText();
    }
    const char* name = ruby ? pcPerson->strGetFullNameRuby() : pcPerson->strGetFullName();
    const char* aza = ruby ? pcPerson->strGetAzaRuby() : pcPerson->strGetAza();
    return aza[0] == '\0' ? name : g_RingStringBuffer.strFormat(strGetFormat(list), name, aza);
}

}  // namespace str_format_text

const char* str::strGetItemEffect(EItemEffect effect) {
    static constinit CStrTextList s_List{str_text_data::kListItemEffect};
    return str_format_text::strGetEffectEntry(s_List, effect);
}

const char* str::strGetItemEffect(EItemEffect effect, int32_t value) {
    static constinit CStrTextList s_List{str_text_data::kListItemEffectValue};
    if (value < 0) {
        return strGetItemEffect(effect);
    }
    return g_RingStringBuffer.strFormat(str_format_text::strGetEffectEntry(s_List, effect), value);
}

const char* str::strGetMonthTerm(int32_t n) {
    static constinit CStrTextList s_List{str_text_data::kListMonthTerm};
    return g_RingStringBuffer.strFormat(str_format_text::strGetFormat(s_List), n);
}

const char* str::strGetNumPerson(int32_t n) {
    static constinit CStrTextList s_List{str_text_data::kListNumPerson};
    static constinit CStrTextList s_None{str_text_data::kListNumPersonNone};
    return n < 0 ? str_format_text::strGetFormat(s_None) : str_format_text::strFormatFrom(s_List, n, 0);
}

// A count's format filled with n when n is at least least, the empty text below.
#define STR_FORMAT_TEXT_FROM(func, list, least)                          \
    const char* str::func(int32_t n) {                                   \
        static constinit CStrTextList s_List{str_text_data::list};       \
        return str_format_text::strFormatFrom(s_List, n, least);         \
    }

STR_FORMAT_TEXT_FROM(strGetNumTurnGo, kListNumTurnGo, 0)
STR_FORMAT_TEXT_FROM(strGetNumHusoku, kListNumHusoku, 1)
STR_FORMAT_TEXT_FROM(strGetNumPlus, kListNumPlus, 1)
STR_FORMAT_TEXT_FROM(strGetNumMinus, kListNumMinus, 1)
STR_FORMAT_TEXT_FROM(strGetNumHusokuKoron, kListNumHusokuKoron, 1)

#undef STR_FORMAT_TEXT_FROM

const char* str::strGetCitySonotaNum4(const char* name, int32_t n) {
    static constinit CStrTextList s_List{str_text_data::kListCitySonotaNum4};
    return str_format_text::strFormatSonota(s_List, name, n);
}

const char* str::strGetForceSonotaNum2(const char* name, int32_t n) {
    static constinit CStrTextList s_List{str_text_data::kListForceSonotaNum2};
    return str_format_text::strFormatSonota(s_List, name, n);
}

const char* str::strGetWoKouryaku(ECity city) {
    static constinit CStrTextList s_List{str_text_data::kListWoKouryaku};
    return str_format_text::strFormatCity(s_List, city);
}

const char* str::strGetHeYusou(ECity city) {
    static constinit CStrTextList s_List{str_text_data::kListHeYusou};
    return str_format_text::strFormatCity(s_List, city);
}

const char* str::strGetPersonFullNameKakkoAza(EPerson person) {
    static constinit CStrTextList s_List{str_text_data::kListPersonKakkoAza};
    return str_format_text::strFormatPersonAza(s_List, person, false);
}

const char* str::strGetPersonFullNameRubyKakkoAza(EPerson person) {
    static constinit CStrTextList s_List{str_text_data::kListPersonRubyKakkoAza};
    return str_format_text::strFormatPersonAza(s_List, person, true);
}
