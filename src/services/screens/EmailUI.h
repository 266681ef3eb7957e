#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "sdk/MailTransport.h"
#include "ui/UIScreen.h"

class Timer;

// The feedback screen (EUILogicType 28), from the settings screen's mail button: the player's
// subject and text go as a mail to the game's feedback mailbox (FeedbackMail). The send runs off
// the main thread; its result comes back on it. A failed send hands a prepared "mailto:" link to
// the system's link opener instead and keeps the screen open.
class EmailUI : public UIScreen<EmailUI, EUILogicType::EmailUI> {
 public:
  // Widget paths below the screen root.
  static constexpr std::string_view kCloseButton = "B/info/Sprite2/Button";
  static constexpr std::string_view kSendButton = "info/Sprite1/Button";
  static constexpr std::string_view kSubjectInput = "info/zhuti/Input";
  static constexpr std::string_view kTextInput = "info/neirong/Input";
  static constexpr std::array kWidgets = {kCloseButton, kSendButton, kSubjectInput, kTextInput};

  void Awake(UIBehaviourBase* ui) override;
  // The send button: refuses an empty subject or text with a red toast; otherwise sends. A press
  // while a send is under way does nothing.
  void SendEmail(engine::GameObject* button);
  // The link fallback: "mailto:" with the subject and text read again from the inputs.
  void SendEmailUrl();
  // The same with the subject and text of a send, kept with it: the screen may be closed by the
  // time a send fails.
  void SendEmailUrl(const std::string& subject, const std::string& text);
  bool Sending() const { return sending_; }

 private:
  std::string InputText(std::string_view path) const;
  void OnSent(const sdk::MailResult& result, const std::string& subject, const std::string& text);
  void OnSentToast(Timer* timer);

  bool sending_ = false;
};
