// Memory a process frees goes back to the system. glibc serves a large
// block from its own heap once a block of that size has been freed, and a
// heap gives nothing back while anything above it lives: after a scene's
// pictures go, the next scene's land there and the process keeps the
// highest level it ever reached. Fixing the size above which blocks are
// mapped on their own keeps every picture in a mapping that freeing unmaps.
#pragma once

namespace engine {

// Once, early in main. Elsewhere than glibc, nothing.
void returnFreedPicturesToTheSystem();

// Hands back the free pages inside the heap too, which smaller blocks leave
// when a scene goes. A few milliseconds: once a scene switch.
void returnFreedMemoryNow();

}  // namespace engine
