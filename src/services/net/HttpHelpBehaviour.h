#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/net/WebRequest.h"

// A small HTTP helper component: a text GET and a two-field form POST, each run as a routine
// over frames. Lives on "AppMain", which it keeps across scene loads. Main thread only. Nothing in
// the game uses it.
class HttpHelpBehaviour : public engine::Behaviour {
 public:
  using StringGetBack = std::function<void(const std::string& text)>;

  // The known instance; else the component on "AppMain"; else a new one added there (none when
  // there is no "AppMain").
  static HttpHelpBehaviour* GetInstance();

  // Posts the form key=_key, msg=_msg; an error is logged, nothing else is reported.
  void SendPostMsg(const std::string& _url, const std::string& _key, const std::string& _msg);
  // GETs url; backAction gets the response text, errorback the error text.
  void HttpRequest(const std::string& url, StringGetBack backAction, StringGetBack errorback);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Coroutine SendPost(std::string url, std::string key, std::string msg);
  engine::Coroutine StartHttpRequest(std::string url, StringGetBack backAction, StringGetBack errorback);

  static engine::Ref<HttpHelpBehaviour> instance_;
  std::unique_ptr<WebRequestPump> pump_;
};
