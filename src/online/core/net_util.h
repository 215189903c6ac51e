// Online-core utilities the online records call.
#pragma once
