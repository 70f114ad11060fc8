#pragma once
// The latest answers of a table looked up by name, remembered by where the name's characters
// lie. Nearly every name the game asks for ("menu4.png", a font) is a literal of the program,
// asked for again and again from the same line, so a probe is a compare of an address and a
// length and one short memcmp instead of hashing the name. A hit is always confirmed against the
// name its answer is stored under: a name at a reused address with other characters simply
// misses and goes to the table.
//
// The table must keep its answers and their names where they are for as long as the memo is
// used (std::unordered_map nodes stay put when it grows), and never drop one.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qe {

template <class Answer, std::size_t kSlots = 128>
class NameMemo {
  static_assert(kSlots > 0 && (kSlots & (kSlots - 1)) == 0, "a power of two");

 public:
  NameMemo() = default;
  // A copy (or a moved-to memo) remembers nothing: its answers lie in the table it came from.
  NameMemo(const NameMemo&) {}
  NameMemo& operator=(const NameMemo&) {
    slots_ = {};
    last_ = {};
    return *this;
  }
  ~NameMemo() = default;

  // The answer remembered for `name`, or null.
  Answer* find(std::string_view name) const {
    const Slot& s = slots_[slotOf(name.data())];
    if (s.chars == name.data() && s.size == name.size() && s.answer != nullptr &&
        std::memcmp(s.storedName->data(), name.data(), name.size()) == 0) {
      return s.answer;
    }
    // A name spelt afresh each time (a label's copy of its font's name) is most often the one
    // asked for just before.
    if (last_.answer != nullptr && *last_.storedName == name) return last_.answer;
    return nullptr;
  }

  // Remembers `answer`, stored under `storedName` (equal to `name`), for lookups of `name`.
  void remember(std::string_view name, const std::string& storedName, Answer* answer) {
    last_ = slots_[slotOf(name.data())] = {name.data(), name.size(), &storedName, answer};
  }

 private:
  struct Slot {
    const char* chars = nullptr;
    std::size_t size = 0;
    const std::string* storedName = nullptr;
    Answer* answer = nullptr;
  };

  static constexpr int kSlotBits = std::countr_zero(kSlots);
  // Literals lie a few bytes apart: every bit of the address goes into the slot.
  static std::size_t slotOf(const char* chars) {
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(chars));
    if constexpr (kSlotBits == 0) return 0;
    return static_cast<std::size_t>((a * 0x9e3779b97f4a7c15ull) >> (64 - kSlotBits));
  }

  std::array<Slot, kSlots> slots_{};
  Slot last_;
};

}  // namespace qe
