// The base of every record handle, the record-kind numbers and the handle-to-index helper.
#pragma once

#include <cstdint>

// The record kind a handle reports. Some numbers are shared by several record classes.
enum EObjectKind : int32_t {
    OBJECT_KIND_PERSON = 2,
    OBJECT_KIND_EDIT_PERSON = 2,
    OBJECT_KIND_CAMPAIGN_DATA = 2,
    OBJECT_KIND_CITY = 3,
    OBJECT_KIND_CITY_TYPE = 5,
    OBJECT_KIND_CAMPAIGN_STAGE = 5,
    OBJECT_KIND_FORCE = 6,
    OBJECT_KIND_KINGDOM = 9,
    OBJECT_KIND_DISTRICT = 10,
    OBJECT_KIND_RANK = 11,
    OBJECT_KIND_ITEM = 12,
    OBJECT_KIND_GUNZEI = 13,
    OBJECT_KIND_BUTAI = 14,
    OBJECT_KIND_ACTION_UNIT = 15,
    OBJECT_KIND_HOUSE = 16,
    OBJECT_KIND_HOUSE_DESIGN = 17,
    OBJECT_KIND_HISAKU = 18,
    OBJECT_KIND_HEIKA = 19,
    OBJECT_KIND_RESULT = 20,
    OBJECT_KIND_SINGLE_COMBAT_CARD = 21,
    OBJECT_KIND_SKILL = 22,
    OBJECT_KIND_TACTICS = 23,
    OBJECT_KIND_TECHNOLOGY = 24,
    OBJECT_KIND_MAKE_NAME = 25,
    OBJECT_KIND_MAKE_PERSON = 26,
    OBJECT_KIND_KAISOU_DATA = 27,
    OBJECT_KIND_KAISOU_DATA_KIND = 28,
    OBJECT_KIND_EVENT_SAVE_DATA = 29,
    OBJECT_KIND_PETITION = 30,
    OBJECT_KIND_BATTEKI_PERSON = 31,
    OBJECT_KIND_BATTEKI_TRAINING = 32,
    OBJECT_KIND_BATTEKI_EXPEDITION = 33,
    OBJECT_KIND_TROPHY = 34,
    OBJECT_KIND_PERSON_BIOGRAPHY = 35,
    OBJECT_KIND_ADJUST_PARAM = 37,
    OBJECT_KIND_NET_USER = 39,
    OBJECT_KIND_NET_USER2 = 39,
    OBJECT_KIND_NET_USER_CARD = 40,
    OBJECT_KIND_NET_USER_ITEM = 41,
    OBJECT_KIND_NET_USER_HISAKU = 42,
    OBJECT_KIND_NET_USER_PARTS = 43,
    OBJECT_KIND_NET_USER_CARD_GET = 44,
    OBJECT_KIND_NET_HISTORY = 49,
    OBJECT_KIND_NET_DECK = 51,
    OBJECT_KIND_NET_CARD = 53,
    OBJECT_KIND_NET_ITEM = 54,
    OBJECT_KIND_NET_PARTS = 55,
    OBJECT_KIND_NET_COMPOSE = 56,
    OBJECT_KIND_NET_RANKING = 57,
    OBJECT_KIND_NET_CONFIG = 58,
    OBJECT_KIND_MAKE_ITEM = 59,
    OBJECT_KIND_ITEM_BIOGRAPHY = 60,
    OBJECT_KIND_CITY_TECH = 61,
    OBJECT_KIND_FOREIGNER = 62,
    OBJECT_KIND_FOREIGNER_GUNZEI = 63,
    OBJECT_KIND_COMBO = 64,
    OBJECT_KIND_FOREIGNER_CITY = 65,
    OBJECT_KIND_FOREIGNER_DISTRICT = 66,
    OBJECT_KIND_FOREIGNER_FORCE = 67,
    OBJECT_KIND_CITY_TECH_ENTITY = 68,
    OBJECT_KIND_KIZUNA = 70,
};

// A record handle: typed access to one raw record, which it never owns. A derived handle adds the
// pointer to its raw record (null until its table binds it) and, for some kinds, derived work data.
class CObject {
public:
    constexpr CObject() = default;
    virtual ~CObject();

    virtual EObjectKind eGetObjectKind() const = 0;
    // Whether the record is in use; kinds with free slots answer from their own fields.
    virtual bool IsDataValid() const;

    // The slot of record in the handle array starting at first, whose handles are size bytes apart:
    // (record - first) / size. 0 for a null handle, a size of 0 or less, or handles of different kinds
    // (0 is also a valid slot, so callers pass handles of one table only).
    static int32_t GetDataAddressIndex(const CObject* record, const CObject* first, int32_t size);

protected:
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
