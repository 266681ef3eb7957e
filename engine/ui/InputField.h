#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// A text the player types, shown on a label (the default text while empty). A tap selects it;
// typed text arrives through Insert. Control characters other than line feeds (multi-line only)
// and tabs are dropped; characterLimit counts characters, not bytes.
class InputField : public Behaviour, public PointerHandler {
 public:
  InputField() = default;
  InputField(const InputField& other);  // not the callbacks

  Ref<Label> label;
  std::string defaultText;
  int characterLimit = 0;  // 0: none
  bool multiLine = false;
  std::function<void(const std::string&)> onChange;
  std::function<void(const std::string&)> onSubmit;

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  void Insert(std::string_view text);
  void Submit();
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }

  void OnPointerClick() override { selected_ = true; }

 protected:
  void Awake() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Show();
  std::string value_;
  bool selected_ = false;
};

}  // namespace engine::ui
