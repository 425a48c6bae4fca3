#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/catalogues/avatar_manager.h"
#include "cards/trick_rules.h"
#include "engine/ui/anchor.h"
#include "foundation/connection/constant.h"
#include "platform/multiplayer/client_event.h"
#include "skarnel/seat/sk_player.h"
#include "skarnel/table/sk_card_engine.h"

namespace skarnel {

class AlertPopupScript;
class MenuButtonScript;
class SettingsScript;
class SK_MakeBidScreen;
class SK_ShowScoreBoardScreen;

// Runs the Skarnel table: offline against the computer, as the tutorial, or live, as the profile's mode flags say.
// Its source is split by topic:
//
//   sk_in_game_manager.cpp            the start, the back key and the ways out
//   sk_in_game_manager_deal.cpp       banners, dealer selection and the deal, for all modes
//   sk_in_game_manager_offline.cpp    rounds, bids and tricks against the computer
//   sk_in_game_manager_protocol.cpp   the live table's messages and who sits at it
//   sk_in_game_manager_live.cpp       live rounds, bids and tricks
class SK_InGameManager final : public Component {
 public:
  // Both are in scene order. Live play goes round the other way, so it exchanges the entries 1 and 3 of each; a table
  // position is then an index into them.
  std::vector<Ref<SK_Player>> arrayPlayer;
  std::array<Ref<Object>, cards::kSeats> Center_player_Card;

  Ref<SK_CardEngine> cardEngine;
  Ref<SK_MakeBidScreen> sk_MakeBitScreen;
  Ref<SK_ShowScoreBoardScreen> sk_ShowScoreBoardScreen;
  Ref<MenuButtonScript> menuButtonScript;
  Ref<SettingsScript> settingsScript;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<Object> m_ExitTutorialPopup;
  Ref<Object> m_ExitTutorialYesButton;
  Ref<Object> m_ExitTutorialNoButton;
  Ref<Object> m_ShowResultScreenButton;
  Ref<Object> m_BackButton;
  // Its width is the room that the hand may take.
  Ref<Widget> m_UI_Widget;
  Ref<Object> m_OnTableDealerPos;
  Ref<Sprite> m_RoundAnim;
  Ref<Label> lbl_RoundAnim;
  Ref<Label> lbl_Round;  // Its parent is its background.
  Ref<Object> m_WaitingAnimation;
  Ref<Label> reasonString;
  Ref<Label> waitingScreen;
  Ref<Object> spectatorMessage;
  Ref<Object> waitingScreenInvitee;
  Template prf_Empty_Card;
  bool isFindDealerInEveryRound = false;

  // The faces that no computer opponent has taken yet.
  std::vector<AvatarItem> listAllVisibleAvatars;

  Ref<SK_Player> LocalSeat() const { return arrayPlayer.front(); }
  bool IsSpectator() const { return iAmSpectator; }

  // The rows of points in a text, or in a message's text under the key; none without that text.
  static Constant::Results GetResults(const std::string& text);
  static std::optional<Constant::Results> GetResults(const protocol::Object& obj, std::string_view resultsKey);
  static std::optional<cards::Cards> GetCards(const protocol::Object& obj, std::string_view cardKey);

  void onRoundEnded(const Constant::Results& results) { endMatch(results); }

 private:
  struct Play {
    Ref<SK_Player> seat;
    cards::Card card;
  };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void StartLive();
  void StartOffline();
  void OnBackKey();
  void CloseTopmostMenu();
  void BackButtonTap();
  void ExitTutorialYesButtonOnTap();
  void ExitTutorialNoButtonOnTap();
  void ShowResultScreenButton();
  Routine CheckConectionStatus(float delay);
  void ReportConnectionLost();
  static void LeaveGame();
  void CloseInGamePanels();
  void UpdateAdBanners();
  void UpdateUIforBannerAd();
  void UpdareDisplayRound();
  void ShowRoundCaption(const std::string& text);

