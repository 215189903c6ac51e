// The content-delivery package of the card mode: the login message and the delivered configuration.
#pragma once

// When the platform's content-delivery task has delivered its package, takes the login message and
// the delivered online configuration from it; returns true, or false when its buffer cannot be had. This
// machine has no content-delivery task: nothing is ever delivered, nothing changes and true is returned.
bool bReadSrvDataCommon();
