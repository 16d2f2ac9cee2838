#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/music_arranger.h"

namespace content {

// A piece of the game's music and the game state it belongs to (Game::TOWN, FIGHT,
// BOSS).
struct MusicTrack {
  Sheet sheet;
  int state = 0;
};

// The game's own music: two tracks per state, each a minute or two, calm in town,
// driving in a fight, tense against a boss.
const std::vector<MusicTrack>& MusicTracks();

// The BackgroundAudio fields that name the tracks of each state.
nlohmann::json MusicFields();

}  // namespace content
