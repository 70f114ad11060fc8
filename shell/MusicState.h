#pragma once
// The background music track chosen for the levels (changebackm).

#include <string>

struct MusicState {
  int track = 0;     // 1 to 4; 0 before a level chose one
  std::string file;  // "game" + track + ".mp3"
};
