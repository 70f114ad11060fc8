#include "board/rules/BoardKey.h"

#include <cstdint>

namespace rules {

// Layout: a size byte (columns * 8 + rows, plus kPackedOperators), the four operators (one
// byte of 2-bit fields when all are 1..4, else four varints), then every cell of the grid
// (columns outer, rows inner): a header byte of flags, then only the fields the flags announce.
// Integers are zig-zag varints and the small attribute groups of levels pack into one byte
// each, so a 3 x 3 level takes about 15 to 30 bytes.
namespace {

constexpr uint8_t kPackedOperators = 64;

enum CellFlag : uint8_t {
  kFraction = 1,      // fenzi, fenmu follow
  kInteger = 2,       // number follows (a non-zero integer)
  kBlock = 4,
  kLock = 8,
  kCardExtras = 16,   // color, run, count follow
  kBackground = 32,   // BGColor, BGfx, BGgear follow
  kExtrasPacked = 64, // ... as one byte: color 2 bits, run 4 bits, count 2 bits
  kBackgroundPacked = 128,  // ... as one byte: BGColor 2 bits, BGfx 2 bits, BGgear 1 bit
};

bool inRange(int32_t v, int32_t hi) { return v >= 0 && v <= hi; }

// The longest key: size, four long operators, then per cell a header, a fraction and two
// long groups of three.
constexpr size_t kMaxVarint = 5;
constexpr size_t kMaxKeyBytes =
    1 + 4 * kMaxVarint + Board::kMaxSide * Board::kMaxSide * (1 + 2 * kMaxVarint + 6 * kMaxVarint);

// Keys are written into a stack buffer first, so a key costs one copy into its string.
class Writer {
 public:
  void byte(int v) { buf_[size_++] = static_cast<char>(v); }
  void varint(int32_t v) {
    uint32_t u = (static_cast<uint32_t>(v) << 1) ^ (v < 0 ? 0xFFFFFFFFu : 0u);
    while (u >= 0x80) {
      byte(static_cast<int>((u & 0x7F) | 0x80));
      u >>= 7;
    }
    byte(static_cast<int>(u));
  }
  void copyTo(std::string& out) const { out.assign(buf_, size_); }

