#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Lays a text with inline emoticons ("::01" to "::21") out as word labels and emoticon sprites,
// wrapping at `mNextline` units. Widths come from per-character tables; a text that fits on one
// line is right-aligned at the wrap width when `mIsme` is set. A new text replaces the pieces of
// the one before (they are destroyed and the layout starts again at the top). Main thread only.
class ELabel : public engine::Behaviour {
 public:
  std::string muppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string mlowcase = "abcdefghijklmnopqrstuvwxyz";
  std::string mnumber = "0123456789";
  std::string mspeicalstr = " ,./?:@+-*&][";
  std::vector<int> muppersize = {22, 19, 20, 20, 19, 17, 22, 20, 8,  22, 19, 16, 24,
                                 20, 22, 19, 22, 20, 19, 17, 20, 20, 27, 20, 20, 18};
  std::vector<int> mlowsize = {18, 18, 16, 18, 16, 18, 18, 18, 7,  7,  18, 7,  25,
                               18, 18, 18, 18, 17, 17, 15, 18, 17, 21, 17, 19, 16};
  std::vector<int> mnumbersize = {20, 10, 20, 20, 20, 20, 20, 20, 20, 20};
  std::vector<int> mspecialsize = {7, 8, 9, 8, 15, 8, 27, 16, 12, 8, 20, 8, 8};
  std::vector<std::string> mETextCode;  // "::01" to "::21"
  std::string mSpecialStr = "::";
  int mFontSize_w = 24;
  int mFontSize_h = 24;
  int mSpriteSize = 36;
  int mPadding = 36;
  int mNextline = 550;
  int mOffset = 0;
  int mOffsetx = 0;
  int mOffsety = 0;
  bool mNeedNewLine = false;
  bool mIsme = true;
  bool mIsEquipment = false;
  std::string mEquipmentStr;
  int mEquipmentQuality = 0;
  std::vector<std::string> mStrList;
  engine::Ref<engine::GameObject> mLabel;   // template of a word label
  engine::Ref<engine::GameObject> mSprite;  // template of an emoticon sprite

  ELabel();

  // Lays the text out.
  void estring(std::string text);
  int offsetX() const { return mOffsetx; }
  int offsety() const { return mOffsety; }
  // The wrap width once a wrap happened, else the width of the line.
  int wight() const { return mNeedNewLine ? mNextline : mOffsetx; }
  void wight(int value) { mNextline = value; }
  int padding() const { return mPadding; }
  void isme(bool value) { mIsme = value; }
  void isEquipment(bool value) { mIsEquipment = value; }
  void equipmentStr(std::string value) { mEquipmentStr = std::move(value); }
  void equipmentQuality(int value) { mEquipmentQuality = value; }

  // Width of a text piece: label codes taken out, characters summed by the tables.
  int MeasureWidth(const std::string& piece) const;
  // Width of one character (a UTF-8 sequence).
  int CharWidth(std::string_view character) const;
  // The text with the leading label codes taken out ("[u]", "[/u]", "[RRGGBB]"), as far as they
  // follow each other at the first "[".
  static std::string StripLabelCodes(std::string text);
  // Colour of a highlighted item name by quality.
  static engine::Color QualityColor(int quality);
  // The pieces this label placed for its current text.
  const std::vector<engine::Ref<engine::GameObject>>& Placed() const { return placed_; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool IsCode(std::string_view four) const;
  void Cut(std::string text);
  // Measures a piece; appends it, or its head up to the wrap. Returns what is left to cut.
  std::string MeasurePiece(const std::string& piece, std::string after);
  void PlaceSprite(const std::string& code);
  void PlaceWord(const std::string& piece);
  void Advance(int width);
  void ClearPlaced();

  std::vector<engine::Ref<engine::GameObject>> placed_;
  float shifted_ = 0;  // the right-alignment move applied for the current text
};
