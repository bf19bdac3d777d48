/*
 * Holds the SQL text that builds the store's tables, one entry for each schema version.
 * Store::Migrate walks the array in order, skips entries at or below the file's user_version, and
 * runs each later one in its own transaction. An entry ends by writing its own number to
 * user_version, so the tables and the number are committed or rolled back together.
 */
#include "app/store/schema.h"

namespace store {

// Migrate does not sort, so entries must stay in ascending order. A new step goes at the end, sets
// user_version to its own number, and needs the array size and kSchemaVersion raised with it. A
// step that did not set the number would run again on the next open and fail on CREATE TABLE. A
// file at version 1 skips the first entry and gains just the preferences table.
const std::array<Migration, 2> kMigrations{{
    // The match history: one row a finished match, its innings and its balls.
    {1, R"sql(
CREATE TABLE matches(
  id INTEGER PRIMARY KEY,
  played_at TEXT NOT NULL,
  mode INTEGER NOT NULL,
  overs INTEGER NOT NULL,
  level INTEGER NOT NULL,
  -- the player's side in the first innings: 'bat' or 'bowl'
  role TEXT NOT NULL,
  seed INTEGER,
  won INTEGER NOT NULL,
  verdict TEXT NOT NULL,
  -- the result panel, line by line
  result TEXT NOT NULL,
  -- both rows of the result panel: the side that batted first, then second
  first_name TEXT NOT NULL,
  first_runs INTEGER NOT NULL,
  first_wickets INTEGER NOT NULL,
  first_overs INTEGER NOT NULL,
  second_name TEXT NOT NULL,
  second_runs INTEGER NOT NULL,
  second_wickets INTEGER NOT NULL,
  second_overs INTEGER NOT NULL,
  -- rows in balls, so that a reader can tell a whole match
  ball_count INTEGER NOT NULL
);
CREATE INDEX matches_by_mode ON matches(mode, level);
-- The innings played on the field (a simulated reply or a generated target has none).
CREATE TABLE innings(
  match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
  number INTEGER NOT NULL,
  player_bats INTEGER NOT NULL,
  target INTEGER,
  runs INTEGER NOT NULL,
  wickets INTEGER NOT NULL,
  overs INTEGER NOT NULL,
  balls_in_over INTEGER NOT NULL,
  fours INTEGER NOT NULL,
  sixes INTEGER NOT NULL,
  running INTEGER NOT NULL,
  wides INTEGER NOT NULL,
  no_balls INTEGER NOT NULL,
  ended_by TEXT NOT NULL,
  -- the per-ball characters of the scoreboard, in order
  strip TEXT NOT NULL,
  PRIMARY KEY(match_id, number)
) WITHOUT ROWID;
CREATE TABLE balls(
  match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
  innings INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  over INTEGER NOT NULL,
  ball INTEGER NOT NULL,
  type TEXT NOT NULL,
  speed_kmh REAL NOT NULL,
  free_hit INTEGER NOT NULL,
  struck INTEGER NOT NULL,
  fours INTEGER NOT NULL,
  sixes INTEGER NOT NULL,
  ran INTEGER NOT NULL,
  wides INTEGER NOT NULL,
  no_balls INTEGER NOT NULL,
  wickets INTEGER NOT NULL,
  dismissal TEXT NOT NULL,
  character TEXT NOT NULL,
  -- the umpire's flags, space-separated, in the order they went up
  signals TEXT NOT NULL,
  runs_after INTEGER NOT NULL,
  wickets_after INTEGER NOT NULL,
  cut_short INTEGER NOT NULL,
  PRIMARY KEY(match_id, innings, seq)
) WITHOUT ROWID;
PRAGMA application_id = 1331118897;
PRAGMA user_version = 1;
)sql"},
    // The player's choices, offered again on the next start.
    {2, R"sql(
CREATE TABLE preferences(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
) WITHOUT ROWID;
PRAGMA user_version = 2;
)sql"},
}};

// The SQL carries the id as a plain decimal, out of the compiler's sight, so this ties the
// constant to a copy of that number. If they parted, LookAt would take a store built here for a
// foreign file on its next open and OpenIn would move it aside.
static_assert(kApplicationId == 1331118897, "the first step writes this id");

}  // namespace store
