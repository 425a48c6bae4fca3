/*
 * Covers the JSON-backed records and the config classes built on them. Records and the parts taken
 * from them refer to a shared document, so many tests change one side and look at the other. The
 * remaining themes are conversion of values, changes during a walk, and configs that load once and
 * are then served from memory.
 */
#include "foundation/config/base_config.h"
#include "foundation/config/game_element_manager.h"
#include "foundation/records/base_collection.h"
#include "foundation/records/base_list.h"
#include "foundation/records/tuple.h"
#include "support/restartable_test.h"

namespace skarnel {
namespace {

using testing::ElementsAre;

// Joins the ids into one text, with "-" for a record without an id, so that order and gaps show in
// a single comparison.
template <class Records>
std::string Ids(const Records& records) {
  std::string ids;
  for (const BaseModel& record : records) ids += record.Id().value_or("-");
  return ids;
}

TEST(RecordTest, GettersConvertDefaultOrThrow) {
  const BaseModel record(Json::parse(
      R"({"text":"12", "half":2.5, "whole":3.0, "yes":true, "word":"true", "none":null, "big":4000000000,
          "list":["a",1,null,{"id":"x"},"b"]})"));
  // Text and whole fractions convert, 3.0 to 3, and a missing key gives 0. A key that is present
  // but unusable throws: 2.5 has a fraction, 4000000000 exceeds the int limit of 2147483647, and
  // an explicit null is not the same as missing.
  EXPECT_EQ(record.GetInt("text"), 12);
  EXPECT_EQ(record.GetInt("whole"), 3);
  EXPECT_EQ(record.GetInt("missing"), 0);
  EXPECT_EQ(record.GetLong("big"), 4000000000);
  EXPECT_EQ(record.GetFloat("half"), 2.5f);
  for (const char* key : {"half", "yes", "none", "big", "list"}) EXPECT_THROW(record.GetInt(key), RecordError) << key;
  for (const char* key : {"word", "none"}) EXPECT_THROW(record.GetBool(key), RecordError) << key;
  EXPECT_EQ(record.GetString("half"), std::nullopt);
  EXPECT_EQ(record.GetAsString("half"), "2.5");
  // Entries of other kinds are skipped, and a value that is no list gives an empty one.
  EXPECT_THAT(record.GetStringList("list"), ElementsAre("a", "b"));
  EXPECT_THAT(record.GetStringList("text"), ElementsAre());
  // Only the object in the list becomes a record; the null is skipped too, or a "-" would appear.
  // Without a converter there is no list at all.
  EXPECT_EQ(Ids(*record.GetModelListFromArray<BaseModel>("list", MakeRecord<BaseModel>)), "x");
  EXPECT_FALSE(record.GetModelListFromArray<BaseModel>("list", nullptr));
  EXPECT_FALSE(record.GetModel("list", MakeRecord<BaseModel>).GetRaw());
  EXPECT_EQ(record.GetEnum<int>("word", {{"false", 0}, {"true", 1}}), 1);
  EXPECT_THROW(record.GetEnum<int>("missing", {{"", 0}}), RecordError);
}

TEST(RecordTest, APartStaysTiedToItsDocumentUntilItIsReplaced) {
  BaseModel whole(Json::parse(R"({"part":{"n":1}})"));
  BaseModel part(whole.GetObject("part"));
  // Fifty new keys make the document grow after part was taken, so a plain pointer into its old
  // storage could dangle. The write through part must still arrive.
  for (int i = 0; i < 50; ++i) whole.Set(std::to_string(i), i);
  part.Set("n", 2);
  EXPECT_EQ(whole["part"]["n"], 2);

  // Replacing the value cuts the tie: part keeps its own data and can still be changed, but whole
  // no longer sees it.
  whole.Set("part", "gone");
  EXPECT_EQ(part.GetInt("n"), 2);
  part.Set("n", 3);
  EXPECT_EQ(whole["part"], "gone");
}

TEST(RecordTest, CollectionsChangeSafelyDuringAWalk) {
  BaseCollection<BaseModel> items(Json::parse(R"([{"id":"a"},null,{"id":"b"}])"));
  // Has no effect, because this is another record that merely has the same id. Removal goes by
  // identity, not by content.
  items.Remove(BaseModel(Json{{"id", "a"}}));
  items.Add(Json{{"id", "c"}});
  EXPECT_EQ(Ids(items), "a-bc");

  // Each step removes the element being visited, and the walk must still reach the others.
  for (const BaseModel& item : items) items.Remove(item);
  EXPECT_EQ(items.ToString(), "[Collection Count:0\n<empty>]");
  // Adding wrote to the document, 3 entries plus 1, but removing did not, so all 4 are still
  // there.
  EXPECT_EQ(items.GetRaw()->size(), 4u);
  EXPECT_THROW(items[0], std::out_of_range);
  EXPECT_THROW(BaseCollection<BaseModel>(Json::parse(R"([{},"x"])")), RecordError);

  const BaseCollectionSorted<BaseModel> sorted(
      Json::parse(R"([{"id":"b"},{"id":"c"},{"id":"a"}])"), MakeRecord<BaseModel>,
      [](const BaseModel& a, const BaseModel& b) { return a.Id()->compare(*b.Id()); });
  EXPECT_EQ(Ids(sorted), "abc");
}

TEST(RecordTest, AListViewsValuesOfAnyKind) {
  const BaseModel record(Json{{"id", "a"}});
  std::vector<std::any> values = {std::any(), 5};
  // The list works directly on values, so the insert turns them into empty, record, 5. The empty
  // slot reads as no record, while the 5 is of the wrong kind and throws.
  BaseList<BaseModel> list(values);
  list.Insert(1, record);
  EXPECT_EQ(list.IndexOf(record), 1);
  EXPECT_FALSE(list[0]);
  EXPECT_THROW(list[2], RecordError);
  EXPECT_THROW(list.RemoveAt(3), std::out_of_range);

  // Taken before the removal. Moving it on afterwards must throw, unlike the collection above,
  // which allows removal during a walk.
  auto walk = list.begin();
  EXPECT_TRUE(list.Remove(record));
  EXPECT_EQ(values.size(), 2u);
  EXPECT_THROW(++walk, std::logic_error);
}

TEST(RecordTest, TuplesPrintWithBars) {
  using Triple = Tuple<int, std::optional<int>, std::string>;
  // An empty optional prints as nothing between its bars, not as a word.
  EXPECT_EQ(Triple::Creat(1, std::nullopt, "x").ToString(), "1||x");
  EXPECT_NE(Triple(1, 2, "x").GetHashCode(), Triple(1, 2, "y").GetHashCode());
}

// The smallest useful config: it reads the "items" list of the "things" document and turns its
// entries into plain records. Save does nothing, so edits stay in memory.
class Things : public BaseConfig<Things, BaseModel> {
 public:
  std::string ResourceName() const override { return "things"; }
  std::optional<std::string> RootKey() const override { return "items"; }
  std::function<BaseModel(JsonRef)> ItemConverter() const override { return MakeRecord<BaseModel>; }
  void Save() override {}
};

using ConfigTest = test::RestartableTest;

TEST_F(ConfigTest, LoadsOnceAndKeepsItemsAndDocumentInStep) {
  WriteData("things", R"({"items":[{"id":"a"},5,{"id":"b"},{"id":"c"}]})");
  Things& things = Things::Instance();
  // Written after the first load, so it must go unnoticed until Refresh.
  WriteData("things", R"({"items":[{"id":"z"}]})");
  const std::vector<BaseModel> held = *Things::Instance().Items();

  // The 5 is no record and is skipped among the items, so held[1] is "b". The document loses "b"
  // as well but keeps the 5, and held is a separate copy that still reads "abc".
  things.Remove(held[1]);
  things.Add(Json{{"id", "d"}});
  EXPECT_EQ(Ids(*things.Items()), "acd");
  EXPECT_EQ(Ids(held), "abc");
  EXPECT_EQ(things.ToString(), R"({"items":[{"id":"a"},5,{"id":"c"},{"id":"d"}]})");

  things.Refresh();
  EXPECT_EQ(Ids(*things.Items()), "z");
  // Refresh leaves a new object as the instance, so a reference from before no longer names the
  // current one.
  EXPECT_NE(&Things::Instance(), &things);
}

TEST_F(ConfigTest, ABadDocumentThrowsOnceAndThenHasNoItems) {
  WriteData("things", "{");
  EXPECT_ANY_THROW(Things::Instance());
  // The first access threw, but the second returns a config without items. Adding to it is
  // harmless and does not create a list.
  Things::Instance().Add(Json::object());
  EXPECT_FALSE(Things::Instance().Items());

  WriteData("things", R"({"items":{}})");
  // The restart makes the new text load. Its root is an object where a list is needed, which gives
  // no items rather than an error.
  Restart();
  EXPECT_FALSE(Things::Instance().Items());
}

TEST_F(ConfigTest, ElementsAreFoundByIdTypeAndPrice) {
  WriteData("InGameElements", R"({"InGameElements":[
      {"_id":"IGR-123", "tp":"vehicle", "co":[{"c":"coin","v":0},{"c":"custom","v":0.5}]},
      {"_id":"IGC-123456", "tp":"color", "co":[]},
      {"co":[{"v":1}]}]})");
  const std::vector<std::string> ids = {"IGC-123456", "unknown"};
  const auto found = GameElementManager::GetGameElementsByIds(ids);
  // Results keep the positions of the ids asked for, so the unknown one leaves an empty slot. An
  // empty currency list counts as free.
  EXPECT_FALSE(found.at(1));
  EXPECT_TRUE(found.at(0).value().Currency().IsFree());

