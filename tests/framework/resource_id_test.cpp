/*
 * Checks that a resource number gives a file path: 0x330a0001 becomes framelist/0a/0001.swf, where
 * the last six digits give subfolder and name. Unknown numbers give nothing.
 */
#include "platform/resource/resource_id.hpp"

#include <gtest/gtest.h>

namespace lanchuan {
namespace {

TEST(ResourceId, NamesItsFile) {
  EXPECT_EQ(resource_path(ResourceId{0x56020051}), "image/head/0051.png");
  EXPECT_EQ(resource_path(ResourceId{0x4900abcd}), "audio/abcd.mp3");
  EXPECT_EQ(resource_path(ResourceId{0x330a0001}), "framelist/0a/0001.swf");
  EXPECT_EQ(resource_path(ResourceId{0x16020051}), std::nullopt);
  EXPECT_EQ(resource_path(ResourceId{0x57000001}), std::nullopt);
}

}  // namespace
}  // namespace lanchuan
