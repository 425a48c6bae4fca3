/*
 * Keeps a stack of panels made from named templates. Awake indexes the templates by the name of
 * what they make and then pushes the root panel, so the index has to come first. A push hides the
 * old top and hands the payload to the new panel's controller, if it has one. The pops destroy
 * from the top and then show the panel that is left there.
 */
#include "screens/navigation/ui_navigation_controller.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/panel.h"
#include "screens/navigation/ui_panel_controller.h"

namespace skarnel {

void UINavigationController::Awake() {
  _uiRoot = Owner();
  IndexTemplates();
  PushPanel(rootPanelName);
}

void UINavigationController::IndexTemplates() {
  // A template can only be judged by a copy. Under an inactive parent, none of the copy's scripts wakes.
  const Ref<Object> samples = Object::Create("Samples");
  // The parent must be inactive before the first copy is made under it. Destruction waits for the
  // end of the frame, so the parent can still be used in the loop.
  samples->SetActive(false);
  samples->Destroy();
  // The list is emptied and refilled with the templates that carry a Panel. If two make the same
  // name, the later one wins in the map.
  for (const Template& prefab : std::exchange(panelPrefabs, {})) {
    const Ref<Object> sample = Instantiate(prefab, samples);
    if (!sample->Get<Panel>()) continue;
    panelPrefabs.push_back(prefab);
    panelPrefabMap[sample->Name()] = prefab;
  }
}

void UINavigationController::PushPanel(const std::string& panelName, const std::any& panelConfigurationPayload) {
  AssertPanelName(panelName);
  const Ref<Object> panel = Instantiate(panelPrefabMap.at(panelName), _uiRoot);
  panel->SetPosition(Vec2(0));
  panel->SetRotation(0);
  panel->SetScale(1);
  // This has to precede the push, while topPanel() still gives the old panel.
  if (!panels.empty()) topPanel()->SetActive(false);
  // The panel is on the stack before its controller hears of it, so OnPanelPushed already finds it
  // on top.
  panels.push_back(panel);
  InitializePanelController(panel->Get<UIPanelController>(), panelConfigurationPayload);
}

Ref<Object> UINavigationController::PopPanel() {
  AssertRootPanel();
  if (panels.size() == 1) throw std::logic_error("The root panel cannot be popped.");
  const Ref<Object> popped = DestroyTop();
  topPanel()->SetActive(true);
  return popped;
}

std::vector<Ref<Object>> UINavigationController::PopToPanel(const std::string& panelName) {
  AssertPanelName(panelName);
  AssertRootPanel();
  std::vector<Ref<Object>> popped;
  while (panels.size() > 1 && topPanel()->Name() != panelName) popped.push_back(DestroyTop());
  topPanel()->SetActive(true);
  return popped;
}

std::vector<Ref<Object>> UINavigationController::PopToRootPanel() {
  std::vector<Ref<Object>> popped;
  while (panels.size() > 1) popped.push_back(DestroyTop());
  // Unlike the other pops, this one accepts an empty stack and gives back an empty list.
  if (!panels.empty()) topPanel()->SetActive(true);
  return popped;
}

void UINavigationController::AssertPanelName(const std::string& panelName) const {
  if (panelName.empty() || !panelPrefabMap.contains(panelName)) {
    throw std::invalid_argument("Unable to find panel: '" + panelName + "'");
  }
}

void UINavigationController::AssertRootPanel() const {
  if (panels.empty()) throw std::logic_error("No root panel found.");
}

void UINavigationController::InitializePanelController(Ref<UIPanelController> panelController,
                                                       const std::any& panelConfigurationPayload) {
  if (!panelController) return;
  panelController->SetNavigationController(this);
  // Inside a scene load the root panel has not woken yet, and OnAwake must come first.
  panelController->WakeOnce();
  panelController->OnPanelPushed(panelConfigurationPayload);
}

// The caller makes sure that the stack is not empty, and shows the new top itself, so panels
// passed on the way down are not activated.
Ref<Object> UINavigationController::DestroyTop() {
  const Ref<Object> top = panels.back();
  panels.pop_back();
  top->Destroy();
  return top;
}

}  // namespace skarnel
