#pragma once
// One cell of a level record: the card that lies there before play starts, and the
// background (Color Area, channel) under it.

#include "board/rules/Card.h"  // RunKind and ChannelKind codes

namespace levels {

// The card attributes as the level table stores them. A fraction (only on boards given by
// hand, never in the table) has fenmu > 1; otherwise number is the value, 0 meaning none.
struct CardRecord {
  int number = 0;
  int block = 0;  // 1: Block Card
  int lock = 0;   // 1: Locked Card
  int color = 0;  // 0 white, 1 to 3
  int run = 0;    // Function Card kind: 1 Deletion, 2 square, 3 cube, 4 +1, 5 -1, 6-8 Tinter
  int count = 0;  // countdown, 0 for none
  int fenzi = 0;  // fraction numerator (sign here)
  int fenmu = 0;  // fraction denominator; 0 when the card holds no fraction

  bool isFraction() const { return fenmu != 0; }
  bool isEmpty() const { return *this == CardRecord{}; }
  bool operator==(const CardRecord&) const = default;
};

struct BackgroundRecord {
  int color = 0;  // Color Area colour, 0 none
  int fx = 0;     // rules::ChannelKind
  int gear = 0;   // 1: the channel is a Rotation Channel
  bool operator==(const BackgroundRecord&) const = default;
};

}  // namespace levels
