/*
 * Checks a stack of panels by pushing and popping them by name. The fixture builds a controller
 * from a list of templates, and the pages these create write their waking and pushing into a log
 * that the fixture owns. Tests compare that log, the names of the active pages and the lists that
 * the pop methods return. Calling Open again replaces the controller under test but keeps the log.
 */
#include <string>
#include <vector>

#include "screens/navigation/ui_panel_controller.h"
#include "support/engine_test.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using Names = std::vector<std::string>;

class Page final : public UIPanelController {
 public:
  explicit Page(Names& log) : m_log(log) {}

 private:
  void OnAwake() override { m_log.push_back("wake " + panel()->Owner()->Name()); }
  void OnPanelPushed(const std::any& payload) override {
    // A payload of another type than std::string would make the cast throw, so tests wrap their
    // text in std::string instead of passing a literal.
    m_log.push_back("push " + (payload.has_value() ? std::any_cast<std::string>(payload) : "nothing"));
  }

  // Refers to the fixture's log, so the entries outlast the page that wrote them.
  Names& m_log;
};

Names NamesOf(const std::vector<Ref<Object>>& objects) {
  Names names;
  for (const Ref<Object>& object : objects) names.push_back(object->Name());
  return names;
}

class NavigationTest : public test::EngineTest {
 protected:
  Template PageNamed(const std::string& name, int order = 0) {
    // Name and order are copied because the template runs later, while the log is reached through
    // the fixture, which has to outlive the pages. The order tells apart two templates of the same
    // name.
    return [this, name, order](Ref<Object> parent) {
      const Ref<Object> page = Object::Create(name, parent)->Add<Panel>(order);
      page->Add<Page>(log);
      return page;
    };
  }

  void Open(const std::string& rootName) {
    // This object gets no panel, so pushing it by its name has to fail like an unknown name.
    const Template bare = [](Ref<Object> parent) { return Object::Create("Bare", parent); };
    Shared<World>().Build([&] {
      stack = Spawn<UINavigationController>();
      // "A" is listed twice, with order 0 and then 7. The order of the pushed page shows that the
      // later entry wins.
      stack->panelPrefabs = {PageNamed("Root"), PageNamed("A"),    PageNamed("B"),
                             PageNamed("C"),    PageNamed("A", 7), bare};
      stack->rootPanelName = rootName;
    });
  }

  Names Showing() {
    // A frame runs first, so the pages are read after the controller has had time to react to a
    // push or pop.
    RunFrames(1);
    std::vector<Ref<Object>> pages = stack->Owner()->Children();
    std::erase_if(pages, [](const Ref<Object>& page) { return !page->IsActive(); });
    return NamesOf(pages);
  }

  Names log;
  Ref<UINavigationController> stack;
};

TEST_F(NavigationTest, OnlyTheTopPanelShowsAndItWakesBeforeItIsPushed) {
  Open("Root");
  stack->PushPanel("A", std::string("gold"));
  // The controller pushes its root by itself and without a payload. Each page has to wake before
  // its push, so that it is set up when the payload arrives.
  EXPECT_THAT(log, ElementsAre("wake Root", "push nothing", "wake A", "push gold"));
  EXPECT_EQ(stack->topPanel()->Get<Panel>()->Order(), 7);

  stack->PushPanel("B");
  EXPECT_THAT(Showing(), ElementsAre("B"));
  stack->topPanel()->Get<Page>()->PopPanel();
  EXPECT_THAT(Showing(), ElementsAre("A"));

  stack->PushPanel("B");
  stack->PushPanel("C");
  // Popped pages are returned from the top down, and the named one stays. From Root, A, B, C this
  // removes C and then B.
  EXPECT_THAT(NamesOf(stack->PopToPanel("A")), ElementsAre("C", "B"));
  EXPECT_THAT(Showing(), ElementsAre("A"));
  // C is no longer on the stack, so just the top page is popped and not everything down to the
  // root.
  EXPECT_THAT(NamesOf(stack->PopToPanel("C")), ElementsAre("A"));

  stack->PushPanel("A");
  stack->PushPanel("B");
  EXPECT_THAT(NamesOf(stack->PopToRootPanel()), ElementsAre("B", "A"));
  EXPECT_THAT(Showing(), ElementsAre("Root"));
}

TEST_F(NavigationTest, AnErrorChangesNothing) {
  Open("Root");
  EXPECT_THAT([&] { stack->PushPanel("Bare"); }, ThrowsMessage<std::exception>(StrEq("Unable to find panel: 'Bare'")));
  EXPECT_ANY_THROW(stack->PopToPanel(""));
  // The root is the only page left and cannot be popped.
  EXPECT_ANY_THROW(stack->PopPanel());
  EXPECT_THAT(Showing(), ElementsAre("Root"));

  Open("Missing");
  // An unknown root is collected as a fault instead of being thrown at the caller. The controller
  // then has an empty stack: popping one page throws, while popping to the root returns an empty
  // list.
  EXPECT_EQ(Shared<Faults>().Take().size(), 1u);
  EXPECT_THAT([&] { stack->PopPanel(); }, ThrowsMessage<std::exception>(StrEq("No root panel found.")));
  EXPECT_THAT(stack->PopToRootPanel(), IsEmpty());
}

}  // namespace
}  // namespace skarnel
