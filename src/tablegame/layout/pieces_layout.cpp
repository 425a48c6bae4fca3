/*
 * Builds the small pieces that the table's layouts share: chip and card templates, emoji and gift
 * tokens, text bubbles and an endless spin. A bubble is a hidden panel whose label sits on a
 * resizable sprite. TextHugger, a component on that sprite, refits it when the label's text has
 * changed.
 */
#include "tablegame/layout/pieces_layout.h"

#include <optional>

#include "engine/ui/tween.h"
#include "widgets/card_script.h"
#include "widgets/chips_script.h"
#include "widgets/layout.h"

namespace skarnel::tablegame {
namespace {

class TextHugger final : public Component {
 public:
  TextHugger(Ref<Label> label, Vec2 least, Vec2 padding) : m_label(label), m_least(least), m_padding(padding) {}

 private:
  void OnEnable() override { Update(); }

  void Update() override {
    if (m_fittedText == m_label->Text()) return;
    m_fittedText = m_label->Text();
    const Vec2 wanted = m_label->PrintedSize() + m_padding;
    const Ref<Sprite> backing = Owner()->Get<Sprite>();
    backing->SetSize({std::max(wanted.x, m_least.x), std::max(wanted.y, m_least.y)});
    // The centre is taken after the resize, so the label stays in the middle whatever the pivot; a
    // bubble's is on its bottom edge.
    m_label->Owner()->SetPosition(backing->LocalRect().Centre());
  }

  Ref<Label> m_label;
  Vec2 m_least;
  Vec2 m_padding;
  // Unset until the first fit, so even an empty text differs from it and gets the least size.
  std::optional<std::string> m_fittedText;
};

}  // namespace

// Large enough for the highest bet to stay off the rim.
Ref<Object> ChipTemplate(Ref<Object> parent) { return MakeChip(parent, 80); }

Ref<Object> CardTemplate(Ref<Object> parent) { return MakeCard(parent, "FlyingCard"); }

Template TokenTemplate(std::string name, std::string sprite) {
  return [name = std::move(name), sprite = std::move(sprite)](Ref<Object> parent) {
    const Ref<Object> token = MakePanel(parent, name, kEffectsOrder);
    token->Add<Sprite>(sprite);
    return token;
  };
}

Ref<Label> MakeHuggedLabel(Ref<Sprite> backing, std::string name, const TextStyle& style, Vec2 least, Vec2 most,
                           Vec2 padding) {
  // TextHugger enforces only the least size; the upper bound comes from this wrapping box. For a
  // bubble it is 236 - 16 = 220 by 130 - 10 = 120.
  const Ref<Label> label = MakeLabel(backing, std::move(name), "", theme::Wrapped(style), Vec2(0), most - padding);
  backing->Owner()->Add<TextHugger>(label, least, padding);
  return label;
}

Bubble MakeBubble(Ref<Object> parent, std::string name, std::string labelName, Vec2 at, float tailX) {
  const Ref<Object> root = MakePanel(parent, std::move(name), kBubbleOrder, at);
  root->SetActive(false);
  const Ref<Sprite> body = MakeSprite(root, "Body", "bubble");
  body->SetPivot({0.5f, 0});
  MakeSprite(root, "Tail", "bubble_tail", {tailX, -8});
  return {root,
          MakeHuggedLabel(body, std::move(labelName), theme::Body(23, theme::kInk), {150, 54}, {236, 130}, {16, 10})};
}

void Spin(Ref<Object> object, float secondsPerTurn) {
  Tween::Rotation(object, -360, secondsPerTurn).Repeated(Tweener::Style::kLoop);
}

}  // namespace skarnel::tablegame
