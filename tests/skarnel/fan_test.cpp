#include <gtest/gtest.h>

#include "skarnel/seat/sk_card_deck_manager.h"

namespace skarnel::test {
namespace {

constexpr int kDealt = 0;

struct Case {
  int count;  // kDealt for the deal's place
  float width;
  int index;
  SK_CardDeckManager::FanPlace expected;
};

TEST(Fan, CardsLieWhereTheirCountAndTheTableAreaPutThem) {
  const Case cases[] = {
      {kDealt, 740, 0, {{-300, 9}, 30, 999}},   {kDealt, 740, 6, {{0, 102}, 0, 1023}},
      {kDealt, 740, 12, {{300, 9}, -30, 1047}}, {kDealt, 1480, 1, {{-450, 37}, 25, 1003}},
      {13, 740, 0, {{-300, 9}, 30, 80}},        {13, 740, 6, {{0, 102}, 0, 110}},
      {13, 740, 7, {{50, 99}, -5, 114}},        {13, 740, 12, {{300, 9}, -30, 134}},
      {13, 1480, 4, {{-140, 91}, 10, 96}},      {12, 690, 5, {{-25, 99}, 3, 100}},
      {12, 690, 6, {{25, 99}, -3, 110}},        {12, 690, 0, {{-275, 9}, 28, 80}},
      {12, 690, 11, {{275, 9}, -28, 130}},      {1, 680, 0, {{0, 102}, 0, 110}},
  };
  for (const auto& [count, width, index, expected] : cases) {
    const SK_CardDeckManager::FanPlace place = count == kDealt ? SK_CardDeckManager::PlaceInDeal(index, width)
                                                               : SK_CardDeckManager::PlaceInFan(index, count, width);
    SCOPED_TRACE(::testing::Message() << "card " << index << " of " << count << " in " << width);
    EXPECT_NEAR(place.position.x, expected.position.x, 0.01);
    EXPECT_EQ(place.position.y, expected.position.y);
    EXPECT_EQ(place.angle, expected.angle);
    EXPECT_EQ(place.depth, expected.depth);
  }
}

}  // namespace
}  // namespace skarnel::test
