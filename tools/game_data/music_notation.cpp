// Parser for the notation our tunes under assets/music/ are written in.
//
// A file holds one or more pieces. Line by line (a word starting with '#'
// begins a comment; a '#' inside a word is a sharp):
//   piece NAME              starts a piece; NAME becomes the sound file's name
//   tempo 96                quarter notes per minute
//   meter 3/4               bar length (6/8 is three quarter beats)
//   swing 0.62              where off-beat eighths land inside the beat (0.5 = straight)
//   humanize 0.5            scale of the small timing/velocity variation (0 = exact)
//   let NAME = tokens...    a phrase used as $NAME in any later part of the file
//   part NAME options...    starts a part; options:
//       program=N           General MIDI program 0..127 (for drums the kit: 0, 40 brushes ...)
//       drums               plays the percussion kit; tokens are drum names (kick snare hat ...)
//       fx=a,b,...          our own synthesised effects; tokens are these names
//       vol=N pan=N rev=N   channel volume 0..127, pan -64..63, reverb send 0..127
//       shift=N             transposes the part's notes by N semitones
//   any other line          tokens of the current part, separated by spaces:
//       C4 F#3 Bb5          notes (octave 4 holds middle C); r is a rest
//       [G3 B3 D4]          a chord; [...]~ strums it upwards
//       :q                  duration: w h q e s (whole .. sixteenth), t (triplet eighth), '.'
//                           dots; letters add up (:hq is three beats); or a number of beats
//                           (:0.75). A note without one keeps the part's previous duration.
//       ' _ !               after the duration: staccato, legato, accent
//       /-2                 last: bend by that many semitones over the note (the bend moves
//                           the whole part, so bend only in single-note lines)
//       pp p mp mf f ff v90 loudness of the following notes
//       |                   bar line, checked to fall on a bar boundary
//       ( ... )x3           repeat (may span lines)
//       $NAME               a phrase defined with let
// Example:  part fiddle program=110 pan=-20
//           mf G4:e A4 B4 D5 G5:h | B4:h. r:q |
#include "tools/game_data/music_notation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace GameData {

namespace {

constexpr double kEpsilon = 1e-6;
constexpr double kStrumSeconds = 0.018;

struct DrumName {
  std::string_view name;
  int key;
};

// The General MIDI percussion keys our tunes use, by readable name.
constexpr DrumName kDrums[] = {
    {"kick", 36},     {"kick2", 35},    {"rim", 37},       {"snare", 38},     {"clap", 39},
    {"snare2", 40},   {"floortom", 41}, {"hat", 42},       {"pedalhat", 44},  {"lowtom", 45},
    {"openhat", 46},  {"midtom", 47},   {"hitom", 50},     {"crash", 49},     {"ride", 51},
    {"ridebell", 53}, {"tamb", 54},     {"cowbell", 56},   {"bongohi", 60},   {"bongolo", 61},
    {"congamute", 62}, {"congahi", 63}, {"congalo", 64},   {"timbhi", 65},    {"timblo", 66},
    {"cabasa", 69},   {"shaker", 70},   {"guiro", 74},     {"claves", 75},    {"blockhi", 76},
    {"blocklo", 77},  {"trianglemute", 80}, {"triangle", 81},
};

struct Dynamic {
  std::string_view name;
  int velocity;
};

constexpr Dynamic kDynamics[] = {{"ppp", 28}, {"pp", 42}, {"p", 56}, {"mp", 70},
                                 {"mf", 84},  {"f", 98},  {"ff", 112}, {"fff", 124}};

struct Token {
  std::string text;
  int line = 0;
};

using Tokens = std::vector<Token>;

class Parser {
 public:
  Parser(std::string_view source, std::string_view sourceName) : source_(source), sourceName_(sourceName) {}

  std::vector<Score> Run();

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw std::runtime_error(std::string(sourceName_) + ":" + std::to_string(line) + ": " + message);
  }

  void HandleLine(std::string_view line, int number);
  void HeaderLine(std::string_view keyword, std::string_view rest, int number);
  void StartPart(std::string_view rest, int number);
  void FinishPart();
  void FinishPiece();
  Tokens Tokenize(std::string_view text, int line) const;
  Tokens WithPhrases(const Tokens& tokens) const;
  void ExpandRepeats(const Tokens& tokens, Tokens& out) const;
  void Play(const Token& token);
  void PlayHead(std::string_view head, const Token& token, double beats, double gate, int accent, double bend);
  double ParseDuration(std::string_view text, int line) const;
  int Number(std::string_view text, int line) const;
  double Real(std::string_view text, int line) const;

