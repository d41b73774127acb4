#pragma once
// Keeps the C allocator from sitting on memory the game has given back. Texture
// pages and decoded pictures are megabytes each and come and go with screens; by
// default the allocator raises its threshold for mapping blocks of their own after
// the first such block is freed, and later ones land in the heap, whose free middle
// stays resident. A no-op where the C library has no such controls.
namespace engine {

class HeapTrim {
public:
    // Large blocks are always mapped on their own, so freeing one returns it at once.
    static void MapLargeBlocks();
    // Hands the free pages of every heap back to the system.
    static void Trim();
};

}  // namespace engine
