#pragma once
// SDL_mixer, opened the first time sound is wanted. A silent run (a screenshot, a script,
// --mute) never loads it, nor the dozen decoder and synthesiser libraries it brings, whose
// dynamic linking would cost every start a few milliseconds.

#include <SDL.h>
#include <SDL_mixer.h>

namespace qe::sdl {

// The SDL_mixer calls the backend makes, by the library's own names.
struct MixerLibrary {
  int (*Init)(int flags);
  void (*Quit)();
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
  void (*CloseAudio)();
  int (*AllocateChannels)(int channels);
  int (*HaltChannel)(int channel);
  int (*HaltMusic)();
  Mix_Music* (*LoadMUS)(const char* file);
  Mix_Chunk* (*LoadWAV)(const char* file);
  void (*FreeMusic)(Mix_Music* music);
  void (*FreeChunk)(Mix_Chunk* chunk);
  int (*VolumeMusic)(int volume);
  int (*PlayMusic)(Mix_Music* music, int loops);
  int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
  int (*Volume)(int channel, int volume);
};

// The library, loaded on the first call (once per process); null when it cannot be loaded,
// the reason then in SDL_GetError().
const MixerLibrary* mixerLibrary();

}  // namespace qe::sdl
