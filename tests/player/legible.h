#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/label.h"
#include "player/player.h"

namespace skarnel::test {

// Never smaller than 20 units on screen, and whole, on one line or two, unless it ends in an ellipsis.
inline void ExpectLegible(Player& player, const std::string& where, const std::string& name) {
  const auto withoutBreaks = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  player.WaitFor(where);
  player.Wait(1);
  player.Shot(fmt::format("long-name-{}-{}", where.substr(0, where.find('/')), name.size()));
  const View::Item item = player.Find(where).value();
  player.Drive().App().GetEngine().MakeCurrent();
  const Ref<Label> label = item.object->Get<Label>();
  ASSERT_TRUE(label) << where;
  const std::string printed = label->PrintedText();
  SCOPED_TRACE(where + " printed as " + printed);
  EXPECT_GE(label->LetterSize() * label->Owner()->WorldTransform().LargestScale(), 20 - 0.01f);
  if (!printed.ends_with("…")) {
    EXPECT_EQ(withoutBreaks(printed), withoutBreaks(name));
  }
}

}  // namespace skarnel::test