  Routine FindingOpponent();
  void ShowBanner(float width, const std::string& text);
  Routine SlideBanner(float width, std::string text, float pauseAfter);
  void ClearSeatsForRound();
  Routine SelectDealerByCards(int dealer);
  Routine LayDealerCards(std::vector<Ref<CardScript>>* laid);
  Routine CrownDealer(std::vector<Ref<CardScript>> laid);
  Routine FlipfCard(Ref<CardScript> go);
  Ref<CardScript> NewCard(const cards::Card& card, Ref<Object> parent);
  Routine CardPlayAnimation(int index, Ref<SK_Player> seat, float delay, cards::Card card);
  void FlipTheCrads();
  void OpenBidScreen();
  void GetCallBackFromBidScreen(int iPlayerBit);
  void RecordPlay(Ref<SK_Player> seat, const cards::Card& card);
  cards::Cards TrickCards() const;
  void HighlightWinningCard(int winner);
  Routine AwardTrick(int winner);
  void OpenScoreBoard(std::optional<Constant::Results> results, int round, int roundsLimit);
  // Live, the slot that a seat finds by its scene number belongs to the seat opposite: this gives that seat's index.
  static int Mirrored(int index);
  static int NextSeat(int index) { return (index + 1) % cards::kSeats; }
  static int PreviousSeat(int index) { return (index + cards::kSeats - 1) % cards::kSeats; }
  // In the tutorial, shows the next message and waits until it is closed.
  static Routine Explain(bool hasNextButton = true);

  void StartNewGame();
  Routine StartNewRound();
  void StartNewRound(int iButtonAction);
  void DealCards();
  Routine OpenBidding();
  Routine GetPlayerFristChange(int iPlayerBit);
  Ref<SK_Player> NextBidder() const { return arrayPlayer.at((iNextDealerInedx + iBidPlayerInedx) % cards::kSeats); }
  void PublishStanding(const std::string& topic, Json parameters);
  void PlayerChangesDone(const cards::Card& card);
  void GiveTurnTo(int seat);
  void SetPlayerChange() { GiveTurnTo(NextSeat(iPlayerInedx)); }
  Routine CheckTrickWinner();
  void ReSetRound(Ref<SK_Player> winnerPlayer);
  void StartNextRound();
  void ShowScoreBoardScreen();
  float getHighestScore() const;

  void AddServiceEvent();
  void onPlayerEnteredRoom(const platform::ClientEvent& evt);
  void onRoomLeft(const platform::ClientEvent& evt);
  void onRoomExtensionResponse(const platform::ClientEvent& evt);
  void DispatchRoundAction(int action, const protocol::Object& params);
  void onForceDisconnection(const protocol::Object& response);
  void onPlayerJoined(const Constant::Player& player, bool carriesTable, const Constant::Results& results);
  void ShowGameInProgress(bool followsTableDealer);
  void onPlayerLeft(const Constant::Player& player, const Constant::Table& tableBefore);
  void onGameStart();
  void startGame();
  void initWaitingForGame() { waitingScreenInvitee->SetActive(true); }
  void ShowPlayerAt(int pos, const Constant::Player& player);
  void setStatus(int pos, bool isActive, const Constant::Player& pl);
  void RefreshSeatOf(const Constant::Player& player);
  int RequirePosition(const Constant::Player& player) const;
  void FollowTableDealer();
  void showDealerIcon();
  void stopTimers();
  static void sendCallValue(int iCallValue);

  void onDealerSelected(const Constant::Player& player, const std::optional<cards::Cards>& dealerCards);
  void findDealer(int dealer, const cards::Cards& dealerCards);
  Routine selectFirstRoundDealer(int dealer, cards::Cards dealerCards);
  void onRoundStart(const cards::Cards& hand);
  Routine startRound(cards::Cards hand);
  void DealLiveCards(const cards::Cards& hand);
  Routine onCallValue(Constant::Player player, int pos, int callValue);
  Routine onTurnStart(Constant::Player player, int pos, std::string currentType);
  void startTurn();
  void playTurn(const cards::Card& card);
  void onTurnEnded(const Constant::Player& player, const cards::Card& card);
  void endTurn(const cards::Card& selecteCard);
  Routine onHandFinished(int winner);
  void endMatch(const Constant::Results& roundResults);
  void drawResults(const Constant::Results& roundResults);

  // The trick so far, in the order of play.
  std::vector<Play> playerChaalInRound;
  int iDealerInedx = -1;
  int iNextDealerInedx = -1;
  // Whose turn it is; before that, who gets the first card of the deal.
  int iPlayerInedx = -1;
  int iTrickCount = 0;
  int iRoundCount = 0;
  // How many seats have bid, in their order from the dealer's left.
  int iBidPlayerInedx = 0;

  int localId = 0;
  Constant::Table table;
  Constant::Model model;
  // Bids that have come in and are not shown yet, by table position.
  std::map<int, int> bidValues;
  RoutineHandle m_roundStart;
  bool iAmSpectator = false;
  bool isServerError = false;
};

}  // namespace skarnel
