/*
 * Turns card and perk records into the texts, colours and sprite names that widgets show.
 * CardDescText serves both card description setters: one passes the owned card's level, the other
 * 1. Perk texts take a separate path, which fills placeholders in the record's description.
 * Numbers are written by FloatText and IntText. The only state kept between calls is the set of
 * records already logged as short.
 */
#include "ui/UITools.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "data/config/ConfigList.h"
#include "data/save/CardData.h"
#include "data/text/Language.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#if __has_include("engine/assets/Resources.h")
#include "engine/assets/Resources.h"
#define QUESSEL_UITOOLS_HAS_STORE 1
#endif

namespace {

// One log line per record that lacks values, not one per refresh of the screen showing it.
void LogShortRecord(const char* kind, int id, size_t needed, size_t held) {
  // Kind and id together form the key, so an item and a perk that share an id each get their own
  // line.
  static std::set<std::pair<std::string, int>> logged;
  if (!logged.insert({kind, id}).second) return;
  engine::Log::Error(std::string("UITools ") + kind + " id=" + std::to_string(id) + " holds " +
                     std::to_string(held) + " values, needs " + std::to_string(needed) +
                     "; the missing ones read as 0");
}

// Every occurrence of `from` in `text` replaced by `to`, literally.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` matches at every position, so the loop below would not end.
  if (from.empty()) return text;
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again.
    at += to.size();
  }
  return text;
}

// The entry at `index` of a fixed table, or the element type's empty value past its end.
template <class T, size_t N>
T ArrayAt(const std::array<T, N>& table, int index) {
  return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : T{};
}

// A null result has already been logged under the caller's name, so the setters just return.
engine::ui::Label* LabelOf(engine::GameObject* obj, const char* caller) {
  if (obj == nullptr) {
    engine::Log::Error(std::string("UITools ") + caller + " obj=null");
    return nullptr;
  }
  auto* label = obj->GetComponent<engine::ui::Label>();
  if (label == nullptr) engine::Log::Error(std::string("UITools ") + caller + " no label on " + obj->Name());
  return label;
}

}  // namespace

std::string UITools::FloatText(float value) {
  char buffer[64];
  // Without a precision, to_chars writes the fewest digits that read back as the same float. It
  // adds no terminating zero, so the string ends at result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string UITools::IntText(long long value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void UITools::SetCardBg(engine::GameObject* obj, const ItemConfig* config) {
  if (obj == nullptr || config == nullptr) {
    engine::Log::Error("UITools SetCardBg obj or config=null");
    return;
  }
  auto* sprite = obj->GetComponent<engine::ui::Sprite>();
  if (sprite == nullptr) {
    engine::Log::Error("UITools SetCardBg no sprite on " + obj->Name());
    return;
  }
  switch (config->Type) {
    case 4: sprite->spriteName = "c26"; break;
    case 3: sprite->spriteName = "c27"; break;
    case 5: sprite->spriteName = "c28"; break;
    default: sprite->spriteName = "c277"; break;
  }
}

void UITools::SetCardName(engine::GameObject* obj, const ItemConfig* config) {
  engine::ui::Label* label = LabelOf(obj, "SetCardName");
  if (label == nullptr || config == nullptr) return;
  label->SetText(config->Name);
  switch (config->Type) {
    case 3: label->color = engine::Color{0, 1, 0, 1}; break;
    case 4: label->color = engine::Color{1, 0, 0, 1}; break;
    case 5: label->color = engine::Color{1, 0.92156863f, 0.015686275f, 1}; break;
    default: break;
  }
}

std::string UITools::CardDescText(const ItemConfig& config, int level) {
  if (config.Type != 3) return config.Desc;
  size_t missing = 0;  // shown entries without a value
  // Only ids above 0 without a value count as missing. With types {1, 2, 0, 3} and two values,
  // index 2 is skipped and index 3 counts, so the log says 2 held and 3 needed.
  for (size_t i = config.Att_value.size(); i < config.Att_type.size(); ++i) {
    missing += config.Att_type[i] > 0 ? 1 : 0;
  }
  if (missing > 0) {
    LogShortRecord("ItemConfig", config.Id, config.Att_value.size() + missing, config.Att_value.size());
  }
  std::string line;
  // Set once an entry has been written. Testing the index instead would put a comma in front when
  // the first entries are skipped.
  bool appended = false;
  for (size_t i = 0; i < config.Att_type.size(); ++i) {
    const int id = config.Att_type[i];
    if (id <= 0) continue;
    const long long raw = ListAt(config.Att_value, static_cast<std::ptrdiff_t>(i));
    std::string value;
    std::string suffix;
    if (id == 18 || id == 19) {
      const float v = static_cast<float>(static_cast<long long>(level) * raw);
      // For ids 18 and 19 the value counts hundredths: level 3 with 15 gives 45 and shows 0.45.
      // The small addition keeps a product that lands just under a whole hundredth from being
      // truncated to the one below.
      const float shown = static_cast<float>(std::trunc((v * 0.01f + 0.00001f) * 100.0f)) / 100.0f;
      value = FloatText(shown);
      suffix = ArrayAt(Language::attName3, id);
    } else {
      value = IntText(static_cast<long long>(level) * raw);
      suffix = ArrayAt(Language::attName2, id);
    }
    if (appended) line += ",";
    const int nameId = ArrayAt(Language::attName, id);
    line += Language::GetLanguage(nameId);
    line += ":+";
    line += value;
    line += Language::GetLanguage(suffix);
    appended = true;
  }
  return line;
}