  std::string_view source_;
  std::string_view sourceName_;
  std::vector<Score> scores_;
  std::map<std::string, Tokens> phrases_;
  bool inPiece_ = false;
  int pieceLine_ = 0;
  bool inPart_ = false;
  Score score_;
  ScorePart part_;
  Tokens partTokens_;
  int partShift_ = 0;
  // Playing state of the current part.
  double position_ = 0;
  double duration_ = 1;
  int velocity_ = 84;
};

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  text = Trim(text);
  const auto space = text.find_first_of(" \t");
  if (space == std::string_view::npos) return {text, {}};
  return {text.substr(0, space), Trim(text.substr(space))};
}

int Parser::Number(std::string_view text, int line) const {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Fail(line, "expected a whole number, got '" + std::string(text) + "'");
  }
  return value;
}

double Parser::Real(std::string_view text, int line) const {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Fail(line, "expected a number, got '" + std::string(text) + "'");
  }
  return value;
}

std::vector<Score> Parser::Run() {
  int number = 0;
  std::size_t start = 0;
  while (start <= source_.size()) {
    const auto end = std::min(source_.find('\n', start), source_.size());
    ++number;
    std::string_view line = source_.substr(start, end - start);
    for (std::size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1)) {
      if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
        line = line.substr(0, hash);
        break;
      }
    }
    line = Trim(line);
    if (!line.empty()) HandleLine(line, number);
    start = end + 1;
  }
  FinishPiece();
  return std::move(scores_);
}

void Parser::HandleLine(std::string_view line, int number) {
  const auto [keyword, rest] = SplitWord(line);
  if (keyword == "piece") {
    FinishPiece();
    if (rest.empty()) Fail(number, "piece needs a name");
    score_ = Score{};
    score_.name = std::string(rest);
    inPiece_ = true;
    pieceLine_ = number;
    return;
  }
  if (keyword == "let") {
    const auto equals = rest.find('=');
    if (equals == std::string_view::npos) Fail(number, "let needs NAME = tokens");
    // Phrases are expanded where they are defined, so a later definition
    // never changes music written before it.
    phrases_[std::string(Trim(rest.substr(0, equals)))] = WithPhrases(Tokenize(rest.substr(equals + 1), number));
    return;
  }
  if (!inPiece_) Fail(number, "expected 'piece NAME' first");
  if (keyword == "part") {
    FinishPart();
    StartPart(rest, number);
    return;
  }
  if (keyword == "tempo" || keyword == "meter" || keyword == "swing" || keyword == "humanize") {
    if (inPart_) Fail(number, std::string(keyword) + " belongs before the first part");
    HeaderLine(keyword, rest, number);
    return;
  }
  if (!inPart_) Fail(number, "notes outside a part");
  const auto tokens = WithPhrases(Tokenize(line, number));
  partTokens_.insert(partTokens_.end(), tokens.begin(), tokens.end());
}

void Parser::HeaderLine(std::string_view keyword, std::string_view rest, int number) {
  if (keyword == "tempo") {
    score_.tempo = Real(rest, number);
    if (score_.tempo < 20 || score_.tempo > 400) Fail(number, "tempo out of range");
  } else if (keyword == "meter") {
    const auto slash = rest.find('/');
    if (slash == std::string_view::npos) Fail(number, "meter needs N/D");
    const int top = Number(rest.substr(0, slash), number);
    const int bottom = Number(rest.substr(slash + 1), number);
    if (top <= 0 || (bottom != 2 && bottom != 4 && bottom != 8)) Fail(number, "unsupported meter");
    score_.beatsPerBar = top * 4.0 / bottom;
  } else if (keyword == "swing") {
    score_.swing = Real(rest, number);
    if (score_.swing < 0.5 || score_.swing > 0.75) Fail(number, "swing must lie in 0.5..0.75");
  } else {
    score_.humanize = Real(rest, number);
  }
}

