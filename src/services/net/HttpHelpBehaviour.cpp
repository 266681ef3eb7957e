/*
 * Runs each request as a coroutine that starts it on pump_ and sleeps until it is done, while
 * Update drives the pump every frame. The pump exists from Awake to OnDestroy, and a coroutine
 * needs it to start its request. A POST only logs its error; a GET hands its text or error to a
 * callback.
 */
#include "services/net/HttpHelpBehaviour.h"

#include "core/AppMainComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Ref<HttpHelpBehaviour> HttpHelpBehaviour::instance_;

HttpHelpBehaviour* HttpHelpBehaviour::GetInstance() { return AppMainComponent(instance_, "HttpHelpBehaviour"); }

void HttpHelpBehaviour::Awake() {
  instance_ = this;
  pump_ = std::make_unique<WebRequestPump>();
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void HttpHelpBehaviour::OnDestroy() { pump_.reset(); }

void HttpHelpBehaviour::Update() {
  if (pump_) pump_->Pump();
}

void HttpHelpBehaviour::SendPostMsg(const std::string& _url, const std::string& _key, const std::string& _msg) {
  StartCoroutine(SendPost(_url, _key, _msg));
}

void HttpHelpBehaviour::HttpRequest(const std::string& url, StringGetBack backAction, StringGetBack errorback) {
  StartCoroutine(StartHttpRequest(url, std::move(backAction), std::move(errorback)));
}

// The strings are taken by value because the coroutine runs on after SendPostMsg has returned and
// its references may be gone.
engine::Coroutine HttpHelpBehaviour::SendPost(std::string url, std::string key, std::string msg) {
  auto form = std::make_shared<WebForm>();
  form->AddField("key", key);
  form->AddField("msg", msg);
  std::shared_ptr<WebRequest> request = pump_->Start(url, form);
  WebRequest* watched = request.get();  // the routine's frame keeps it alive while it waits
  co_await engine::WaitUntil([watched] { return watched->isDone(); });
  if (!request->error().empty()) engine::Log::Error(request->error());
}

engine::Coroutine HttpHelpBehaviour::StartHttpRequest(std::string url, StringGetBack backAction,
                                                      StringGetBack errorback) {
  // An empty URL ends the routine without a call to either callback.
  if (url.empty()) co_return;
  std::shared_ptr<WebRequest> request = pump_->Start(url);
  WebRequest* watched = request.get();  // the routine's frame keeps it alive while it waits
  co_await engine::WaitUntil([watched] { return watched->isDone(); });
  // Exactly one side runs: an error goes to errorback and the log, and backAction sees only a
  // request without one.
  if (!request->error().empty()) {
    if (errorback) errorback(request->error());
    engine::Log::Error("error is :" + request->error() + " url==" + url);
  } else if (backAction) {
    backAction(request->text());
  }
}
