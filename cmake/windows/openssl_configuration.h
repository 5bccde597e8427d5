// OpenSSL's Linux build configuration, with the word size of 64-bit Windows (LLP64: long is 32 bits).
#pragma once
#include "linux_configuration.h"
#undef SIXTY_FOUR_BIT_LONG
#define SIXTY_FOUR_BIT
