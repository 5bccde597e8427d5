#pragma once

// Hands memory that the process has freed back to the system. A latency sweep opens a socket per
// line at once; afterwards the allocator keeps the freed peak (about 12 KB a line), which a long
// idle run would hold for nothing.
void releaseFreedMemory();
