// A server that has gone mad: real traffic, replayed with its messages spoilt, dropped, repeated and out of order.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <set>

#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "robustness/health.h"
#include "robustness/monkey.h"
#include "robustness/mutator.h"
#include "robustness/recording.h"
#include "support/scripted_server.h"
#include "support/soak.h"
#include "widgets/scene_names.h"

namespace skarnel::test {
namespace {

using protocol::Json;

constexpr int kReady = 600;
constexpr int kRepeats = 250;
constexpr int kMostLeftBehind = 10;
constexpr int kMostObjects = 6000;
constexpr std::size_t kMostHeapGrowth = 200 << 20;
constexpr int kMostMessagesPerRecording = 25'000;

// What a table says only when something is wrong, or when other people are there.
std::vector<std::string> RareLines(const std::string& room, int localId) {
  const protocol::Object chat{{"ev", "message"},
                              {"private", false},
                              {"sender", 2},
                              {"text", "hello"},
                              {"data", protocol::Object{{"uid", localId}}}};
  const protocol::Object dismissal{{"ev", "extension"},
                                   {"cmd", "701"},
                                   {"room", room},
                                   {"params", protocol::Object{{"action", 799}, {"reason", 402}}}};
  return {chat.Dump(),
          dismissal.Dump(),
          R"({"ev":"logout"})",
          R"({"ev":"userLeft","user":1})",
          R"({"ev":"roomJoinError","errorCode":1,"errorMessage":"full"})",
          R"({"ev":"loginError","errorMessage":"no"})"};
}

class Replay {
 public:
  Replay(const Venue& venue, const Recording& recording, Trial& trial)
      : m_venue(venue), m_recording(recording), m_trial(trial), m_chance(trial.chance) {
    spdlog::set_level(spdlog::level::off);
    PlayerProfile::SetIsProfileInit(m_venue.scene != scenes::kMain || m_chance.OneIn(2));
    PlayerProfile::SetIsShowedWelcomeTutorial(true);
  }

  // Enters the scene anew and plays a stretch of the recording, for as long as the game stays there.
  void Pass() {
    Enter();
    const std::vector<Json> messages = Messages();
    Mutator mutator(m_chance, messages);
    // A few bad messages in a game that otherwise runs properly reach other states than a flood of them.
    const bool isGentle = m_chance.OneIn(4);
    const double pace = m_chance.AnyOf<double>({0, 0.02, 0.1, isGentle ? 1 : 0.3});
    const int end = 1 + m_chance.Index(static_cast<int>(m_recording.lines.size()) * 2);
    for (int i = 0; i < std::min<int>(end, std::ssize(m_recording.lines)) && IsThere(); ++i) {
      Wait(m_recording.lines[i].delay * pace);
      if (m_chance.OneIn(isGentle ? 4 : 12)) m_monkey.Act(m_player.Drive().Look(), Monkey::Mood::kPatient);
      const bool isSpoilt = !isGentle || m_chance.OneIn(6);
      if (!isSpoilt || m_chance.OneIn(2)) Push(messages[i]);
      if (isSpoilt) PushSpoilt(messages, i, mutator, isGentle ? 1 : m_chance.Index(24));
    }
    Wait(m_chance.Between(0, 10));
    if (m_chance.OneIn(8)) m_player.Drive().Capture();
    Wait(0);
  }

  // Plays the recording intact, but the first message of each kind many times over, and all of it in the scene.
  void Flood() {
    Enter();
    const std::vector<Json> messages = Messages();
    std::set<std::string> flooded;
    for (std::size_t i = 0; i < m_recording.lines.size(); ++i) {
      if (!IsThere()) throw std::runtime_error(fmt::format("left the scene at line {} of the recording", i));
      Wait(m_recording.lines[i].delay * 0.3);
      const protocol::Object message = protocol::Object::FromJson(messages[i]);
      // The recording's own way out, which can only end the visit.
      if (const std::string ev = message.GetText("ev"); ev == "userLeft" || ev == "logout") return;
      Push(messages[i], false);
      const std::string kind =
          fmt::format("{} {}", message.GetText("ev"), message.GetObject("params").GetInt("action"));
      if (flooded.insert(kind).second) Repeat(messages[i]);
    }
    if (!IsThere()) throw std::runtime_error("left the scene after the recording's last line");
  }

  int spoilt = 0;

 private:
  // The first lot may fill what the game keeps a bounded number of; a second lot must leave nothing more behind.
  void Repeat(const Json& message) {
    const auto pushLot = [&] {
      for (int i = 0; i < kRepeats; ++i) {
        Push(message, false);
        if (i % 20 == 0) Wait(0);
      }
      Wait(10);
      return CountObjects();
    };
    const int afterFirst = pushLot();
    if (pushLot() > afterFirst + kMostLeftBehind) throw std::runtime_error("repeats pile up:" + CommonestObjects());
  }

