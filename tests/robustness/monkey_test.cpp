/*
 * Lets a random player loose at a venue, visit after visit with rising seeds, until enough game
 * time has passed and each listed sight has come up. A visit builds its player and monkey anew,
 * while the sights still unseen and the seconds spent carry over in the fixture. Play and RunWild
 * both step the monkey on what Look returns, and Look crosses off the sights. Trouble is thrown,
 * and Trial::Run turns it into a failure that ends the loop.
 */
#include "robustness/monkey.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <set>

#include "foundation/profile/player_profile.h"
#include "robustness/health.h"
#include "robustness/venues.h"
#include "server/accounts/accounts.h"
#include "support/soak.h"

namespace skarnel::test {
namespace {

using Mood = Monkey::Mood;

constexpr double kStallSeconds = 600;
// How much longer it may look for what it has not seen yet.
constexpr double kOvertimeSeconds = 4000;

// Objects come and go within a hand, so it is the fewest of each stretch of time that must not grow.
class GrowthWatch {
 public:
  // The first full stretch sets the mark and cannot fail, being compared with itself. If its
  // fewest is 1000, a later stretch with a fewest of 1300 passes and one with 1301 throws.
  void Sample(double now) {
    m_fewest = std::min(m_fewest, CountObjects());
    if (now < m_stretchEnd) return;
    if (!m_first) m_first = m_fewest;
    if (m_fewest > *m_first + kMadeOnFirstUse) throw std::runtime_error("objects pile up:" + CommonestObjects());
    m_fewest = std::numeric_limits<int>::max();
    m_stretchEnd = now + kStretchSeconds;
  }

 private:
  static constexpr double kStretchSeconds = 120;
  // The rows of the store, the cells of the pickers, the chat's history.
  static constexpr int kMadeOnFirstUse = 300;

  int m_fewest = std::numeric_limits<int>::max();
  std::optional<int> m_first;
  double m_stretchEnd = kStretchSeconds;
};

class MonkeyTest : public ::testing::TestWithParam<Venue> {
 protected:
  // A new player goes to the venue, plays there for a while, runs wild, and must then still find the way home.
  void Visit(Trial& trial) {
    server::Chance& chance = trial.chance;
    const TempDir folder;
    Player player(DrawOptions(trial, folder.Path()));
    Monkey monkey(player, trial);
    if (chance.OneIn(venue.name == "Home" ? 2 : 10)) {
      RunWild(player, monkey, 30);
    } else {
      venue.Enter(player);
      if (chance.OneIn(6)) ComeBackWith(player, chance.AnyOf<int>({0, 700, 3000, server::kMaxChips - 1000}));
      // Half the games are cut short, one in twelve runs fivefold and the rest run in full: for a
      // venue of 400 s that is up to 120, 2000 or 400 s.
      Play(player, monkey, venue.seconds * (chance.OneIn(2) ? chance.Between(0, 0.3) : chance.OneIn(6) ? 5 : 1));
    }
    RunWild(player, monkey, chance.Between(5, 60));
    monkey.FindWayHome();
    seconds += monkey.Seconds();
  }

  const Venue& venue = GetParam();
  std::set<std::string> unseen{venue.sights.begin(), venue.sights.end()};
  std::set<std::string> scenesSeen;
  double seconds = 0;

 private:
  Options DrawOptions(Trial& trial, const std::filesystem::path& folder) const {
    Options options = venue.LaunchOptions();
    options.dataDir = folder;
    options.seed = trial.seed;
    options.size = trial.chance.AnyOf<PixelSize>({{360, 640}, {360, 640}, {300, 800}, {800, 450}, {1125, 2436}});
    if (trial.chance.OneIn(3)) {
      std::ofstream(folder / "settings.json")
          << R"({"ads": {"topBannerUnit": "house", "bottomBannerUnit": "house", "interstitialUnit": "house"}})";
    }
    return options;
  }

  void ComeBackWith(Player& player, int chips) const {
    // Without a scene to open, a restart would not lead back into a venue reached by taps.
    if (venue.LaunchOptions().openScene.empty()) return;
    player.Restart([&, token = PlayerProfile::token()] {
      server::Accounts accounts(player.DataDir() / "server");
      server::Account account = accounts.Find(token).value();
      account.chips = chips;
      accounts.Save({account});
    });
    player.Wait(6);
  }

  void Play(Player& player, Monkey& monkey, double length) {
    GrowthWatch growth;
    for (double lastMilestone = 0; monkey.Seconds() < length;) {
      const View view = Look(player);
      if (view.scene != venue.scene) return;
      growth.Sample(monkey.Seconds());
      if (!Matching(view, venue.milestone).empty()) lastMilestone = monkey.Seconds();
      // The first milestone is due within 600 s as well, since the count starts at 0. At a venue
      // of 200 s only a fivefold game, 1000 s long, can get this far.
      if (monkey.Seconds() > lastMilestone + kStallSeconds) throw std::runtime_error("stalled " + Summary(view));
      monkey.Step(view, Mood::kPatient);
    }
  }

  void RunWild(Player& player, Monkey& monkey, double length) {
    for (const double end = monkey.Seconds() + length; monkey.Seconds() < end;) monkey.Step(Look(player), Mood::kWild);
  }

  // A sight counts only in the venue's own scene, so a settings window met at home does nothing
  // for the table. Wild steps count as much as patient ones.
  View Look(Player& player) {
    View view = player.Drive().Look();
    scenesSeen.insert(view.scene);
    if (view.scene != venue.scene) return view;
    std::erase_if(unseen, [&](const std::string& sight) { return !Matching(view, sight).empty(); });
    return view;
  }
};

TEST_P(MonkeyTest, SeesEverythingAndBreaksNothing) {
  const double wanted = Soak(200);
  std::uint64_t seed = FirstSeed();
  // If 200 s are wanted, visits go on up to 4200 s while a sight is missing. The last may run past
  // that, as its time is added only at its end.
  while (!HasFailure() && seconds < wanted + (unseen.empty() ? 0 : kOvertimeSeconds)) {
    Trial::Run(seed++, [this](Trial& trial) { Visit(trial); });
  }
  EXPECT_THAT(unseen, ::testing::IsEmpty());
  fmt::print("{}: {:.0f} s of game time in {} visits, through {}; looked for {}\n", venue.name, seconds,
             seed - FirstSeed(), fmt::join(scenesSeen, ", "), fmt::join(venue.sights, ", "));
}

// The tests take their names from PrintTo, so venue names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, MonkeyTest, ::testing::ValuesIn(AllVenues()), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace skarnel::test
