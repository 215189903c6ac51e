// The negotiation dialog's twenty content buttons and the content kind each sets.
#pragma once

#include <cstdint>

#include "rules/quorfunc_gaikou_eval.h"  // EGaikouNaiyou

// The content buttons: 0-12 the demand side, 13-19 the tribute side.
enum E_MARKERBTN : int32_t {
    MARKERBTN_YOUKYUU_MITSUGIMONO = 0,
    MARKERBTN_YOUKYUU_DOUMEI = 1,
    MARKERBTN_YOUKYUU_DOUMEIENCHOU = 2,
    MARKERBTN_YOUKYUU_TEISEN = 3,
    MARKERBTN_YOUKYUU_TEISENENCHOU = 4,
    MARKERBTN_YOUKYUU_YOUSEI = 5,
    MARKERBTN_YOUKYUU_GOLD = 6,
    MARKERBTN_YOUKYUU_FOOD = 7,
    MARKERBTN_YOUKYUU_SOLDIER = 8,
    MARKERBTN_YOUKYUU_ITEM = 9,
    MARKERBTN_YOUKYUU_HORYO = 10,
    MARKERBTN_YOUKYUU_TECH = 11,
    MARKERBTN_YOUKYUU_KANKOKU = 12,
    MARKERBTN_TEIJI_GOLD = 13,
    MARKERBTN_TEIJI_FOOD = 14,
    MARKERBTN_TEIJI_SOLDIER = 15,
    MARKERBTN_TEIJI_ITEM = 16,
    MARKERBTN_TEIJI_HORYO = 17,
    MARKERBTN_TEIJI_TECH = 18,
    MARKERBTN_TEIJI_NONE = 19,
    MARKERBTN_NUM = 20,
};

// Whether the button is one of the demand side's.
inline bool bIsYoukyuuMarkerButton(E_MARKERBTN button) { return button >= 0 && button < MARKERBTN_TEIJI_GOLD; }
// The content kind the button sets; GAIKOU_NAIYOU_NONE outside 0..19.
EGaikouNaiyou eGetMarkerButtonNaiyou(E_MARKERBTN button);
