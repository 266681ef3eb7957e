#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/MailTransport.h"

// The feedback mail's rules, free of widgets: the checks of the two fields, the message, the
// account from the settings "mail.*", the send off the main thread and the "mailto:" link that
// stands in when the send fails. The account's authorisation code never reaches a log or a link.
namespace FeedbackMail {

// The language text id of the toast that refuses the fields, or 0 when both are filled (a
// subject of blanks counts as filled): 2020 no subject, 2021 no text.
int RefusalText(const std::string& subject, const std::string& text);
// The subject line: the player's subject, " Vantrel 安卓" and the application's version.
std::string SubjectLine(const std::string& subject, const std::string& version);
// `text` as a URL query component: every byte but the unreserved ones (letters, digits, "-", "_",
// ".", "~") as %XX, so a space is "%20", never "+".
std::string MyEscapeURL(std::string_view text);
// "mailto:<mailbox>?subject=<escaped subject + " Orlimb">&body=<escaped text>".
std::string MailtoLink(const std::string& mailbox, const std::string& subject, const std::string& text);

// The settings: "mail.mailbox" (sender, recipient and link target), "mail.account",
// "mail.authCode", "mail.server", optional "mail.port", "mail.security" ("starttls", the
// default, or "implicit"), "mail.caFile", "mail.connectTimeout" and "mail.totalTimeout" (seconds).
std::string Mailbox();
// False (logged once, naming the keys) when the account is not set up.
bool Account(sdk::SmtpAccount& account);

// Sends the player's mail in the background; `done` runs on the main thread with the result.
// Without an account `done` gets a failure at the next frame.
void Send(const std::string& subject, const std::string& text, const std::string& version,
          std::function<void(const sdk::MailResult&)> done);

}  // namespace FeedbackMail
