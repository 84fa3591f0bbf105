#include "engine/platform/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void returnFreedPicturesToTheSystem() {
#if defined(__GLIBC__)
  // Setting the size turns off glibc's raising it as blocks are freed. 32 KB
  // takes in the small pictures too (a 96 x 96 icon is 36 KB); nothing that
  // large is made every frame. Measured on the scripted play of the menu,
  // the level selection and a salon level: peak 128 MB with glibc's
  // defaults, 80 MB with these.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024);
  // And the heap's free top goes back once it passes 128 KB.
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

void returnFreedMemoryNow() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
