#pragma once
// The browser's OpenAL (Web Audio) has none of OpenAL Soft's extensions. These are the
// names the engine asks for; at run time it finds the extensions absent and goes without.
#include <AL/alc.h>
#include <stdint.h>

#define ALC_ALL_DEVICES_SPECIFIER 0x1013
#define ALC_DEVICE_CLOCK_SOFT 0x1600
typedef int64_t ALCint64SOFT;
typedef void (*LPALCGETINTEGER64VSOFT)(ALCdevice*, ALCenum, ALCsizei, ALCint64SOFT*);
