// How the engine has the C library's allocator keep the blocks that a frame makes and lets go of.
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {

#if defined(__GLIBC__)
// As the software rasteriser sorts a frame's triangles: a few dozen blocks of just over 64 KB, each frame, freed once
// the frame is drawn; while the game keeps some small blocks that it made in between.
TEST(HeapTest, AFramesSortingBlocksLeaveNoHeapBehindThem) {
  constexpr size_t kSortingBlock = 64 * 1024 + 16;
  constexpr int kBlocksAFrame = 30, kFrames = 20;
  const auto before = mallinfo2();
  // The address checker's allocator keeps no such books (it reads zero).
  if (before.arena == 0) GTEST_SKIP() << "the allocator keeps no books";

  std::vector<std::unique_ptr<char[]>> kept;
  for (int frame = 0; frame < kFrames; ++frame) {
    std::array<void*, kBlocksAFrame> blocks{};
    for (void*& block : blocks) {
      block = std::malloc(kSortingBlock);
      ASSERT_NE(block, nullptr);
      static_cast<volatile char*>(block)[0] = 1;
      kept.push_back(std::make_unique<char[]>(48));
    }
    for (void* block : blocks) std::free(block);
  }

  const auto after = mallinfo2();
  // In the shared heap, the kept blocks would pin the freed ones there: about 2 MB that the system never gets back.
  EXPECT_LT(after.arena, before.arena + kBlocksAFrame * kSortingBlock / 4) << "the heap grew to hold them";
  EXPECT_EQ(after.hblkhd, before.hblkhd) << "their own pages went back as they were freed";
}
#endif

}  // namespace
}  // namespace engine
