#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "services/net/WebRequest.h"

// A component that loads URLs: requests for the same URL made in the same frame share one
// transfer, progress is reported each frame, and a request with progress callbacks gives up after
// its time-out. Lives on "AppMain"; see Singleton. Main thread only. Nothing in the game uses it.
class HttpService : public engine::Behaviour {
 public:
  // (the finished request, or none after a time-out; the load's parameter, or the URL after a
  // time-out)
  using LoadCallback = std::function<void(WebRequest* request, const std::any& param)>;
  using ProgressCallback = std::function<void(WebRequest* request)>;

  static constexpr int DEFAULT_TIMEOUT = 30;  // seconds

  struct URLRequest {
    std::string Url;
    std::vector<LoadCallback> callbacks;
    std::vector<ProgressCallback> progressCallbacks;
    std::shared_ptr<WebRequest> wwwObject;
    std::shared_ptr<const WebForm> form;  // none: GET
    std::vector<std::any> callbackParmas;
    double startTime = 0;                 // real seconds
    int Timeout = DEFAULT_TIMEOUT;
  };

  // The component on "AppMain", added there when missing; none when there is no "AppMain".
  static HttpService* Singleton();

  void Load(const std::string& url, LoadCallback callback, std::any param, int timeout);
  void Load(const std::string& url, LoadCallback callback, int timeout);
  void Load(const std::string& url, LoadCallback callback, std::shared_ptr<const WebForm> form, std::any param,
            int timeout);
  void Load(const std::string& url, LoadCallback callback, ProgressCallback progressCallback, std::any param,
            int timeout);
  void Load(const std::string& url, LoadCallback callback, ProgressCallback progressCallback, std::any param,
            std::shared_ptr<const WebForm> form, int timeout);

  const std::map<std::string, URLRequest>& Requests() const { return DownloadList; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Waits one frame, then joins the request for the same URL or starts one.
  engine::Coroutine loadFromRemote(std::string url, LoadCallback callback, ProgressCallback progressCallback,
                                   std::any param, std::shared_ptr<const WebForm> form, int timeout);
  void FinishRequest(URLRequest& request);
  void TimeOutRequest(URLRequest& request);

  static engine::Ref<HttpService> sInstance;
  std::map<std::string, URLRequest> DownloadList;
  std::unique_ptr<WebRequestPump> pump_;
};