void Parser::StartPart(std::string_view rest, int number) {
  auto [name, options] = SplitWord(rest);
  if (name.empty()) Fail(number, "part needs a name");
  part_ = ScorePart{};
  part_.name = std::string(name);
  partShift_ = 0;
  while (!options.empty()) {
    const auto [option, more] = SplitWord(options);
    options = more;
    const auto equals = option.find('=');
    const std::string_view key = option.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view{} : option.substr(equals + 1);
    if (key == "drums") {
      part_.drums = true;
    } else if (key == "fx") {
      part_.effects = true;
      for (std::size_t at = 0; at <= value.size();) {
        const auto comma = std::min(value.find(',', at), value.size());
        part_.effectNames.emplace_back(value.substr(at, comma - at));
        at = comma + 1;
      }
    } else if (key == "program") {
      part_.program = Number(value, number);
    } else if (key == "vol") {
      part_.volume = Number(value, number);
    } else if (key == "pan") {
      part_.pan = Number(value, number);
    } else if (key == "rev") {
      part_.reverb = Number(value, number);
    } else if (key == "shift") {
      partShift_ = Number(value, number);
    } else {
      Fail(number, "unknown part option '" + std::string(option) + "'");
    }
  }
  if (part_.program < 0 || part_.program > 127 || part_.volume < 0 || part_.volume > 127 || part_.pan < -64 ||
      part_.pan > 63 || part_.reverb < 0 || part_.reverb > 127) {
    Fail(number, "part option out of range");
  }
  inPart_ = true;
  partTokens_.clear();
}

Tokens Parser::Tokenize(std::string_view text, int line) const {
  Tokens tokens;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == '\t' || text[at] == '\r') {
      ++at;
      continue;
    }
    std::size_t end = at;
    if (text[at] == '[') {
      end = text.find(']', at);
      if (end == std::string_view::npos) Fail(line, "chord without ']'");
    } else if (text[at] == '(' || text[at] == '|') {
      tokens.push_back({std::string(1, text[at]), line});
      ++at;
      continue;
    }
    end = text.find_first_of(" \t\r", end);
    if (end == std::string_view::npos) end = text.size();
    tokens.push_back({std::string(text.substr(at, end - at)), line});
    at = end;
  }
  return tokens;
}

Tokens Parser::WithPhrases(const Tokens& tokens) const {
  Tokens out;
  for (const Token& token : tokens) {
    if (!token.text.starts_with('$')) {
      out.push_back(token);
      continue;
    }
    const auto found = phrases_.find(token.text.substr(1));
    if (found == phrases_.end()) Fail(token.line, "unknown phrase " + token.text);
    out.insert(out.end(), found->second.begin(), found->second.end());
  }
  return out;
}

// Unrolls ( ... )xN repeats, which may nest and span lines.
void Parser::ExpandRepeats(const Tokens& tokens, Tokens& out) const {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (token.text.starts_with(')')) Fail(token.line, "')' without '('");
    if (token.text != "(") {
      out.push_back(token);
      continue;
    }
    int level = 1;
    std::size_t close = i + 1;
    for (; close < tokens.size(); ++close) {
      if (tokens[close].text == "(") ++level;
      if (tokens[close].text.starts_with(')') && --level == 0) break;
    }
    if (close == tokens.size()) Fail(token.line, "'(' without ')xN'");
    const std::string& closing = tokens[close].text;
    if (closing.size() < 3 || closing[1] != 'x') Fail(tokens[close].line, "a repeat ends with )xN");
    const int times = Number(std::string_view(closing).substr(2), tokens[close].line);
    const Tokens inner(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       tokens.begin() + static_cast<std::ptrdiff_t>(close));
    for (int n = 0; n < times; ++n) ExpandRepeats(inner, out);
    i = close;
  }
}

double Parser::ParseDuration(std::string_view text, int line) const {
  if (text.empty()) Fail(line, "empty duration");
  if (std::isdigit(static_cast<unsigned char>(text.front()))) return Real(text, line);
  double total = 0;
  for (std::size_t i = 0; i < text.size();) {
    double value = 0;
    switch (text[i]) {
      case 'w': value = 4; break;
      case 'h': value = 2; break;
      case 'q': value = 1; break;
      case 'e': value = 0.5; break;
      case 's': value = 0.25; break;
      case 't': value = 1.0 / 3.0; break;
      default: Fail(line, "bad duration '" + std::string(text) + "'");
    }
    ++i;
    double dot = value / 2;
    while (i < text.size() && text[i] == '.') {
      value += dot;
      dot /= 2;
      ++i;
    }
    total += value;
  }
  return total;
}

