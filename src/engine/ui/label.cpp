/*
 * Lays text out into pictures and draws them, keeping the latest layout in m_printed. It is made
 * on first need and used again while the box size and the density stay the same; SetText and
 * SetStyle drop it. The size queries take the density of the kept layout, so asking between two
 * draws of a scaled label does not print it again.
 */
#include "engine/ui/label.h"

#include "engine/render/canvas.h"
#include "engine/scene/screen.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

// A scaled label is printed again only at every doubling, so that a scale tween costs a few prints and not one a frame.
float DensityFor(const Transform& toPixels) {
  const float screen = Shared<Screen>().PixelsPerUnit();
  // Up to about 1.23 times the screen's density (2 to the 0.3) the plain print is merely
  // stretched. A scale of 1.5 gives ceil(0.58 - 0.3) = 1 and so doubles the density. The clamp
  // keeps it between half and double, also for a scale of 0, whose logarithm is minus infinity.
  const float doublings = std::ceil(std::log2(toPixels.LargestScale() / screen) - 0.3f);
  return screen * std::exp2(std::clamp(doublings, -1.0f, 1.0f));
}

}  // namespace

Label::Label(std::string text, const TextStyle& style, Vec2 box) : Widget(box), m_text(std::move(text)) {
  SetStyle(style);
}

void Label::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  m_printed.reset();
  MarkChanged();
}

void Label::SetStyle(const TextStyle& style) {
  m_style = style;
  m_printed.reset();
  SetColor(style.color);
  MarkChanged();
}

const Label::Printed& Label::Print(float density) const {
  // Text and style are not compared here, so whatever changes them must reset m_printed. The
  // returned reference lasts until the next reset or new layout.
  if (!m_printed || m_printed->box != Size() || m_printed->density != density) {
    m_printed = {LayOutText(m_text, m_style, Size(), density), Size(), density};
  }
  return *m_printed;
}

Vec2 Label::PrintedSize() const {
  const Printed& printed = Print(m_printed ? m_printed->density : Shared<Screen>().PixelsPerUnit());
  return printed.block.size / printed.density;
}

float Label::LetterSize() const {
  const Printed& printed = Print(m_printed ? m_printed->density : Shared<Screen>().PixelsPerUnit());
  return printed.block.letterSize / printed.density;
}

std::string Label::PrintedText() const {
  return Print(m_printed ? m_printed->density : Shared<Screen>().PixelsPerUnit()).block.text;
}

Rect Label::LocalRect() const {
  return RectOf({Width() > 0 ? Width() : PrintedSize().x, Height() > 0 ? Height() : PrintedSize().y});
}

void Label::Draw(Canvas& canvas, const Transform& toPixels, Color color) const {
  const float density = DensityFor(toPixels);
  const TextBlock& block = Print(density).block;
  // This has to follow Print: for a side of 0, LocalRect prints at the kept density, which is now
  // this one, so block stays valid.
  const Rect box = LocalRect();
  const Vec2 spare = box.Size() - block.size / density;
  // An align value of 0 leaves the spare width on the right, 1 halves it and 2 puts it all on the
  // left.
  const Vec2 topLeft(box.min.x + spare.x * static_cast<float>(m_style.align) / 2, box.max.y - spare.y / 2);

  // On whole pixels, text that is not scaled stays as sharp as it was printed.
  Transform fromBlock = toPixels * Transform{{1 / density, 0}, {0, 1 / density}, topLeft};
  fromBlock.origin = {std::round(fromBlock.origin.x), std::round(fromBlock.origin.y)};
  for (const TextBlock::Piece& piece : block.pieces) {
    const Color tint = piece.isColoured ? Color().WithAlpha(color.a) : color;
    canvas.DrawRect(canvas.ImageOf(piece.picture), fromBlock, piece.rect, tint);
  }
}

}  // namespace skarnel
