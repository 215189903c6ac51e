// The message columns the game data answers itself until the catalogue's columns replace them: the
// foreign tribes' armies by their leaders, with their cities.
#include <cstdint>
#include <cstdio>

#include "core/lowlib/sjis_string.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "text/msg_param_source.h"

namespace msg_game_columns {

void PutText(char* text, const char* value)
{
    if (text != nullptr) {
        szStrNCpy(text, value != nullptr ? value : "", kMsgParamTextMax);
    }
}

// A numeric column: its value, written in decimal as its text.
int32_t nPutNumber(char* text, int32_t value)
{
    if (text != nullptr) {
        std::snprintf(text, kMsgParamTextSize, "%d", value);
    }
    return value;
}

const CPerson* pcPersonNumbered(int32_t n)
{
    return n >= 0 && n < CPerson::kPersonNum ? pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) : nullptr;
}
const CCity* pcCityNumbered(int32_t n)
{
    return n >= 0 ? pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(n))) : nullptr;
}

// A column naming another record: the record's number as value, its name as text ("" for none).
int32_t nPutPerson(char* text, int32_t n)
{
    const CPerson* person = pcPersonNumbered(n);
    PutText(text, person != nullptr ? person->strGetFullName() : "");
    return n;
}
int32_t nPutCity(char* text, int32_t n)
{
    const CCity* city = pcCityNumbered(n);
    PutText(text, city != nullptr ? city->strGetName() : "");
    return n;
}

// The same for columns whose value is -1 when the record named does not resolve.
int32_t nPutPersonOrNone(char* text, int32_t n)
{
    nPutPerson(text, n);
    return pcPersonNumbered(n) != nullptr ? n : -1;
}
int32_t nPutCityOrNone(char* text, int32_t n)
{
    nPutCity(text, n);
    return pcCityNumbered(n) != nullptr ? n : -1;
}

// An army's name: its leader's full name followed by "\x90\xa8" (force), or that word alone for an army
// without a leader (made in 128 bytes, then cut as every column text); the value is the army's number.
int32_t nPutArmyName(char* text, const char* leaderName, int32_t number)
{
    if (text != nullptr) {
        char name[128];
        std::snprintf(name, sizeof(name), "%s\x90\xa8", leaderName != nullptr ? leaderName : "");
        PutText(text, name);
    }
    return number;
}

// A column of a kind by its catalogue key.
struct SColumnEntry {
    uint32_t uiColumn;
    PFnMsgColumn fn;
};

// A column of handle type T: body reads the bound handle h; a null or unbound one answers "" and 0.
#define MSG_COLUMN(T, body)                                            \
    [](const CObject* object, char* text) -> int32_t {                 \
        const T* h = pcBound(dynamic_cast<const T*>(object));          \
        if (h == nullptr) {                                            \
            PutText(text, "");                                         \
            return 0;                                                  \
        }                                                              \
        body                                                           \
    }

// The columns of an army of a foreign tribe (handle type T): name, leader, city, target and, as the
// kind's last column, the index.
template <class T, uint32_t kIndexColumn>
const SColumnEntry kArmyColumns[] = {
    {0, MSG_COLUMN(T, return nPutArmyName(text, h->strGetName(), h->eGetNumber());)},
    {1, MSG_COLUMN(T, return nPutPersonOrNone(text, h->eGetLeader());)},
    {6, MSG_COLUMN(T, return nPutCityOrNone(text, h->eGetCity());)},
    {7, MSG_COLUMN(T, return nPutCityOrNone(text, h->eGetTargetCity());)},
    {kIndexColumn, MSG_COLUMN(T, return nPutNumber(text, h->eGetNumber());)},
};

#undef MSG_COLUMN

template <size_t N>
void RegisterAll(EMsgObjectKind kind, const SColumnEntry (&columns)[N])
{
    for (const SColumnEntry& c : columns) {
        bRegisterMsgColumn(kind, c.uiColumn, c.fn);
    }
}

}  // namespace msg_game_columns

void RegisterGameDataMsgColumns()
{
    using namespace msg_game_columns;
    RegisterAll(MSG_OBJ_FOREIGNER_GUNZEI, kArmyColumns<CForeignerGunzei, 10>);
}
