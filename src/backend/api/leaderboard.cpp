#include "backend/api/leaderboard.h"

#include <utility>

namespace skarnel::api {

LeaderboardItemCollection::LeaderboardItemCollection(JsonRef rows) : BaseCollection(std::move(rows)) {
  int rank = 0;
  for (LeaderboardItem row : *this) row.Set("rank", ++rank);
}

const LeaderboardItemCollection& Leaderboard::Items() const {
  if (!m_items) m_items.emplace(GetArray(Schema::Leaderboard::LeaderboardItems));
  return *m_items;
}

}  // namespace skarnel::api
