// The record-table base.
#include "gamedata/element.h"

CElement::~CElement() = default;