 private:
  char buf_[kMaxKeyBytes];
  size_t size_ = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool byte(uint8_t& b) {
    if (pos_ >= bytes_.size()) return false;
    b = static_cast<uint8_t>(bytes_[pos_++]);
    return true;
  }
  bool varint(int32_t& v) {
    uint32_t u = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      uint8_t b = 0;
      if (!byte(b)) return false;
      u |= uint32_t(b & 0x7F) << shift;
      if ((b & 0x80) == 0) {
        v = static_cast<int32_t>((u >> 1) ^ (0u - (u & 1)));
        return true;
      }
    }
    return false;
  }
  bool atEnd() const { return pos_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace

void encodeBoard(const Board& board, BoardKey& out) {
  Writer s;
  const auto& ops = board.operators();
  bool smallOps = true;
  for (int32_t op : ops) smallOps = smallOps && op >= 1 && op <= 4;
  s.byte(board.columns() * 8 + board.rows() + (smallOps ? kPackedOperators : 0));
  if (smallOps) {
    s.byte((ops[0] - 1) | (ops[1] - 1) << 2 | (ops[2] - 1) << 4 | (ops[3] - 1) << 6);
  } else {
    for (int32_t op : ops) s.varint(op);
  }
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      const Card& card = board.card(c, r);
      const Card& bg = board.background(c, r);
      uint8_t flags = 0;
      if (card.getFenshu()) flags |= kFraction;
      else if (card.rawNumber() != 0) flags |= kInteger;
      if (card.getBlock()) flags |= kBlock;
      if (card.getLock()) flags |= kLock;
      const int32_t color = card.getColor(), run = card.getRun(), count = card.getCount();
      const int32_t area = bg.getBGColor(), fx = bg.getBGfx(), gear = bg.rawBGgear();
      if (color != 0 || run != 0 || count != 0) {
        flags |= kCardExtras;
        if (inRange(color, 3) && inRange(run, 15) && inRange(count, 3)) flags |= kExtrasPacked;
      }
      if (area != 0 || fx != 0 || gear != 0) {
        flags |= kBackground;
        if (inRange(area, 3) && inRange(fx, 3) && inRange(gear, 1)) flags |= kBackgroundPacked;
      }
      s.byte(flags);
      if (flags & kFraction) {
        s.varint(card.getFenzi());
        s.varint(card.getFenmu());
      } else if (flags & kInteger) {
        s.varint(card.rawNumber());
      }
      if (flags & kExtrasPacked) {
        s.byte(color | run << 2 | count << 6);
      } else if (flags & kCardExtras) {
        s.varint(color);
        s.varint(run);
        s.varint(count);
      }
      if (flags & kBackgroundPacked) {
        s.byte(area | fx << 2 | gear << 4);
      } else if (flags & kBackground) {
        s.varint(area);
        s.varint(fx);
        s.varint(gear);
      }
    }
  }
  s.copyTo(out.bytes);
}

BoardKey encodeBoard(const Board& board) {
  BoardKey key;
  encodeBoard(board, key);
  return key;
}

bool decodeBoard(const BoardKey& key, Board& out) {
  Reader in(key.bytes);
  uint8_t size = 0;
  if (!in.byte(size)) return false;
  Board board;
  if (size >= 2 * kPackedOperators || !board.reset((size % kPackedOperators) / 8, size % 8)) {
    return false;
  }
  if (size & kPackedOperators) {
    uint8_t packed = 0;
    if (!in.byte(packed)) return false;
    for (int d = kUp; d <= kRight; ++d) board.setOperator(d, ((packed >> (2 * (d - 1))) & 3) + 1);
  } else {
    for (int d = kUp; d <= kRight; ++d) {
      int32_t op = 0;
      if (!in.varint(op)) return false;
      board.setOperator(d, op);
    }
  }
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      uint8_t flags = 0;
      if (!in.byte(flags) || ((flags & kFraction) && (flags & kInteger))) return false;
      if (((flags & kExtrasPacked) && !(flags & kCardExtras)) ||
          ((flags & kBackgroundPacked) && !(flags & kBackground))) {
        return false;
      }
      Card& card = board.card(c, r);
      Card& bg = board.background(c, r);
      int32_t a = 0, b = 0, e = 0;
      if (flags & kFraction) {
        if (!in.varint(a) || !in.varint(b)) return false;
        card.setFenshu(a, b);
        if (card.getFenzi() != a) return false;  // not a fraction as setFenshu stores it
      } else if (flags & kInteger) {
        if (!in.varint(a) || a == 0) return false;
        card.setNumber(a);
      }
      uint8_t packed = 0;
      if (flags & kExtrasPacked) {
        if (!in.byte(packed)) return false;
        card.setColor(packed & 3);
        card.setRun((packed >> 2) & 15);
        card.setCount(packed >> 6);
      } else if (flags & kCardExtras) {
        if (!in.varint(a) || !in.varint(b) || !in.varint(e)) return false;
        card.setColor(a);
        card.setRun(b);
        card.setCount(e);  // may set block and lock, overwritten below
      }
      card.setBlock((flags & kBlock) != 0);
      card.setLock((flags & kLock) != 0);
      if (flags & kBackgroundPacked) {
        if (!in.byte(packed) || packed >= 32) return false;
        bg.setBGColor(packed & 3);
        bg.setBGfx((packed >> 2) & 3, packed >> 4);
      } else if (flags & kBackground) {
        if (!in.varint(a) || !in.varint(b) || !in.varint(e)) return false;
        bg.setBGColor(a);
        bg.setBGfx(b, e);
      }
    }
  }
  if (!in.atEnd()) return false;
  out = board;
  return true;
}

}  // namespace rules
