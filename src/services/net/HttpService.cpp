/*
 * Loads URLs over one pump and lets loads of the same URL share a transfer. Each Load starts a
 * coroutine that, a frame later, joins or creates the URL's entry in DownloadList; Update then
 * pumps the transfers, runs the callbacks of those that finished or ran out of time, and removes
 * their entries. An entry's callbacks, progress callbacks and parameters are parallel lists, one
 * element per load, and must grow and shrink together.
 */
#include "services/net/HttpService.h"

#include <exception>
#include <stdexcept>

#include "core/AppMainComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

engine::Ref<HttpService> HttpService::sInstance;

namespace {

void Nothing(WebRequest*, const std::any&) {}
// Does nothing, yet counts as a progress callback: Update applies the time-out only to entries
// that have one, so loads passing this still time out.
void NoProgress(WebRequest*) {}

}  // namespace

HttpService* HttpService::Singleton() { return AppMainComponent(sInstance, "[Http Service]"); }

void HttpService::Awake() {
  sInstance = this;
  pump_ = std::make_unique<WebRequestPump>();
}

void HttpService::OnDestroy() {
  // Loads still waiting are dropped here without a call to their callbacks.
  DownloadList.clear();
  pump_.reset();
}

void HttpService::Load(const std::string& url, LoadCallback callback, std::any param, int timeout) {
  // Nothing is started for an empty URL, and the callback does not run.
  if (url.empty()) {
    engine::Log::Error("[Http Service] URL is NULL");
    return;
  }
  if (!callback) callback = Nothing;
  StartCoroutine(loadFromRemote(url, std::move(callback), NoProgress, std::move(param), nullptr, timeout));
}

void HttpService::Load(const std::string& url, LoadCallback callback, int timeout) {
  if (url.empty()) {
    engine::Log::Error("[Http Service] URL is NULL");
    return;
  }
  engine::Log::Error("[Http Service] " + url);
  if (!callback) callback = Nothing;
  StartCoroutine(loadFromRemote(url, std::move(callback), NoProgress, std::any(), nullptr, timeout));
}

void HttpService::Load(const std::string& url, LoadCallback callback, std::shared_ptr<const WebForm> form,
                       std::any param, int timeout) {
  if (url.empty()) {
    engine::Log::Error("[Http Service] URL is NULL");
    return;
  }
  if (!callback) callback = Nothing;
  StartCoroutine(loadFromRemote(url, std::move(callback), NoProgress, std::move(param), std::move(form), timeout));
}

void HttpService::Load(const std::string& url, LoadCallback callback, ProgressCallback progressCallback,
                       std::any param, int timeout) {
  if (url.empty()) {
    engine::Log::Error("[Http Service] URL is NULL");
    return;
  }
  if (!callback) callback = Nothing;
  if (!progressCallback) progressCallback = NoProgress;
  if (timeout == 0) timeout = DEFAULT_TIMEOUT;
  StartCoroutine(loadFromRemote(url, std::move(callback), std::move(progressCallback), std::move(param), nullptr,
                                timeout));
}

void HttpService::Load(const std::string& url, LoadCallback callback, ProgressCallback progressCallback,
                       std::any param, std::shared_ptr<const WebForm> form, int timeout) {
  StartCoroutine(loadFromRemote(url, std::move(callback), std::move(progressCallback), std::move(param),
                                std::move(form), timeout));
}

engine::Coroutine HttpService::loadFromRemote(std::string url, LoadCallback callback,
                                              ProgressCallback progressCallback, std::any param,
                                              std::shared_ptr<const WebForm> form, int timeout) {
  // Puts the work off to a later frame. Without the wait, a callback that loads its own URL again
  // could join the very entry that is being finished.
  co_await engine::NextFrame();
  auto found = DownloadList.find(url);
  if (found != DownloadList.end()) {
    // Joins the transfer under way; its form, time-out and start time stay as they are.
    found->second.callbacks.push_back(std::move(callback));
    found->second.progressCallbacks.push_back(std::move(progressCallback));
    found->second.callbackParmas.push_back(std::move(param));
    co_return;
  }
  URLRequest request;
  request.Url = url;
  request.callbacks.push_back(std::move(callback));
  request.progressCallbacks.push_back(std::move(progressCallback));
  request.form = std::move(form);
  request.callbackParmas.push_back(std::move(param));
  request.startTime = engine::Time::RealtimeSinceStartup();
  // Zero and negative values both mean the default, so an entry always has a positive time-out in
  // seconds.
  request.Timeout = timeout <= 0 ? DEFAULT_TIMEOUT : timeout;
  request.wwwObject = pump_->Start(url, request.form);
  DownloadList.emplace(url, std::move(request));
}

// Hands the finished request to each waiting callback in the order the loads joined. Failed
// requests come this way too, so a callback must look at error() itself.
void HttpService::FinishRequest(URLRequest& request) {
  WebRequest* www = request.wwwObject.get();
  const std::string objectName = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
  while (!request.callbacks.empty()) {
    if (!www->error().empty()) {
      engine::Log::Warning(objectName + " : " + www->error() + " , " + request.Url);
    }
    // Taken out of the list before the call, so a callback that throws is not run a second time.
    LoadCallback callback = std::move(request.callbacks.front());
    request.callbacks.erase(request.callbacks.begin());
    if (!request.progressCallbacks.empty()) request.progressCallbacks.erase(request.progressCallbacks.begin());
    try {
      // Caught just below: a missing parameter is logged like a failing callback, and the loop
      // goes on with the next one.
      if (request.callbackParmas.empty()) throw std::runtime_error("no parameter left for the callback");
      std::any param = std::move(request.callbackParmas.front());
      request.callbackParmas.erase(request.callbackParmas.begin());
      if (callback) callback(www, param);
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("[Http Service] callback failed: ") + error.what());
    }
  }
}

// Callbacks get a null request and the URL in place of their own parameter, so they must test the
// request before using either.
void HttpService::TimeOutRequest(URLRequest& request) {
  engine::Log::Warning("[Http Service]" + request.Url + ", TIMEOUT");
  const std::any url = request.Url;
  while (!request.callbacks.empty()) {
    LoadCallback callback = std::move(request.callbacks.front());
    request.callbacks.erase(request.callbacks.begin());
    try {
      if (callback) callback(nullptr, url);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[Http Service] callback failed: ") + error.what());
    }
  }
  // Nobody waits for it any more: stop the transfer rather than let it run on unobserved.
  pump_->Cancel(request.wwwObject);
}

void HttpService::Update() {
  if (!pump_) return;
  pump_->Pump();
  const double now = engine::Time::RealtimeSinceStartup();
  // Erasing an entry inside the loop would invalidate the iterator it stands on, so finished URLs
  // are collected and removed afterwards.
  std::vector<std::string> done;
  for (auto& [url, request] : DownloadList) {
    // Tested before the time-out, so a transfer that completes in the frame its time runs out is
    // still delivered.
    if (request.wwwObject->isDone()) {
      FinishRequest(request);
      done.push_back(url);
    } else if (request.progressCallbacks.empty()) {
      continue;  // no progress callback: no time-out either
    } else if (now - request.startTime > request.Timeout) {
      TimeOutRequest(request);
      done.push_back(url);
    } else if (const ProgressCallback& progress = request.progressCallbacks.front()) {
      progress(request.wwwObject.get());
    }
  }
  for (const std::string& url : done) DownloadList.erase(url);
}
