#include <gtest/gtest.h>

#include "view/HeaderShade.h"

namespace {

TEST(ViewHeaderShade, LighterOnDarkBackgroundsDarkerOnLightOnes) {
  // Dark: each channel 25/255 of the way to white.
  EXPECT_EQ(RGB(25, 25, 25), HeaderShade(RGB(0, 0, 0)));
  EXPECT_EQ(RGB(114, 25, 34), HeaderShade(RGB(99, 0, 10)));
  // One channel at 100 makes the colour light: 230/255 of each channel.
  EXPECT_EQ(RGB(90, 0, 0), HeaderShade(RGB(100, 0, 0)));
  EXPECT_EQ(RGB(230, 230, 230), HeaderShade(RGB(255, 255, 255)));
}

}  // namespace
