/*
 * Lays out a text with inline sprites as child labels and sprites that wrap at the width
 * mNextline. estring clears the previous layout, Cut splits the text into mStrList, and a second
 * pass places the pieces in order with PlaceWord and PlaceSprite. The cutting pass tracks its line
 * width in mOffset, the placing pass its position in mOffsetx and mOffsety. ClearPlaced relies on
 * placed_ and shifted_ to undo a layout before the next.
 */
#include "ui/ELabel.h"

#include <algorithm>

#include "data/config/ConfigList.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextCodes.h"

namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The UTF-8 characters of a text.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t at = 0; at < text.size();) {
    // Limited to the bytes that are left, so a character cut off at the end of the text becomes a
    // shorter last piece.
    size_t length = std::min(engine::ui::TextCodes::Utf8Length(static_cast<unsigned char>(text[at])),
                             text.size() - at);
    out.push_back(text.substr(at, length));
    at += length;
  }
  return out;
}

std::string Erase(std::string text, char removed) {
  text.erase(std::remove(text.begin(), text.end(), removed), text.end());
  return text;
}

}  // namespace

ELabel::ELabel() {
  // Builds "::01" to "::21". The leading zero keeps each code four characters long, the length Cut
  // takes out of the text.
  for (int i = 1; i <= 21; ++i) {
    mETextCode.push_back(std::string("::") + (i < 10 ? "0" : "") + std::to_string(i));
  }
}

void ELabel::OnCloned(const engine::CloneMap& map) {
  mLabel = map.Remap(mLabel);
  mSprite = map.Remap(mSprite);
  placed_.clear();  // the copy's pieces are plain children of the copy
}

// The four sets pair a string of characters with a list of widths by position. Characters of
// several bytes, and single ones in none of the sets, count as the full mFontSize_w.
int ELabel::CharWidth(std::string_view character) const {
  if (character.size() == 1) {
    const char c = character[0];
    const std::pair<const std::string*, const std::vector<int>*> sets[] = {
        {&muppercase, &muppersize}, {&mlowcase, &mlowsize}, {&mnumber, &mnumbersize},
        {&mspeicalstr, &mspecialsize}};
    for (const auto& [chars, widths] : sets) {
      const size_t at = chars->find(c);
      if (at != std::string::npos) return ListAt(*widths, static_cast<std::ptrdiff_t>(at), mFontSize_w);
    }
  }
  return mFontSize_w;
}

std::string ELabel::StripLabelCodes(std::string text) {
  for (;;) {
    const size_t at = text.find('[');
    if (at == std::string::npos) return text;
    if (text.compare(at, 3, "[u]") == 0) {
      text.erase(at, 3);
    } else if (text.compare(at, 4, "[/u]") == 0) {
      text.erase(at, 4);
    } else if (at + 8 <= text.size() && text[at + 7] == ']' &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                           text.begin() + static_cast<std::ptrdiff_t>(at) + 7, IsHex)) {
      text.erase(at, 8);
    } else {
      // Stops at the first bracket that opens no known code; searching on from the start would
      // find the same one forever. Codes behind it stay in the text.
      return text;
    }
  }
}

int ELabel::MeasureWidth(const std::string& piece) const {
  int width = 0;
  const std::string plain = StripLabelCodes(piece);
  for (std::string_view c : Characters(plain)) width += CharWidth(c);
  return width;
}

engine::Color ELabel::QualityColor(int quality) {
  switch (quality) {
    case 0: return {0.21176471f, 0.2627451f, 0.3137255f, 1};
    case 1: return {0.023529412f, 0.78039217f, 0, 1};
    case 2: return {0.35686275f, 0.6509804f, 0.98039216f, 1};
    case 3: return {0.827451f, 0.41568628f, 1, 1};
    case 4: return {1, 0, 0, 1};
    case 5: return {0.9882353f, 0.8235294f, 0.13333334f, 1};
    default: return {1, 1, 1, 1};
  }
}

bool ELabel::IsCode(std::string_view four) const {
  return std::find(mETextCode.begin(), mETextCode.end(), four) != mETextCode.end();
}

void ELabel::ClearPlaced() {
  for (auto& piece : placed_) {
    // A piece that was destroyed elsewhere reads as null here and is skipped.
    if (engine::GameObject* go = piece.Get()) engine::Destroy(go);
  }
  placed_.clear();
  // Takes back the sideways move of the last layout; otherwise each new text would push the label
  // further along.
  if (shifted_ != 0) {
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->LocalPosition();
    p.x -= shifted_;
    t->SetLocalPosition(p);
    shifted_ = 0;
  }
}

void ELabel::estring(std::string text) {
  // Line breaks in the text are dropped: lines come from the wrap width alone.
  text = Erase(Erase(std::move(text), '\n'), '\r');
  ClearPlaced();
  mOffset = 0;
  mOffsetx = 0;
  mOffsety = 0;
  mNeedNewLine = false;
  mStrList.clear();
  // The equipment name becomes the first piece wherever it stood, so "Got Sword" with the name
  // "Sword" is laid out as "Sword", then "Got ". Only its first occurrence is taken out.
  if (mIsEquipment && !mEquipmentStr.empty()) {
    const size_t at = text.find(mEquipmentStr);
    if (at != std::string::npos) {
      mStrList.push_back(mEquipmentStr);
      text.erase(at, mEquipmentStr.size());
    }
  }
  Cut(std::move(text));
  for (const std::string& piece : mStrList) {
    if (IsCode(piece)) {
      PlaceSprite(piece);
    } else {
      PlaceWord(piece);
    }
  }
  // A text of one's own that stayed on one line is moved to end at the right edge: with mNextline
  // 300 and 120 used, it shifts by 180. After a wrap there is no shift.
  if (!mNeedNewLine && mIsme) {
    shifted_ = static_cast<float>(mNextline - mOffsetx);
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->LocalPosition();
    p.x += shifted_;
    t->SetLocalPosition(p);
  }
}

