#pragma once

#include <string>
#include <vector>

#include "catalogue/records/music_style.h"

// Questions about a song, for filters, search and suggestions.
namespace marvolune {

struct Level;

// The styles that have a song box, and one of them at random.
inline constexpr std::array SongBoxStyle{MusicStyle::elec, MusicStyle::hipop, MusicStyle::popular, MusicStyle::anim};
MusicStyle GetRedomStyle();

// Between the genre values of the catalogue's file and styles. Several genres share a style.
MusicStyle LevelFtrToFavoriteStyle(int ftrStyle);

// The term of a difficulty; empty for a number that is none.
std::string ToDiffcultStr(Difficulty difficulty);

// Empty if the song has no such record.
const std::vector<int>& GenresOf(const Level& level);
const std::vector<int>& ContentsOf(const Level& level);

bool isMusicStyle(const Level& level, MusicStyle musicStyle);
// The search also counts the genre without a style as `elec`.
bool isSearchMusicStyle(const Level& level, MusicStyle musicStyle);
bool isDifficulty(const Level& level, Difficulty difficulty);
// Whether the title or the artist has the text, in any case.
bool MatchesSearch(const Level& level, std::string_view text);

// One artist's name contains the other's.
bool isSameAuthor(const Level& level, const Level& targetLevel);
bool isSameContent(const Level& level, const Level& targetLevel);
bool isSameGenre(const Level& level, const Level& targetLevel);
bool isSameGenre(const Level& level, const std::vector<int>& targetftr);

// These ask the save.
bool isUnlock(const Level& level);
bool isFavourite(const Level& level);
bool isFullCombo(const Level& level);
// Owned but never played, or locked but within the player's reach just now.
bool isNotUnlockOrNotPlayed(const Level& level);

}  // namespace marvolune
