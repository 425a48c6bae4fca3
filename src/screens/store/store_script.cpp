/*
 * Runs the exchange of diamonds for chips. Each opening refreshes the balances; the first choice
 * of the chip tab starts a routine that makes one row per sellable pack, and later openings reuse
 * those rows. A tap on a row comes back to BuyChipButtonOnTap, which checks the exchange, changes
 * the local profile, reports the change and shows an alert. The alert's callback then updates the
 * labels and sends the chips flying.
 */
#include "screens/store/store_script.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <limits>

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/broker/message_broker.h"
#include "foundation/jobs/component_extensions.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/etcetera.h"
#include "foundation/util/util.h"
#include "screens/store/store_item_script.h"
#include "widgets/notch.h"

namespace skarnel {
namespace {

constexpr Color kSelectedTabText = Color::Hex(0x6E2E03);
constexpr int kFlyingIcons = 10;

// The catalogue comes from the backend. A pack with a negative price or quantity would hand out diamonds or take
// chips, and a price beyond any balance has no integer part to take.
bool IsSellable(const StoreItem& pack) {
  // A record that cannot be read throws, and counts as not sellable rather than ending the whole
  // list. A price that is not a number fails the comparisons too.
  try {
    const double price = pack.DefaultPrice();
    return price >= 0 && price <= std::numeric_limits<int>::max() && pack.Quantity() >= 0;
  } catch (const RecordError&) {
    return false;
  }
}

}  // namespace

void StoreScript::OnEnable() {
  ResizeTopBottomElement();
  ShowChipList();
  UpdateChipsAndGolds();
}

void StoreScript::Start() {
  BindTap(m_CloseButton, this, &StoreScript::CloseButtonOnTap);
  BindTap(m_ChipButton, this, [this] { ChipButtonOnTap(m_ChipButton); });
}

void StoreScript::OnDisable() {
  // Closed before its rows were made, it would otherwise stay empty for good.
  if (listChipItems.empty()) isStoreIndex = Tab::NONE;
}

void StoreScript::ResizeTopBottomElement() {
  // Replaces the layout's 40 and -300, which moves the shelf's lower edge up by 30 and its upper
  // edge down by 40.
  if (IsNotchedScreen()) _Bg_2->SetOffsets(70, -340);
}

void StoreScript::ShowChipList() {
  m_Chip_ScrollView_l3->SetActive(true);
  m_ChipVerticaleBar_l4->SetActive(true);
}

void StoreScript::ShowChipShope() {
  ShowChipList();
  EnableButton(m_ChipButton);
  // The empty object marks this as an opening rather than a tap, so no tap message is published.
  ChipButtonOnTap({});
}

void StoreScript::ChipButtonOnTap(Ref<Object> go) {
  // Guards the rows as well: while the routine is still waiting the list is empty, and a second
  // pass would start another routine and double every row.
  if (isStoreIndex == Tab::CHIP) return;
  isStoreIndex = Tab::CHIP;
  if (go) MessageBroker::Publish(Messages::StoreDiamond_01_a_ChipsStoreTap);
  ShowChipList();
  EnableButton(m_ChipButton);
  if (listChipItems.empty()) StartRoutine(DisplayChipItems(go ? 0 : 0.001f));
}

void StoreScript::EnableButton(Ref<Object> go) {
  go->Get<Sprite>()->SetSprite("StorePanelSelected");
  go->GetInChildren<Label>()->SetColor(kSelectedTabText);
}

Routine StoreScript::DisplayChipItems(float delay) {
  co_await Seconds(delay);
  for (const StoreItem& item : StoreManager::ChipItems()) {
    if (!IsSellable(item)) {
      spdlog::warn("The chip pack \"{}\" is left out: its price or quantity cannot be sold", item.Id());
      continue;
    }
    const Ref<StoreItemScript> row = Instantiate(prfb_StoreItem, m_GridChip)->Get<StoreItemScript>();
    row->SetStoreItem(item);
    row->SetCallBack([this](const StoreItem& pack, Ref<Object> picture) { BuyChipButtonOnTap(pack, picture); });
    listChipItems.push_back(row);
  }
  // Once, after the last row, since the grid places all of its rows together.
  m_GridChip->Reposition();
}

void StoreScript::UpdateChipsAndGolds() {
  lbl_GoldCount->SetText(Util::GetChipInString(PlayerProfile::CurrentGolds()));
  lbl_ChipsCount->SetText(Util::GetChipInString(PlayerProfile::CurrentChips()));
}

void StoreScript::BuyChipButtonOnTap(const StoreItem& item, Ref<Object> go) {
  goFrom = go;
  // IsSellable has kept the price within the range of int, which makes the cast well defined. It
  // drops a fraction: 4.5 becomes 4.
  const int price = static_cast<int>(item.DefaultPrice());
  MessageBroker::Publish(fmt::format(Messages::StoreChips_01_a_P1DTap, price));
  // Too few diamonds end the purchase without an alert, though the tap has been published.
  if (PlayerProfile::CurrentGolds() < item.DefaultPrice()) return;
  // Added in 64 bits, as the sum may not fit an int: 2147483000 and 1000 make 2147484000, above
  // the limit of 2147483647.
  const std::int64_t chips = std::int64_t{PlayerProfile::CurrentChips()} + item.Quantity();
  if (chips > std::numeric_limits<int>::max()) {
    Etcetera::ShowAlert("Purchase Chips", "You cannot hold that many chips.", "OK");
    return;
  }

  // Both refusals lie above this point, so a purchase changes both balances or neither.
  PlayerProfile::SetCurrentGolds(PlayerProfile::CurrentGolds() - price);
  PlayerProfile::SetCurrentChips(static_cast<int>(chips));
  // These two take the change, not the new balance, hence the minus sign for the diamonds.
  PlayerProfile::updateRemotePot(item.Quantity());
  PlayerProfile::updateRemoteGold(-price);
  Etcetera::ShowAlert("Purchase Chips", "Chips purchase successful!", "Awesome",
                      ComponentExtensions::VerifyCallback(this, [this](const std::string&) {
                        // Until the alert calls back, the labels keep showing the old balances.
                        UpdateChipsAndGolds();
                        StartRoutine(GoldAnimation());
                      }));
}

Routine StoreScript::GoldAnimation() {
  co_await Seconds(0.3f);
  // The row's picture may be gone after the wait, and without it there is no place to start from.
  if (!goFrom) co_return;
  for (int count = 0; count < kFlyingIcons; ++count) {
    const Ref<Object> icon = Instantiate(prb_Gold, m_GoldIcon);
    icon->Get<Sprite>()->SetDepth(1000);
    icon->SetScale(0.7f);
    // The icon is a child of its target, so it starts at the row in world coordinates and then
    // moves to a local position next to the target's centre.
    icon->SetWorldPosition(goFrom->WorldPosition());
    Tween::Scale(icon, 0.2f, 0.3f);
    Tween::Position(icon, Vec2(1), 0.3f);
    // Just after both tweens end at 0.3. With a new icon every 0.1 seconds, up to four are in the
    // air at once.
    icon->DestroyAfter(0.35f);
    co_await Seconds(0.1f);
  }
}

}  // namespace skarnel