void ELabel::Cut(std::string text) {
  while (!text.empty()) {
    const size_t at = text.find(mSpecialStr.empty() ? std::string("::") : mSpecialStr);
    std::vector<std::string_view> tail;
    if (at != std::string::npos) tail = Characters(std::string_view(text).substr(at));
    // With no marker, or fewer than four characters from it on, the text is measured as plain
    // words. What did not fit comes back for the next round, and an empty result ends the loop.
    if (at == std::string::npos || tail.size() < 4) {
      text = MeasurePiece(text, "");
      continue;
    }
    size_t fourBytes = 0;
    // Four characters can be more than four bytes, so their sizes are added up before the text is
    // split.
    for (size_t i = 0; i < 4; ++i) fourBytes += tail[i].size();
    std::string before = text.substr(0, at);
    std::string four = text.substr(at, fourBytes);
    std::string after = text.substr(at + fourBytes);
    if (!before.empty()) {
      std::string left = MeasurePiece(before, four + after);
      // When all of `before` was used, exactly four + after comes back. Anything longer holds a
      // remainder of `before`, which must go through the loop first to keep the order.
      if (left.size() != four.size() + after.size()) {  // cut at the wrap: go again from there
        text = std::move(left);
        continue;
      }
    }
    if (IsCode(four)) {
      mOffset += mSpriteSize;
      mStrList.push_back(four);
      text = std::move(after);
    } else {
      // Four characters that are no known code, such as "::99", are kept as ordinary text.
      text = MeasurePiece(four, std::move(after));
    }
  }
}

// Adds the piece to the current line, or cuts it at the line's end and returns the remainder in
// front of `after`. With mNextline 100, mOffset 70 and characters 20 wide, "abc" reaches 90, then
// 110: "ab" is stored, "c" is returned and mOffset is 0 again. The character that reaches the
// limit stays on the line, so each cut uses up at least one and Cut comes to an end.
std::string ELabel::MeasurePiece(const std::string& piece, std::string after) {
  const int width = MeasureWidth(piece);
  // Strictly less: a piece that fills the line exactly takes the path below, which starts a new
  // line, matching the >= in Advance.
  if (mOffset + width < mNextline) {
    mOffset += width;
    mStrList.push_back(piece);
    return after;
  }
  int sum = mOffset;
  size_t cut = piece.size();
  size_t at = 0;
  for (std::string_view c : Characters(piece)) {
    sum += CharWidth(c);
    at += c.size();
    if (sum >= mNextline) {
      cut = at;
      break;
    }
  }
  mStrList.push_back(piece.substr(0, cut));
  mOffset = 0;
  return piece.substr(cut) + after;
}

// Moves the placing position on by one piece and, at the line's end, back to x 0 and down by
// mPadding. mNeedNewLine then stays set for the rest of the text, which tells estring not to shift
// it.
void ELabel::Advance(int width) {
  mOffsetx += width;
  if (mOffsetx >= mNextline) {
    mNeedNewLine = true;
    mOffsetx = 0;
    mOffsety -= mPadding;
  }
}

void ELabel::PlaceSprite(const std::string& code) {
  engine::GameObject* original = mSprite.Get();
  // Without a template nothing is placed and the position does not advance, so no gap is left.
  if (original == nullptr) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(*original, GetTransform());
  if (copy == nullptr) return;
  placed_.push_back(copy);
  if (auto* sprite = copy->GetComponent<engine::ui::Sprite>()) {
    sprite->pivot = engine::ui::Pivot::Left;
    sprite->width = mSpriteSize;
    sprite->height = mSpriteSize;
    // The sprite is named by the digits alone: "::07" shows the sprite "07".
    sprite->spriteName = code.substr(2);
    copy->GetTransform()->SetLocalPosition({static_cast<float>(mOffsetx), static_cast<float>(mOffsety), 0});
    copy->GetTransform()->SetLocalScale(engine::Vector3::One());
    copy->SetName("sprite");
    copy->SetActive(true);
  }
  Advance(mSpriteSize);
}

void ELabel::PlaceWord(const std::string& piece) {
  engine::GameObject* original = mLabel.Get();
  if (original == nullptr) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(*original, GetTransform());
  if (copy == nullptr) return;
  placed_.push_back(copy);
  if (auto* label = copy->GetComponent<engine::ui::Label>()) {
    const std::string plain = StripLabelCodes(piece);
    // The box allows the full width for each visible character, 3 characters at 24 giving 72,
    // while Advance below moves on by the measured widths, which may be smaller.
    label->width = mFontSize_w * static_cast<int>(Characters(plain).size());
    label->height = mFontSize_h;
    label->pivot = engine::ui::Pivot::Left;
    // Only a piece equal to the whole name is underlined and coloured by quality.
    if (mIsEquipment && !mEquipmentStr.empty() && piece == mEquipmentStr) {
      label->SetText("[u]" + piece + "[/u]");
      label->color = QualityColor(mEquipmentQuality);
    } else {
      label->SetText(piece);
    }
    copy->GetTransform()->SetLocalPosition({static_cast<float>(mOffsetx), static_cast<float>(mOffsety), 0});
    copy->GetTransform()->SetLocalScale(engine::Vector3::One());
    copy->SetName("word");
    copy->SetActive(true);
  }
  Advance(MeasureWidth(piece));
}
