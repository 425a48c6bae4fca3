#pragma once

#include <functional>
#include <string>

#include "engine/scene/input.h"
#include "engine/ui/label.h"

namespace skarnel {

// One line of editable text. A tap on its object's touch area gives it the keyboard; a press elsewhere takes it away.
class TextInput final : public Component {
 public:
  // The label must be left-aligned and have a width; the caret is its child.
  Ref<Label> label;
  Ref<Object> caret;
  Color placeholderColor;
  // In characters.
  std::size_t limit = 100;
  std::function<void()> onChange;
  std::function<void()> onSubmit;

  std::string Value() const;
  void SetValue(std::string_view value);
  void SetPlaceholder(std::string placeholder);

  bool HasFocus() const { return m_hasFocus; }
  void SetFocus(bool focus);

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { SetFocus(false); }

  void Insert(std::string_view text);
  void PressKey(InputEvent::Key key);
  void Show();

  std::u32string m_value;
  std::string m_placeholder;
  std::size_t m_cursor = 0;
  bool m_hasFocus = false;
  double m_lastEditTime = 0;
};

}  // namespace skarnel
