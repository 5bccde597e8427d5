#include "platform/memory_trim.h"

// The Windows heap decommits free ranges of its own accord.
void releaseFreedMemory() {}
