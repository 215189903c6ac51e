// The copies between the campaign image and an officer record that the officer copy, its reverse and
// the new campaign officer share.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

class CCampaignData;
class CPerson;
struct SCampaignDataSaveData;

namespace campaign_person_copy {

// Copies the text of a from-field (at most its width, up to its first zero) into a to-field: at most
// the to-field's size - 1 bytes and a terminating zero.
void CopyText(uint8_t* to, uint32_t toSize, const uint8_t* from, uint32_t fromWidth);

template <SRawBytes To, SRawBytes From, typename TTo, typename TFrom>
void CopyTextField(TTo& to, const TFrom& from)
{
    CopyText(to.template pbyGet<To>(), To.uiLength, from.template pbyGet<From>(), From.uiLength);
}

// An officer into the image, each value bounded: family and given name, face, the four effective
// abilities, sex, birth and death years, troop arm, bravery, affinity, voice, righteousness, and the
// favourite and disliked officers through the record's setters.
void CopyPersonToImage(CCampaignData& data, SCampaignDataSaveData& image, const CPerson& person);

}  // namespace campaign_person_copy
