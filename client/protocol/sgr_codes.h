#pragma once
// The colour codes the client writes with, as the ANSI interpreter reads them:
// it takes the digits of an SGR parameter as hexadecimal, so "33" is 0x33.

enum tesk_sgr_code
{
  TESK_SGR_NORMAL = 0,      // plain intensity
  TESK_SGR_BRIGHT = 1,
  TESK_SGR_YELLOW = 0x33,   // "33": yellow text
  TESK_SGR_WHITE = 0x37,    // "37": white text
};
