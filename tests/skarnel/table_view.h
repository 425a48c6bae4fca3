/*
 * Reads the Skarnel table off the screen and plays on it, for tests that know only what a player
 * sees. A TableView is one look at the screen and does not change afterwards. TrickWatcher takes a
 * new one at each glance, adds newly seen cards to the open trick and files that trick when a
 * seat's count of won tricks rises.
 */
#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdio>

#include "cards/trick_rules.h"
#include "player/player.h"

namespace skarnel::test {

// The Skarnel table as a player reads it off the screen. Seats are the scene's: 0 bottom, 1 left, 2 top, 3 right.
class TableView {
 public:
  // The tap point is empty while the card cannot be played; Offered() relies on that.
  struct HandCard {
    cards::Card card;
    std::optional<Vec2> tap;
    Vec2 centre;
  };

  explicit TableView(Player& player) : m_view(player.Drive().Look()) {}

  bool Sees(const std::string& what) const { return !Matching(m_view, what).empty(); }
  std::string Text(const std::string& what) const { return First(what).text.value_or(""); }
  std::string Name(int seat) const { return Text(fmt::format("Seat{}/lbl_Name", seat)); }
  bool IsDealer(int seat) const { return Sees(fmt::format("Seat{}/iConDealer", seat)); }

  // Tricks won and bid.
  std::pair<int, int> Tricks(int seat) const {
    // "2/3" reads as 2 won of 3 bid. The pair starts at zero, so a missing or empty label gives 0
    // and 0.
    std::pair<int, int> read;
    std::sscanf(Text(fmt::format("Seat{}/lbl_Hand", seat)).c_str(), "%d/%d", &read.first, &read.second);
    return read;
  }

  std::optional<cards::Card> Played(int seat) const {
    const std::string card = fmt::format("Center_player_Card_{}/MyChaal/", seat);
    const std::optional<std::string> value = First(card + "Value").sprite;
    if (!value) return std::nullopt;
    const std::string figure = First(card + "Type").sprite.value();
    // The suit is the last letter of the type sprite's name, and the value sprite's name is the
    // number.
    return cards::MakeCard(figure.substr(figure.size() - 1), std::stoi(*value));
  }

  std::vector<HandCard> Hand() const {
    std::vector<HandCard> hand;
    for (const View::Item& item : m_view.items) {
      // Hand cards are named like "S : 14": one letter, the separator at index 1, the number from
      // index 4. Other names are skipped.
      if (item.name.find(" : ") != 1) continue;
      hand.push_back(
          {cards::MakeCard(item.name.substr(0, 1), std::stoi(item.name.substr(4))), item.tap, item.box.Centre()});
    }
    return hand;
  }

  std::vector<HandCard> Offered() const {
    std::vector<HandCard> offered = Hand();
    std::erase_if(offered, [](const HandCard& held) { return !held.tap; });
    return offered;
  }

  // The score board's cell for a round from 1, under the player who sits at a seat.
  std::string Points(int seat, int round) const {
    return Text(fmt::format("Column{}/lbl_Round_{}_Point", seat, round));
  }

 private:
  View::Item First(const std::string& what) const {
    const std::vector<View::Item> found = Matching(m_view, what);
    return found.empty() ? View::Item() : found.front();
  }

  View m_view;
};

// Seats are the scene's. The -1 marks what has not been seen yet.
struct Trick {
  std::array<cards::Card, cards::kSeats> bySeat;
  cards::Cards inOrder;
  int leader = 0;
  int collector = -1;
  int dealer = -1;
};

// Plays the first card that is offered, and writes down what happens on the table.
class TrickWatcher {
 public:
  explicit TrickWatcher(Player& player) : m_player(player) {}

  bool playsCards = true;
  std::vector<Trick> tricks;

  void Glance() {
    const TableView table(m_player);
    for (int seat = 0; seat < cards::kSeats; ++seat) WatchSeat(table, seat);
    const std::vector<TableView::HandCard> offered = table.Offered();
    if (playsCards && !offered.empty()) m_player.Drive().Tap(*offered.front().tap);
  }

  // Until that many tricks have been collected in all.
  void PlayUntil(
      std::size_t count, const std::function<void()>& also = [] {}) {
    // The count covers all tricks since the watcher was made: PlayUntil(13) after PlayUntil(8)
    // waits for five more.
    const auto step = [&] {
      also();
      Glance();
      m_player.Wait(0.2);
      return tricks.size() >= count;
    };
    m_player.WaitUntil(fmt::format("trick {}", count), step, 200);
  }

 private:
  void WatchSeat(const TableView& table, int seat) {
    const std::optional<cards::Card> played = table.Played(seat);
    // A card lies on the table for many glances but is added once; the first one of a trick marks
    // its leader.
    if (played && !cards::FindCard(m_open.inOrder, *played)) {
      if (m_open.inOrder.empty()) m_open.leader = seat;
      m_open.inOrder.push_back(*played);
      m_open.bySeat.at(seat) = *played;
    }
    if (table.IsDealer(seat)) m_open.dealer = seat;
    const int won = table.Tricks(seat).first;
    // The new count is stored in any case, but only a rise files the trick: 3 to 4 does, while the
    // fall from 4 to 0 at a new round does not.
    if (std::exchange(m_won.at(seat), won) < won) {
      m_open.collector = seat;
      tricks.push_back(std::exchange(m_open, {}));
    }
  }

  Player& m_player;
  Trick m_open;
  std::array<int, cards::kSeats> m_won{};
};

}  // namespace skarnel::test
