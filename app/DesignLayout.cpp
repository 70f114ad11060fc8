/*
 * Chooses a design resolution from the frame's height-to-width ratio, keeping one side of 1080 x
 * 1920 and stretching the other. Known standard sizes, a width of zero or less, and ratios from
 * 1.777 to 1.78 keep the defaults.
 */
#include "app/DesignLayout.h"

namespace {

bool isStandardFrame(int w, int h) {
  return (w == 1080 && h == 1920) || (w == 720 && h == 1280) || (w == 540 && h == 960) ||
         (w == 1440 && h == 2560);
}

}  // namespace

DesignLayout chooseDesignLayout(qe::Size frame) {
  DesignLayout d;  // 1080 x 1920, mode 1
  const int w = static_cast<int>(frame.width);
  const int h = static_cast<int>(frame.height);
  if (isStandardFrame(w, h) || frame.width <= 0) return d;
  const double r = static_cast<double>(frame.height) / static_cast<double>(frame.width);
  if (r > 1.78) {  // taller: the width stays 1080
    // An 800 x 1700 frame has ratio 2.125, so the height becomes 2295 and tallScreen is set.
    const double height = 1080 * r;
    d.mode = 2;
    d.margin = 30;
    d.designHeight = static_cast<int>(height);
    d.tallScreen = d.designHeight > 2200;
    d.design = {1080, static_cast<float>(height)};
  } else if (r < 1.777) {  // wider: the height stays 1920
    // A 1000 x 1500 frame has ratio 1.5, so the width becomes 1280.
    const double width = 1920 / r;
    d.mode = 3;
    d.margin = 15;
    d.designWidth = static_cast<int>(width);
    d.design = {static_cast<float>(width), 1920};
  }
  return d;
}