void UITools::SetCardDesc(engine::GameObject* obj, const CardData* card) {
  engine::ui::Label* label = LabelOf(obj, "SetCardDesc");
  if (label == nullptr) return;
  // The label keeps its old text when the record is missing.
  if (card == nullptr || card->Config == nullptr) {
    engine::Log::Error("UITools SetCardDesc card or config=null");
    return;
  }
  label->SetText(CardDescText(*card->Config, card->Level));
}

void UITools::SetCardDesc2(engine::GameObject* obj, const ItemConfig* config) {
  engine::ui::Label* label = LabelOf(obj, "SetCardDesc2");
  if (label == nullptr) return;
  if (config == nullptr) {
    engine::Log::Error("UITools SetCardDesc2 config=null");
    return;
  }
  label->SetText(CardDescText(*config, 1));
}

std::string UITools::GetBattleSkillDesc(const BattleSkillConfig* config, int level) {
  if (config == nullptr) {
    engine::Log::Error("UITools GetBattleSkillDesc config=null");
    return "";
  }
  // Both placeholder spellings share one path from here on; every "%s" stands for the first value.
  std::string text = ReplaceAll(config->Desc, "%s", "{0}");
  const auto& values = config->Att_value;
  const long long first = ListAt(values, 0);
  const long long second = ListAt(values, 1);
  // A text with "{1}" shows both values as whole numbers, whatever the attribute type. At level 2,
  // values 5 and 10 turn "{0}/{1}" into "10/20".
  if (text.find("{1}") != std::string::npos) {
    if (values.size() < 2) LogShortRecord("BattleSkillConfig", config->Id, 2, values.size());
    text = ReplaceAll(std::move(text), "{0}", IntText(level * first));
    return ReplaceAll(std::move(text), "{1}", IntText(level * second));
  }
  // This return comes before the check for values, so a plain description without placeholders is
  // not logged as short.
  if (text.find("{0}") == std::string::npos) return text;
  if (values.empty()) LogShortRecord("BattleSkillConfig", config->Id, 1, 0);
  const int firstType = ListAt(config->Att_type, 0);
  // Only perks of Type 1 whose first attribute is 18 or 19 show hundredths: level 3 with 10 gives
  // 30 and shows 0.3. Other perks show the whole product.
  if (config->Type == 1 && (firstType == 18 || firstType == 19)) {
    // The hundredth of a whole number, to the float nearest it (0.3, not 0.29999998).
    const float shown = static_cast<float>(static_cast<double>(level * first) / 100.0);
    return ReplaceAll(std::move(text), "{0}", FloatText(shown));
  }
  return ReplaceAll(std::move(text), "{0}", IntText(level * first));
}

void UITools::SetItemIcon(int, engine::GameObject*, engine::GameObject*, engine::GameObject*) {}

void UITools::SetButtonEnable(engine::GameObject* obj, bool enable) {
  if (obj == nullptr) return;
  // Unlike the card setters, this one logs nothing when the object or its button is missing.
  if (auto* button = obj->GetComponent<engine::ui::Button>()) button->SetButtonEnabled(enable);
}

std::shared_ptr<engine::TextureAsset> UITools::GetSprite(const std::string& path) {
  if (path.empty()) return nullptr;
#ifdef QUESSEL_UITOOLS_HAS_STORE
  std::shared_ptr<engine::Asset> asset = engine::Resources::Load(path);
  // The suffixed name is tried only after the plain path has loaded nothing.
  if (asset == nullptr) asset = engine::Resources::Load(path + "_[Paint]");
  if (asset == nullptr) {
    engine::Log::Error("not find sprite path=" + path);
    return nullptr;
  }
  // An asset of another type gives null here, without a log line.
  return std::dynamic_pointer_cast<engine::TextureAsset>(asset);
#else
  engine::Log::Error("not find sprite path=" + path);
  return nullptr;
#endif
}

std::string UITools::setNum(float num) {
  // The small addition serves the same end as in CardDescText. For 1.239 the scaled number is
  // about 123.901, which truncates to 123 and shows 1.23.
  return FloatText(static_cast<float>(std::trunc((num + 0.00001f) * 100.0f)) / 100.0f);
}
