// Makes every sound file of the game from the tunes under assets/music/:
// parse, play through FluidSynth, add our synthesised effects, finish
// (loop fold or trim, loudness) and encode. Pieces are shared out to a few
// worker threads, each with its own synth.
#include "tools/game_data/sound_maker.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/game_data/music_notation.h"
#include "tools/game_data/music_synth.h"
#include "tools/game_data/sound_cue_table.h"
#include "tools/game_data/sound_effects.h"
#include "tools/game_data/sound_ogg_writer.h"
#include "tools/game_data/sound_pcm.h"
#include "tools/game_data/svg_render.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

constexpr double kLoopTailSeconds = 4.0;  // release and reverb carried into the loop's start
constexpr double kCueTailSeconds = 3.0;
constexpr double kCueFloorDb = -50.0;  // a cue ends once it has decayed this far below its peak
constexpr double kCeilingDb = -2.5;    // peak limit; Vorbis can overshoot sharp attacks by over 1 dB
constexpr float kQuality = 0.4f;       // also encodes faster than 0.3 on our material
// Two workers, whatever the machine: the data is built on two cores, and a
// fixed split keeps the files the same from run to run.
constexpr std::size_t kWorkers = 2;
constexpr double kPianoDecodeSeconds = 50;  // decoding the piano costs about as much as rendering 50 s

struct Job {
  Score score;
  const SoundCue* cue;
};

std::vector<Score> ReadTunes(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error("no music folder " + folder.string());
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".tune") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Score> scores;
  for (const fs::path& file : files) {
    auto pieces = ParseNotation(ReadTextFile(file), file.filename().string());
    for (Score& piece : pieces) scores.push_back(std::move(piece));
  }
  return scores;
}

double LastNoteEnd(const Score& score) {
  double end = 0;
  for (const ScorePart& part : score.parts) {
    for (const ScoreNote& note : part.notes) end = std::max(end, score.Seconds(note.start + note.length));
  }
  return end;
}

void CheckPiece(const Score& score, const SoundCue& cue) {
  const RoleSettings& role = SettingsFor(cue.role);
  const double seconds = score.LengthSeconds();
  if (role.loops && (seconds < role.minSeconds || seconds > role.maxSeconds)) {
    throw std::runtime_error(score.name + " loops for " + std::to_string(seconds) + " s, outside " +
                             std::to_string(role.minSeconds) + ".." + std::to_string(role.maxSeconds));
  }
  if (!role.loops && LastNoteEnd(score) > role.maxSeconds) {
    throw std::runtime_error(score.name + " plays for " + std::to_string(LastNoteEnd(score)) +
                             " s, longer than its " + std::to_string(role.maxSeconds) + " s");
  }
  for (const ScorePart& part : score.parts) {
    for (const std::string& effect : part.effectNames) {
      if (!IsKnownEffect(effect)) throw std::runtime_error(score.name + ": unknown effect '" + effect + "'");
    }
  }
}

// Pairs each required file with its piece; every file needs exactly one.
std::vector<Job> PlanJobs(std::vector<Score> scores) {
  std::vector<Job> jobs;
  std::set<std::string> seen;
  for (Score& score : scores) {
    const SoundCue* cue = FindSoundCue(score.name);
    if (!cue) throw std::runtime_error("piece " + score.name + " is not a sound the game plays");
    if (!seen.insert(score.name).second) throw std::runtime_error("piece " + score.name + " is written twice");
    CheckPiece(score, *cue);
    jobs.push_back({std::move(score), cue});
  }
  for (const SoundCue& cue : SoundCues()) {
    if (!seen.contains(std::string(cue.name))) {
      throw std::runtime_error("no piece written for " + std::string(cue.name));
    }
  }
  // Longest first, so no worker is left with a long piece at the end.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    return a.score.LengthSeconds() > b.score.LengthSeconds();
  });
  return jobs;
}

// How much a piece renders: a loop plays on into the tail that is folded
// back; a cue is cut at its role's longest length anyway.
double RenderSeconds(const Job& job) {
  const RoleSettings& role = SettingsFor(job.cue->role);
  const double length = job.score.LengthSeconds();
  return role.loops ? length + kLoopTailSeconds : std::min(length + kCueTailSeconds, role.maxSeconds);
}

StereoPcm RenderPiece(MusicSynth& synth, const Job& job) {
  const RoleSettings& role = SettingsFor(job.cue->role);
  const double length = job.score.LengthSeconds();
  StereoPcm pcm = synth.Render(job.score, RenderSeconds(job));
  MixEffectParts(job.score, pcm);
  if (role.loops) {
    FoldLoopTail(pcm, SecondsToFrames(length));
  } else {
    TrimCue(pcm, SecondsToFrames(role.minSeconds), SecondsToFrames(role.maxSeconds), kCueFloorDb);
  }
  MatchLoudness(pcm, role.loudnessDb, kCeilingDb);
  return pcm;
}

// FluidSynth decodes an instrument's samples in every synth that plays it,
// and the piano's are several times larger than all the others together, so
// every piece with a piano goes to one worker.
bool UsesPiano(const Score& score) {
  return std::any_of(score.parts.begin(), score.parts.end(), [](const ScorePart& part) {
    return !part.drums && !part.effects && part.program < 8;
  });
}

// Shares the pieces out before any work starts: longest first, each to the
// least loaded worker. A synth's sound depends slightly on what it played
// before, so a fixed plan makes every run write the same files.
std::vector<std::vector<const Job*>> ShareOut(const std::vector<Job>& jobs) {
  std::vector<std::vector<const Job*>> plan(kWorkers);
  std::vector<double> load(kWorkers, 0.0);
  load[0] = kPianoDecodeSeconds;
  for (const Job& job : jobs) {  // already longest first
    const auto leastLoaded = std::min_element(load.begin(), load.end()) - load.begin();
    const std::size_t worker = UsesPiano(job.score) ? 0 : static_cast<std::size_t>(leastLoaded);
    plan[worker].push_back(&job);
    load[worker] += RenderSeconds(job);
  }
  return plan;
}

void Work(const std::vector<const Job*>& jobs, MusicSynth& synth, const fs::path& musicFolder,
          const std::atomic<bool>& failed) {
  for (const Job* job : jobs) {
    if (failed) return;
    const StereoPcm pcm = RenderPiece(synth, *job);
    WriteOggVorbis(musicFolder / (job->score.name + ".ogg"), pcm, true, kQuality);
  }
}

}  // namespace

void MakeSounds(const fs::path& assets, const fs::path& musicFolder) {
  const std::vector<Job> jobs = PlanJobs(ReadTunes(assets / "music"));
  const fs::path soundFont = FindSoundFont();
  fs::create_directories(musicFolder);
  const auto plan = ShareOut(jobs);
  // FluidSynth sets up shared tables when its first synth is made, without
  // a lock: the synths are made here, one after the other, not in the workers.
  std::vector<std::unique_ptr<MusicSynth>> synths;
  for (std::size_t w = 0; w < kWorkers; ++w) synths.push_back(std::make_unique<MusicSynth>(soundFont));
  std::atomic<bool> failed{false};
  std::vector<std::future<void>> running;
  for (std::size_t w = 0; w < kWorkers; ++w) {
    running.push_back(std::async(std::launch::async, [&, w] {
      try {
        Work(plan[w], *synths[w], musicFolder, failed);
      } catch (...) {
        failed = true;  // the other workers stop at their next piece
        throw;
      }
    }));
  }
  std::exception_ptr failure;
  for (auto& worker : running) {
    try {
      worker.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace GameData
