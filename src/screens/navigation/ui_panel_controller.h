/*
 * Gives a panel's script its link to the navigation stack and a wake-up that runs once, whether
 * the engine or the navigation controller asks first.
 */
#pragma once

#include <any>
#include <utility>

#include "engine/ui/panel.h"
#include "screens/navigation/ui_navigation_controller.h"

namespace skarnel {

// The base of a script on a panel of the navigation stack.
class UIPanelController : public Component {
 public:
  Ref<UINavigationController> navigationController() const { return _navigationController; }
  void SetNavigationController(Ref<UINavigationController> controller) { _navigationController = controller; }
  Ref<Panel> panel() const { return _panel; }
  void SetPanel(Ref<Panel> value) { _panel = value; }

  // Pops whatever is on top, which need not be this panel.
  void PopPanel() { _navigationController->PopPanel(); }

 protected:
  // Comes after OnAwake.
  virtual void OnPanelPushed(const std::any& /*panelConfigurationPayload*/) {}
  // May run before the navigation controller is set, so work that needs the stack belongs in
  // OnPanelPushed.
  virtual void OnAwake() {}

 private:
  friend class UINavigationController;

  void Awake() final { WakeOnce(); }
  void WakeOnce() {
    // The flag is set before OnAwake runs, so a second call returns at once.
    if (std::exchange(m_hasWoken, true)) return;
    _panel = Owner()->Get<Panel>();
    OnAwake();
  }

  Ref<UINavigationController> _navigationController;
  Ref<Panel> _panel;
  bool m_hasWoken = false;
};

}  // namespace skarnel
