#include "board/rules/BoardKey.h"

#include <cstdint>

namespace rules {

// Layout: one byte columns * 8 + rows, the four operators, then every cell of the grid
// (columns outer, rows inner): a header byte of flags, then only the fields the flags announce.
// Integers are zig-zag varints, so small values take one byte: a 3 x 3 level is ~15 bytes.
namespace {

enum CellFlag : uint8_t {
  kFraction = 1,     // fenzi, fenmu follow
  kInteger = 2,      // number follows (a non-zero integer)
  kBlock = 4,
  kLock = 8,
  kCardExtras = 16,  // color, run, count follow
  kBackground = 32,  // BGColor, BGfx, BGgear follow
};

void putVarint(std::string& out, int32_t v) {
  uint32_t u = (static_cast<uint32_t>(v) << 1) ^ (v < 0 ? 0xFFFFFFFFu : 0u);
  while (u >= 0x80) {
    out.push_back(static_cast<char>((u & 0x7F) | 0x80));
    u >>= 7;
  }
  out.push_back(static_cast<char>(u));
}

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
  std::string& s = out.bytes;
  s.clear();
  s.push_back(static_cast<char>(board.columns() * 8 + board.rows()));
  for (int32_t op : board.operators()) putVarint(s, op);
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      const Card& card = board.card(c, r);
      const Card& bg = board.background(c, r);
      uint8_t flags = 0;
      if (card.getFenshu()) flags |= kFraction;
      else if (card.rawNumber() != 0) flags |= kInteger;
      if (card.getBlock()) flags |= kBlock;
      if (card.getLock()) flags |= kLock;
      if (card.getColor() != 0 || card.getRun() != 0 || card.getCount() != 0) flags |= kCardExtras;
      if (bg.getBGColor() != 0 || bg.getBGfx() != 0 || bg.rawBGgear() != 0) flags |= kBackground;
      s.push_back(static_cast<char>(flags));
      if (flags & kFraction) {
        putVarint(s, card.getFenzi());
        putVarint(s, card.getFenmu());
      } else if (flags & kInteger) {
        putVarint(s, card.rawNumber());
      }
      if (flags & kCardExtras) {
        putVarint(s, card.getColor());
        putVarint(s, card.getRun());
        putVarint(s, card.getCount());
      }
      if (flags & kBackground) {
        putVarint(s, bg.getBGColor());
        putVarint(s, bg.getBGfx());
        putVarint(s, bg.rawBGgear());
      }
    }
  }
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
  if (!board.reset(size / 8, size % 8)) return false;
  for (int d = kUp; d <= kRight; ++d) {
    int32_t op = 0;
    if (!in.varint(op)) return false;
    board.setOperator(d, op);
  }
  for (int c = 0; c < board.columns(); ++c) {
    for (int r = 0; r < board.rows(); ++r) {
      uint8_t flags = 0;
      if (!in.byte(flags) || flags >= 64 || ((flags & kFraction) && (flags & kInteger))) return false;
      Card& card = board.card(c, r);
      Card& bg = board.background(c, r);
      int32_t a = 0, b = 0, e = 0;
      if (flags & kFraction) {
        if (!in.varint(a) || !in.varint(b)) return false;
        // setFenshu moves a sign to the numerator; a stored fraction keeps a negative
        // denominator only when it is INT32_MIN (which negates to itself).
        card.setFenshu(a, b);
        if (card.getFenzi() != a) card.setFenshu(wrapNeg(a), wrapNeg(b));
        if (card.getFenzi() != a || card.getFenmu() != b) return false;
      } else if (flags & kInteger) {
        if (!in.varint(a) || a == 0) return false;
        card.setNumber(a);
      }
      if (flags & kCardExtras) {
        if (!in.varint(a) || !in.varint(b) || !in.varint(e)) return false;
        card.setColor(a);
        card.setRun(b);
        card.setCount(e);  // may set block and lock, overwritten below
      }
      card.setBlock((flags & kBlock) != 0);
      card.setLock((flags & kLock) != 0);
      if (flags & kBackground) {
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
