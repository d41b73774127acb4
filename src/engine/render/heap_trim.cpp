#include "engine/render/heap_trim.h"

#include <cstdlib>  // before the test below: it is what defines __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {
// Blocks from here up are mapped on their own: every page of art, no small object.
constexpr int kLargeBlock = 256 * 1024;
}  // namespace
#endif

void HeapTrim::MapLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void HeapTrim::Trim() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
