#pragma once
// The tips panel and the first-time guides in progress.

#include <vector>

#include "engine/Types.h"

namespace qe {
class Sprite;
}
class TipsBook;

struct GuideState {
  int tipPage = 0;            // the page the tips panel shows, 0 (the cover) to 17
  qe::Ptr<TipsBook> book;     // built the first time a tip or the book opens
  std::vector<qe::Ptr<qe::Sprite>> frames;  // the highlight frames a guide shows now
};
