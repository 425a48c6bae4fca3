/*
 * Records what the built-in server sends while a patient monkey plays at a venue. Wiretap stands
 * between the game and that server: its peers pass lines both ways, note the local id from the
 * requests and store the replies with the game time between them.
 */
#include "robustness/recording.h"

#include "app/embedded_server.h"
#include "engine/scene/clock.h"
#include "engine/shared_state.h"
#include "protocol/lines.h"
#include "protocol/wire.h"
#include "robustness/monkey.h"

namespace skarnel::test {
namespace {

constexpr double kLongestSeconds = 220;

class Wiretap final : public platform::MemoryNetwork {
 public:
  Wiretap(platform::Network& real, Recording& recording) : m_real(real), m_recording(recording) {}

 private:
  class Peer final : public platform::MemoryPeer {
   public:
    Peer(std::unique_ptr<platform::Link> link, Recording& recording)
        : m_link(std::move(link)), m_recording(recording) {}

    bool IsClosed() const override { return m_link->CurrentState() == platform::Link::State::Closed; }

    void Deliver(std::string_view line) override {
      const protocol::Object request = protocol::ParseLine(line);
      // Drops what came before the seat was taken, so that the recording begins with the table. It
      // must look at the id before the next line sets it; a later join, with the id known, clears
      // nothing.
      if (request.GetText("op") == protocol::op::kJoin && m_recording.localId == 0) m_recording.lines.clear();
      m_recording.localId = request.GetObject("params").GetObject("data").GetInt("lid", m_recording.localId);
      m_link->Send(line);
    }

    std::optional<std::string> NextLine() override {
      std::optional<std::string> line = m_link->Receive();
      // A pong leaves the last time alone, so its wait goes to the next line: lines at 10 s and
      // 12.5 s with a pong between give a delay of 2.5.
      if (line && protocol::ParseLine(*line).GetText("ev") != protocol::ev::kPong) {
        const double now = Shared<Clock>().GameTime();
        m_recording.lines.push_back({now - std::exchange(m_lastTime, now), *line});
      }
      return line;
    }

   private:
    std::unique_ptr<platform::Link> m_link;
    Recording& m_recording;
    double m_lastTime = Shared<Clock>().GameTime();
  };

  std::unique_ptr<platform::MemoryPeer> Accept() override {
    return std::make_unique<Peer>(m_real.Open("", 0), m_recording);
  }

  platform::Network& m_real;
  Recording& m_recording;
};

}  // namespace

Recording Recording::Make(const Venue& venue, Trial& trial) {
  Recording recording;
  Options options = venue.LaunchOptions();
  options.seed = trial.seed;
  options.size = PixelSize{360, 640};
  Player player(options);
  // Must come before Enter, or the venue's first lines would pass unrecorded.
  Provide<platform::Network, Wiretap>(*player.Drive().App().BuiltInServer(), recording);
  venue.Enter(player);
  Monkey monkey(player, trial);
  // A venue of 300 s is recorded for 220, one of 200 in full, and less if the monkey leaves the
  // scene.
  while (monkey.Seconds() < std::min(venue.seconds, kLongestSeconds) && player.Scene() == venue.scene) {
    monkey.Step(player.Drive().Look(), Monkey::Mood::kPatient);
  }
  return recording;
}

}  // namespace skarnel::test