void Parser::Play(const Token& token) {
  const std::string_view text = token.text;
  if (text == "|") {
    const double bars = position_ / score_.beatsPerBar;
    if (std::abs(bars - std::round(bars)) > kEpsilon) {
      Fail(token.line, "bar line at beat " + std::to_string(position_) + " is not on a bar boundary");
    }
    return;
  }
  for (const Dynamic& dynamic : kDynamics) {
    if (text == dynamic.name) {
      velocity_ = dynamic.velocity;
      return;
    }
  }
  if (text.size() > 1 && text[0] == 'v' && std::isdigit(static_cast<unsigned char>(text[1]))) {
    velocity_ = std::clamp(Number(text.substr(1), token.line), 1, 127);
    return;
  }
  // HEAD[:DURATION][' _ !][/BEND]
  std::string_view rest = text;
  double bend = 0;
  if (const auto slash = rest.rfind('/'); slash != std::string_view::npos && slash > 0) {
    const std::string_view amount = rest.substr(slash + 1);
    bend = Real(amount.starts_with('+') ? amount.substr(1) : amount, token.line);
    rest = rest.substr(0, slash);
  }
  double gate = part_.drums || part_.effects ? 1.0 : 0.92;
  int accent = 0;
  while (!rest.empty() && (rest.back() == '\'' || rest.back() == '_' || rest.back() == '!')) {
    if (rest.back() == '\'') gate = 0.5;
    if (rest.back() == '_') gate = 1.0;
    if (rest.back() == '!') accent = 18;
    rest.remove_suffix(1);
  }
  std::string_view head = rest;
  const auto colon = rest.find(':', rest.starts_with('[') ? rest.find(']') : 0);
  if (colon != std::string_view::npos) {
    duration_ = ParseDuration(rest.substr(colon + 1), token.line);
    head = rest.substr(0, colon);
  }
  if (head.empty()) Fail(token.line, "missing note in '" + token.text + "'");
  PlayHead(head, token, duration_, gate, accent, bend);
  position_ += duration_;
}

void Parser::PlayHead(std::string_view head, const Token& token, double beats, double gate, int accent,
                      double bend) {
  if (head == "r") return;
  const int velocity = std::clamp(velocity_ + accent, 1, 127);
  auto add = [&](int pitch, double offset) {
    if (pitch < 0 || pitch > 127) Fail(token.line, "'" + token.text + "' is outside the MIDI range");
    part_.notes.push_back({position_ + offset, std::max(beats * gate - offset, 0.01), pitch, velocity, bend});
  };
  if (head.starts_with('[')) {
    const auto close = head.find(']');
    if (close == std::string_view::npos) Fail(token.line, "bad chord " + token.text);
    const bool strum = head.substr(close + 1) == "~";
    if (!strum && close + 1 != head.size()) Fail(token.line, "bad chord " + token.text);
    double offset = 0;
    for (const Token& note : Tokenize(head.substr(1, close - 1), token.line)) {
      const int key = NoteNameToKey(note.text);
      if (key < 0) Fail(token.line, "bad note '" + note.text + "' in chord");
      add(key + partShift_, offset);
      if (strum) offset += kStrumSeconds / score_.SecondsPerBeat();
    }
    return;
  }
  if (part_.effects) {
    const auto found = std::find(part_.effectNames.begin(), part_.effectNames.end(), head);
    if (found == part_.effectNames.end()) {
      Fail(token.line, "effect '" + std::string(head) + "' is not in this part's fx list");
    }
    add(static_cast<int>(found - part_.effectNames.begin()), 0);
    return;
  }
  if (part_.drums) {
    for (const DrumName& drum : kDrums) {
      if (head == drum.name) {
        add(drum.key, 0);
        return;
      }
    }
    if (head.size() > 1 && head[0] == 'n') {
      add(Number(head.substr(1), token.line), 0);
      return;
    }
    Fail(token.line, "unknown drum '" + std::string(head) + "'");
  }
  const int key = NoteNameToKey(head);
  if (key < 0) Fail(token.line, "bad note '" + std::string(head) + "'");
  add(key + partShift_, 0);
}

void Parser::FinishPart() {
  if (!inPart_) return;
  Tokens flat;
  ExpandRepeats(partTokens_, flat);
  position_ = 0;
  duration_ = 1;
  velocity_ = 84;
  for (const Token& token : flat) Play(token);
  const double bars = std::ceil(position_ / score_.beatsPerBar - kEpsilon);
  score_.length = std::max(score_.length, bars * score_.beatsPerBar);
  score_.parts.push_back(std::move(part_));
  part_ = ScorePart{};
  inPart_ = false;
}

void Parser::FinishPiece() {
  FinishPart();
  if (!inPiece_) return;
  if (score_.parts.empty()) Fail(pieceLine_, "piece " + score_.name + " has no parts");
  scores_.push_back(std::move(score_));
  score_ = Score{};
  inPiece_ = false;
}

}  // namespace

int NoteNameToKey(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int key = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++key;
    ++at;
  } else if (name[at] == 'b') {
    --key;
    ++at;
  }
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return -1;
  return key + 12 * (name[at] - '0' + 1);
}

std::vector<Score> ParseNotation(std::string_view text, std::string_view sourceName) {
  return Parser(text, sourceName).Run();
}

}  // namespace GameData
