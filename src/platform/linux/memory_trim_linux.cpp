/*
 * Linux version: glibc's malloc_trim(0) keeps no padding at the heap top.
 */
#include "platform/memory_trim.h"

#include <malloc.h>

void releaseFreedMemory() {
    malloc_trim(0);
}
