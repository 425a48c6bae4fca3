#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace skarnel {

class UIPanelController;

// A stack of panels of which only the top one shows. A call that throws has changed nothing.
// What is popped is destroyed at the end of the frame, and can be looked at until then.
class UINavigationController final : public Component {
 public:
  // A panel is known by the name of the object that its template makes, which must carry a Panel.
  std::vector<Template> panelPrefabs;
  std::string rootPanelName;

  void PushPanel(const std::string& panelName, const std::any& panelConfigurationPayload = {});
  // Throws when only the root is left.
  Ref<Object> PopPanel();
  // Both give what they popped, top first. Neither pops the root.
  std::vector<Ref<Object>> PopToPanel(const std::string& panelName);
  std::vector<Ref<Object>> PopToRootPanel();

  Ref<Object> topPanel() const { return panels.empty() ? Ref<Object>() : panels.back(); }
  // The parent of new panels.
  Ref<Object> uiRoot() const { return _uiRoot; }
  void SetUiRoot(Ref<Object> root) { _uiRoot = root; }

  void AssertPanelName(const std::string& panelName) const;
  void AssertRootPanel() const;
  void InitializePanelController(Ref<UIPanelController> panelController, const std::any& panelConfigurationPayload);

 private:
  void Awake() override;
  void IndexTemplates();
  Ref<Object> DestroyTop();

  std::map<std::string, Template> panelPrefabMap;
  // The root panel is the first.
  std::vector<Ref<Object>> panels;
  Ref<Object> _uiRoot;
};

}  // namespace skarnel
