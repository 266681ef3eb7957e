/*
 * Takes the player's subject and text from the inputs to FeedbackMail and handles the answer.
 * SendEmail checks and sends, OnSent receives the result, and then either a delayed toast thanks
 * the player or SendEmailUrl opens a mail link. sending_ spans the time from the send to its
 * result and blocks a second press.
 */
#include "services/screens/EmailUI.h"

#include "core/Timer.h"
#include "core/TimerManager.h"
#include "data/text/Language.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "services/FeedbackMail.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"

QUESSEL_SCREEN(EmailUI);

void EmailUI::Awake(UIBehaviourBase* ui) {
  UILogicBase::Awake(ui);
  ui->AddClick(FindChild(kCloseButton), [this](engine::GameObject*) { CloseUI(); });
  ui->AddClick(FindChild(kSendButton), [this](engine::GameObject* go) { SendEmail(go); });
}

// A screen that is not built, a missing widget and a widget without an InputField all read as
// empty text.
std::string EmailUI::InputText(std::string_view path) const {
  engine::GameObject* go = IsBuilt() ? FindChild(path) : nullptr;
  auto* input = go != nullptr ? go->GetComponent<engine::ui::InputField>() : nullptr;
  return input != nullptr ? input->Value() : std::string();
}

void EmailUI::SendEmail(engine::GameObject*) {
  if (sending_) return;
  const std::string subject = InputText(kSubjectInput);
  const std::string text = InputText(kTextInput);
  // A refusal is the number of the language text to show; 0 lets the mail go out.
  if (const int refusal = FeedbackMail::RefusalText(subject, text); refusal != 0) {
    PopWordUI::Instance().Pop(Language::GetLanguage(refusal), 1, 0, 0, 1);
    return;
  }
  // Set before the call, so that OnSent has the last word on the flag whenever the result arrives.
  sending_ = true;
  // The callback holds its own copies of both texts, so the link fallback doesn't depend on inputs
  // that may be gone by then.
  FeedbackMail::Send(subject, text, engine::Application::Version(), [subject, text](const sdk::MailResult& result) {
    EmailUI::Instance().OnSent(result, subject, text);
  });
}

void EmailUI::OnSent(const sdk::MailResult& result, const std::string& subject, const std::string& text) {
  sending_ = false;
  if (result.ok) {
    // The player may have closed the screen during the send; the toast is scheduled either way.
    if (IsBuilt()) CloseUI();
    // The thanks come after the screen is gone: this delay outlives it.
    TimerManager::Instance().Schedule(1.0f, TimerTickCallback(this, &EmailUI::OnSentToast).Unbound(), true);
    return;
  }
  SendEmailUrl(subject, text);
  // The error text never holds the account's code.
  engine::Log::Error("EmailUI: the mail was not sent: " + result.error);
}

void EmailUI::OnSentToast(Timer* timer) {
  TimerManager::Instance().Dispose(timer->onTimerTick);
  PopWordUI::Instance().Pop(Language::GetLanguage(Language::fasongchenggong), 0, 1, 0, 1);
}

void EmailUI::SendEmailUrl() { SendEmailUrl(InputText(kSubjectInput), InputText(kTextInput)); }

void EmailUI::SendEmailUrl(const std::string& subject, const std::string& text) {
  engine::Application::OpenURL(FeedbackMail::MailtoLink(FeedbackMail::Mailbox(), subject, text));
  engine::Log::Info("SendEmailUrl");
}
