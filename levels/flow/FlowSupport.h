#pragma once
// What the level flow's operations share: delayed steps, saved progress, music fades.

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Node.h"

class MainScene;
namespace qe {
class SettingsStore;
}

namespace flowsupport {

qe::SettingsStore* store();

// Runs `then` after `seconds` as one action on `node` (tagged when `tag` is given, so a later
// step can cancel it).
void after(qe::Node& node, float seconds, std::function<void()> then,
           int tag = qe::Node::kInvalidTag);

int clearLevel();  // "CLEARLEVEL": the highest level won
int levelStars(int level);  // "LEVELSTARS" + level

// Steps the music volume through `volumes` at 0.1 s intervals; 0.1 s after the last step
// `pick` chooses (and preloads) the file to play; 0.5 s later the volume becomes `volume` and
// the file starts looping. A fade still running is cut short by the new one.
void fadeMusic(MainScene& scene, std::initializer_list<float> volumes,
               std::function<std::string()> pick, float volume);
// A change of track: with the sound off the track `pick` chooses starts at once and nothing
// fades; otherwise fadeMusic with these arguments.
void changeMusic(MainScene& scene, std::initializer_list<float> volumes,
                 std::function<std::string()> pick, float volume);

// A uniform draw from 1 to n.
int pickTrack(int n);

}  // namespace flowsupport
