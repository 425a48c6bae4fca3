/*
 * Edits a line of text held as code points in m_value, with m_cursor between 0 and its size. While
 * it has focus, Update applies the typed events through Insert and PressKey, then calls Show,
 * which rewrites the label and places the caret. UTF-8 is used only at the edges, so one cursor
 * step is one code point.
 */
#include "engine/ui/text_input.h"

#include "engine/scene/clock.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "engine/ui/pointer_router.h"
#include "engine/utf8.h"

namespace skarnel {
namespace {

constexpr double kBlinkSeconds = 1.1;

float WidthOf(std::u32string_view text, const TextStyle& style) {
  const float density = Shared<Screen>().PixelsPerUnit();
  // Measures at a whole pixel size of at least 1, then converts back to units.
  const int size = std::max(1, static_cast<int>(std::lround(style.size * density)));
  return Shared<Fonts>().Width(text, style.typeface, size) / density;
}

}  // namespace

std::string TextInput::Value() const { return EncodeUtf8(m_value); }

void TextInput::SetValue(std::string_view value) {
  m_value.clear();
  m_cursor = 0;
  // Going through Insert applies the limit and the control character filter here too, and leaves
  // the cursor at the end. onChange is not called.
  Insert(value);
  Show();
}

void TextInput::SetPlaceholder(std::string placeholder) {
  m_placeholder = std::move(placeholder);
  Show();
}

void TextInput::SetFocus(bool focus) {
  m_hasFocus = focus;
  m_cursor = m_value.size();
  Show();
}

void TextInput::Start() {
  BindTap(Owner(), this, [this] { SetFocus(true); });
  Show();
}

void TextInput::Update() {
  if (!m_hasFocus) return;
  const Input& input = Shared<Input>();
  // The router must have handled this frame's press already, or PressedArea would not yet tell
  // whether it landed here.
  if (input.PointerWentDown() && Shared<PointerRouter>().PressedArea() != Owner()->Get<TouchArea>()) {
    SetFocus(false);
    return;
  }
  const std::u32string before = m_value;
  for (const InputEvent& event : input.Typing()) {
    if (event.kind == InputEvent::Kind::kText) {
      Insert(event.text);
    } else {
      PressKey(event.key);
    }
  }
  if (!input.Typing().empty()) Show();
  // Called once for the whole batch, and not when only the cursor moved or the edits cancelled
  // out.
  if (m_value != before && onChange) onChange();
  const double sinceEdit = Shared<Clock>().RealTime() - m_lastEditTime;
  // At 1.3 s after an edit this is 0.2 s into a visible half, so the next frame is due in 0.35 s.
  const double intoBlink = std::fmod(sinceEdit, kBlinkSeconds / 2);
  caret->SetAlpha(std::fmod(sinceEdit, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
  Shared<World>().WantFrameIn(kBlinkSeconds / 2 - intoBlink);
}

void TextInput::Insert(std::string_view text) {
  for (const char32_t c : DecodeUtf8(text)) {
    // Characters beyond the limit are dropped silently.
    if (m_value.size() < limit && !IsControlCharacter(c)) m_value.insert(m_cursor++, 1, c);
  }
}

void TextInput::PressKey(InputEvent::Key key) {
  using enum InputEvent::Key;
  switch (key) {
    case kBackspace:
      if (m_cursor > 0) m_value.erase(--m_cursor, 1);
      break;
    // At the end of the text this erases nothing, which std::u32string allows.
    case kDelete: m_value.erase(m_cursor, 1); break;
    case kLeft: m_cursor -= m_cursor > 0 ? 1 : 0; break;
    case kRight: m_cursor = std::min(m_cursor + 1, m_value.size()); break;
    case kHome: m_cursor = 0; break;
    case kEnd: m_cursor = m_value.size(); break;
    case kEnter:
      if (onSubmit) onSubmit();
      break;
  }
}

void TextInput::Show() {
  const TextStyle& style = label->Style();
  const bool showsPlaceholder = m_value.empty() && !m_hasFocus;
  // SetColor leaves the style alone, so the text's own colour can be restored from it.
  label->SetColor(showsPlaceholder ? placeholderColor : style.color);
  caret->SetActive(m_hasFocus);
  if (!m_hasFocus) {
    label->SetText(showsPlaceholder ? m_placeholder : Value());
    return;
  }

  // While it is edited, a long text shows the stretch around the cursor at full size.
  std::u32string_view shown = m_value;
  std::size_t cursor = m_cursor;
  while (!shown.empty() && WidthOf(shown, style) > label->Width()) {
    // Cuts from the side with more text: a cursor at 8 of 10 loses the first character and becomes
    // 7 of 9. A cut at the start implies a cursor of at least 1, so it cannot wrap below 0.
    const bool cutsStart = cursor * 2 > shown.size();
    shown = shown.substr(cutsStart ? 1 : 0, shown.size() - 1);
    cursor -= cutsStart ? 1 : 0;
  }
  label->SetText(EncodeUtf8(shown));
  caret->SetPosition({label->LocalRect().min.x + WidthOf(shown.substr(0, cursor), style) + 1, 0});
  // Restarts the blink, so the caret is visible right after typing.
  m_lastEditTime = Shared<Clock>().RealTime();
}

}  // namespace skarnel