  // The data holds no parent field, yet "IGC-123456" leads to "IGR-123". That one is not free
  // although its first price is 0, because the second is 0.5.
  const GameElement parent = found[0]->Parent().value();
  EXPECT_FALSE(parent.Currency().IsFree());
  EXPECT_TRUE(parent.IsCustomCurrency());
  EXPECT_THAT(GameElementManager::GetGameElementsByCurrencyType("coin"), ElementsAre(parent));
  EXPECT_EQ(GameElementManager::GetCountOfType(ids, "color"), 1);
  EXPECT_EQ(GameElementManager::GameElementTypeCount("vehicle"), 1);
  // A missing id, type or currency is none, which is not the empty text.
  EXPECT_FALSE(GameElementManager::GetGameElementById(""));
  EXPECT_EQ(GameElementManager::GameElementTypeCount(""), 0);
  EXPECT_THAT(GameElementManager::GetGameElementsByCurrencyType(""), testing::IsEmpty());

  // The float price must be written as 0.99, not with the extra digits it gains when widened to a
  // double.
  EXPECT_EQ(GameElement::GetElementBy("i", "card", 2, "usd", 0.99f).GetRaw()->dump(),
            R"({"_id":"i","tp":"card","ds":"","va":2,"co":[{"c":"usd","v":0.99}]})");
  // A missing currency list is an error, whereas the empty one above means free.
  EXPECT_THROW(GameElement(Json::object()).Currency(), RecordError);
}

}  // namespace
}  // namespace skarnel
