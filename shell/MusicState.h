#pragma once
// The background music track chosen for the levels (changebackm).

#include <string>

// The title screen's music, played at this volume while sound is on.
inline constexpr const char* kTitleMusic = "test1.mp3";
inline constexpr float kTitleMusicVolume = 0.65f;

struct MusicState {
  int track = 0;     // 1 to 4; 0 before a level chose one
  std::string file;  // "game" + track + ".mp3"
  // The music volume when a full-screen ad silenced it (0.65 on the title screen, 0.8 in a
  // level); the ad's end brings it back. Below 0: no ad silenced it.
  float volumeBeforeAd = -1;
};
