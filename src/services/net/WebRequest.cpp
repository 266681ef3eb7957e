/*
 * Runs HTTP transfers on one curl multi handle. Start sets up an easy handle and adds it, Pump
 * moves the transfers on, OnWrite collects the response and Finish turns the outcome into the
 * request's error. curl holds raw pointers into the WebRequest, so running_ keeps a shared
 * reference until the handle has been removed from the multi handle. The easy handle itself is
 * freed by the request's destructor.
 */
#include "services/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

#include "services/net/CurlGlobal.h"

namespace {

std::string Escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so bytes above 0x7F give valid table indices. A space, 0x20, splits into 2 and 0 and
  // becomes %20; UTF-8 text is escaped byte by byte.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0x0F]);
    }
  }
  return out;
}

std::string StatusText(long code) {
  switch (code) {
    case 400: return "400 Bad Request";
    case 401: return "401 Unauthorized";
    case 403: return "403 Forbidden";
    case 404: return "404 Not Found";
    case 500: return "500 Internal Server Error";
    case 502: return "502 Bad Gateway";
    case 503: return "503 Service Unavailable";
    default: return std::to_string(code);
  }
}

}  // namespace

std::string WebForm::Encoded() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    // A field adds at least its equals sign, so out is non-empty after the first one even if its
    // name and value are empty.
    if (!out.empty()) out.push_back('&');
    out += Escape(name) + "=" + Escape(value);
  }
  return out;
}

WebRequest::WebRequest(std::string url, std::shared_ptr<const WebForm> form)
    : url_(std::move(url)), form_(std::move(form)) {}

WebRequest::~WebRequest() {
  if (easy_ != nullptr) curl_easy_cleanup(static_cast<CURL*>(easy_));
  // Freed after the easy handle, which refers to this list without copying it.
  if (headers_ != nullptr) curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

float WebRequest::progress() const {
  if (done_) return 1.0f;
  if (easy_ == nullptr) return 0.0f;
  curl_off_t total = -1;
  curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // curl reports -1 while the length is unknown, so progress stays 0 until done. With 512 of 2048
  // bytes it is 0.25.
  if (total <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(body_.size()) / static_cast<double>(total)));
}

size_t WebRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
  auto* request = static_cast<WebRequest*>(self);
  const size_t bytes = size * count;
  if (request->body_.size() + bytes > kMaxBody) {
    request->tooLarge_ = true;
    // Returning fewer bytes than offered makes curl abort with a write error. A body of exactly
    // 16777216 bytes still passes.
    return 0;  // ends the transfer
  }
  request->body_.insert(request->body_.end(), data, data + bytes);
  return bytes;
}

void WebRequest::Finish(int curlCode) {
  done_ = true;
  if (easy_ != nullptr) curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
  // Tested first, because the abort also sets a curl error whose text would hide the real cause.
  // On an HTTP error status the body stays readable.
  if (tooLarge_) {
    error_ = "response larger than " + std::to_string(kMaxBody) + " bytes";
  } else if (curlCode != CURLE_OK) {
    error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (responseCode_ >= 400) {
    error_ = StatusText(responseCode_);
  }
}

WebRequestPump::WebRequestPump() {
  EnsureCurlGlobal();
  multi_ = curl_multi_init();
}

WebRequestPump::~WebRequestPump() {
  // Handles leave the multi handle before clear() can destroy their requests, and the multi handle
  // goes last. Requests the caller still holds stay unfinished.
  for (auto& request : running_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
  }
  running_.clear();
  if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<WebRequest> WebRequestPump::Start(const std::string& url, std::shared_ptr<const WebForm> form) {
  auto request = std::make_shared<WebRequest>(url, std::move(form));
  CURL* easy = curl_easy_init();
  if (easy == nullptr || multi_ == nullptr) {
    request->done_ = true;
    request->error_ = "could not start the request";
    // Freed here because easy_ is not set yet, so the request's destructor would not do it.
    if (easy != nullptr) curl_easy_cleanup(easy);
    return request;
  }
  request->easy_ = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
  if (request->form_ != nullptr) {
    // Stored in the request because curl does not copy POSTFIELDS; the text must live as long as
    // the transfer.
    request->postBody_ = request->form_->Encoded();
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->postBody_.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->postBody_.size()));
    request->headers_ = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(request->headers_));
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    request->done_ = true;
    request->error_ = "could not start the request";
    return request;
  }
  running_.push_back(request);
  return request;
}

void WebRequestPump::Pump() {
  if (multi_ == nullptr || running_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int still = 0;
  curl_multi_perform(multi, &still);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Both values are copied out first: the message is no longer valid once its handle is removed.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    auto found = std::find_if(running_.begin(), running_.end(),
                              [easy](const auto& request) { return request->easy_ == easy; });
    curl_multi_remove_handle(multi, easy);
    if (found == running_.end()) continue;
    // Keeps the request alive through Finish when running_ held the last reference.
    std::shared_ptr<WebRequest> request = *found;
    running_.erase(found);
    request->Finish(code);
  }
}

void WebRequestPump::Cancel(const std::shared_ptr<WebRequest>& request) {
  auto found = std::find(running_.begin(), running_.end(), request);
  // A request that has finished or was already cancelled is not in the list, so cancelling it does
  // nothing.
  if (found == running_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
  running_.erase(found);
}
