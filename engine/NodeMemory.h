#pragma once
// Memory for nodes (with their shared counts): a scene builds some 1 500 of them at once and
// frees them all again when it goes, and every test and replayed level builds a scene afresh.
// Blocks of a few sizes are kept on free lists and handed out again, so building and tearing
// down a scene costs no trip through the general allocator once one scene has been built.
// Actions (with their shared counts) come from the same lists: every swipe starts dozens.
// Under AddressSanitizer every block comes from and goes to the general allocator, so a use
// after free is still caught. One thread, like the rest of the engine.

#include <cstddef>

namespace qe::nodememory {

void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes);

}  // namespace qe::nodememory
