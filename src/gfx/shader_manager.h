// The shader manager's start and end (least body until the shaders exist: both are recorded).
#pragma once

void InitShaderManager();
void TermShaderManager();