  void Enter() {
    m_trial.Note("enter the scene");
    if (!Connector::Instance() || !Connector::Instance()->IsConnected() || m_venue.scene == scenes::kMain) {
      LoadScene(scenes::kMain);
      Wait(0.1);
    }
    m_server.ClearRequests();
    PlayerProfile::SetIsTutorialMode(false);
    if (m_venue.scene == scenes::kMain) return;
    PlayerProfile::SetIsLiveMode(true);
    LoadScene(m_venue.scene);
    Wait(0.1);
  }

  // A stray tap may have started the tutorial, which is the same scene as a live game.
  bool IsThere() {
    return m_player.Scene() == m_venue.scene && Connector::Instance()->IsConnected() &&
           !PlayerProfile::isTutorialMode();
  }

  // The recording under the local id that the game has chosen this time, and then the rare lines.
  std::vector<Json> Messages() const {
    const int localId = m_recording.localId == 0 ? 0 : m_server.Commands(kReady).at(0).GetInt("lid");
    const std::string oldId = std::to_string(m_recording.localId);
    const std::string newId = std::to_string(localId);
    std::vector<Json> messages;
    for (Recording::Line line : m_recording.lines) {
      for (std::size_t at = 0; localId != 0 && (at = line.text.find(oldId, at)) != std::string::npos;) {
        line.text.replace(std::exchange(at, at + newId.size()), oldId.size(), newId);
      }
      messages.push_back(Json::parse(line.text));
    }
    for (const std::string& line : RareLines(m_server.Room().value_or(""), localId)) {
      messages.push_back(Json::parse(line));
    }
    return messages;
  }

  void PushSpoilt(const std::vector<Json>& messages, int due, Mutator& mutator, int count) {
    const int recorded = static_cast<int>(m_recording.lines.size());
    for (int n = 0; n < count && IsThere(); ++n) {
      int index = m_chance.OneIn(4) ? m_chance.Index(recorded) : due;
      if (m_chance.OneIn(40)) index = recorded;
      if (m_chance.OneIn(300)) index = recorded + m_chance.Index(static_cast<int>(messages.size()) - recorded);
      if (index != due && m_chance.OneIn(4)) {
        Push(messages[index]);
      } else {
        Push(mutator.Spoilt(messages[index]));
        ++spoilt;
      }
      if (m_chance.OneIn(3)) Wait(0);
    }
  }

  // A broken line costs the connection, so a flood, which must stay in the game, sends none.
  void Push(const Json& message, bool mayBreak = true) {
    std::string line = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (mayBreak && m_chance.OneIn(5000)) line[m_chance.Index(static_cast<int>(line.size()))] = '\xff';
    m_trial.Note(line);
    m_server.PushLine(std::move(line));
  }

  // At least a frame.
  void Wait(double seconds) {
    m_player.Wait(std::max(seconds, Engine::kFrameSeconds));
    RequireNoFault();
    if (m_chance.OneIn(8) && CountObjects() > kMostObjects) throw std::runtime_error("too many:" + CommonestObjects());
    if (HeapBytes() > m_heapAtStart + kMostHeapGrowth) throw std::runtime_error("the heap keeps growing");
  }

  const Venue& m_venue;
  const Recording& m_recording;
  Trial& m_trial;
  server::Chance& m_chance;
  Player m_player{Options{.size = PixelSize{360, 640}, .seed = m_trial.seed}};
  ScriptedServer& m_server = Provide<platform::Network, ScriptedServer>();
  Monkey m_monkey{m_player, m_trial};
  std::size_t m_heapAtStart = HeapBytes();
};

class MutationTest : public ::testing::TestWithParam<Venue> {};

TEST_P(MutationTest, NoMessageBreaksTheGame) {
  const Venue& venue = GetParam();
  const int wanted = Soak(4000);
  int spoilt = 0;
  for (std::uint64_t seed = FirstSeed(); spoilt < wanted && !HasFailure(); ++seed) {
    Trial::Run(seed, [&](Trial& trial) {
      const Recording recording = Recording::Make(venue, trial);
      Replay replay(venue, recording, trial);
      while (replay.spoilt < std::min(wanted - spoilt, kMostMessagesPerRecording)) replay.Pass();
      spoilt += replay.spoilt;
    });
  }
  fmt::print("{}: {} mutated messages\n", venue.name, spoilt);
}

TEST_P(MutationTest, ARepeatedMessagePilesNothingUp) {
  Trial::Run(FirstSeed(), [&](Trial& trial) {
    const Recording recording = Recording::Make(GetParam(), trial);
    Replay(GetParam(), recording, trial).Flood();
  });
}

INSTANTIATE_TEST_SUITE_P(, MutationTest, ::testing::ValuesIn(LiveVenues()), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace skarnel::test
