/*
 * Turns the league's clubs into a flat list of text lines and back; the disk is left to the
 * caller. ScratchFileLines visits the clubs through the table order, while ReadScratchClubs fills
 * consecutive records, and that difference is what sorts them. No line says which field it holds,
 * so ReadClub and ReadPlayer must take the lines in exactly the order they were pushed. They share
 * one LineReader, whose position moves on with each value read.
 */
#include "season/scratch_file.hpp"

#include <charconv>
#include <cstdint>

namespace bolanova {

namespace {

constexpr unsigned kByteMax = 255;
constexpr unsigned kTotalGoalsMax = 65535;
constexpr unsigned kStatusMax = static_cast<unsigned>(SelectionStatus::Substitute);

std::string Number(unsigned value) { return std::to_string(value); }

// A plain decimal number no greater than `max`; nothing else on the line.
bool ParseNumber(const std::string& line, unsigned max, unsigned& out) {
  if (line.empty()) return false;
  unsigned value = 0;
  const char* end = line.data() + line.size();
  // For an unsigned value from_chars accepts no blank or sign, and it stops at the first other
  // character: "12x" leaves ptr before end and is refused.
  auto [ptr, ec] = std::from_chars(line.data(), end, value);
  if (ec != std::errc{} || ptr != end || value > max) return false;
  out = value;
  return true;
}

class LineReader {
 public:
  LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
  const std::string& Text() { return lines_[next_++]; }
  bool Byte(std::uint8_t& field) { return Bounded(kByteMax, field); }
  template <typename T>
  bool Bounded(unsigned max, T& field) {
    unsigned v = 0;
    // The index is not checked here; ReadScratchClubs makes sure there are enough lines before it
    // creates the reader.
    if (!ParseNumber(lines_[next_++], max, v)) return false;
    field = static_cast<T>(v);
    return true;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

bool ReadPlayer(LineReader& in, Player& p) {
  p.name = in.Text();
  if (!in.Byte(p.strength)) return false;
  const std::string& position = in.Text();
  // An empty line stands for '\0', matching what ScratchFileLines writes for a player without a
  // position.
  p.position = position.empty() ? '\0' : position.front();
  if (!in.Byte(p.age) || !in.Byte(p.seasonGoals) || !in.Bounded(kTotalGoalsMax, p.totalGoals)) return false;
  return in.Bounded(kStatusMax, p.status);
}

bool ReadClub(LineReader& in, Team& club) {
  club.name = in.Text();
  for (auto& place : club.history)
    if (!in.Byte(place)) return false;
  if (!in.Byte(club.forwards)) return false;
  for (auto& p : club.players)
    if (!ReadPlayer(in, p)) return false;
  return true;
}

}  // namespace

std::vector<std::string> ScratchFileLines(const GameState& state, const TableOrder& order) {
  std::vector<std::string> lines;
  lines.reserve(kScratchFileLines);
  for (int g = 1; g <= kLeagueClubs; ++g) {
    // With order[1] == 5, teams[5] is written first and comes back as clubs[1].
    const Team& club = state.teams[order[g]];
    lines.push_back(club.name.str());
    for (std::uint8_t place : club.history) lines.push_back(Number(place));
    lines.push_back(Number(club.forwards));
    for (const Player& p : club.players) {
      lines.push_back(p.name.str());
      lines.push_back(Number(p.strength));
      lines.push_back(p.position == '\0' ? std::string() : std::string(1, p.position));
      lines.push_back(Number(p.age));
      lines.push_back(Number(p.seasonGoals));
      lines.push_back(Number(p.totalGoals));
      lines.push_back(Number(static_cast<unsigned>(p.status)));
    }
  }
  return lines;
}

bool ReadScratchClubs(const std::vector<std::string>& lines, OneBased<Team, kLeagueClubs>& clubs) {
  if (lines.size() < static_cast<std::size_t>(kScratchFileLines)) return false;
  // Starting from a copy keeps the fields the file doesn't carry, and a failure halfway leaves
  // clubs as it was.
  OneBased<Team, kLeagueClubs> read = clubs;
  LineReader in(lines);
  for (Team& club : read)
    if (!ReadClub(in, club)) return false;
  clubs = read;
  return true;
}

}  // namespace bolanova
