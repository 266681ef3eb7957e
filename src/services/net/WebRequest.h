#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A form for a POST: fields sent as application/x-www-form-urlencoded.
class WebForm {
 public:
  void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
  // "a=1&b=x%20y"
  std::string Encoded() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

class WebRequestPump;

// One HTTP request in the style of a frame-driven engine: started by a pump, advanced by the
// pump once per frame, read on the main thread. Main thread only.
class WebRequest {
 public:
  static constexpr size_t kMaxBody = 16u << 20;  // a larger response ends with an error

  WebRequest(std::string url, std::shared_ptr<const WebForm> form);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  // Empty on success. An HTTP status of 400 or more is an error too ("404 Not Found" style).
  const std::string& error() const { return error_; }
  long responseCode() const { return responseCode_; }
  const std::vector<uint8_t>& bytes() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  // 0 to 1 as far as the response's length is known.
  float progress() const;
  bool isPost() const { return form_ != nullptr; }

 private:
  friend class WebRequestPump;
  static size_t OnWrite(char* data, size_t size, size_t count, void* self);
  void Finish(int curlCode);

  std::string url_;
  std::shared_ptr<const WebForm> form_;
  std::string postBody_;
  void* easy_ = nullptr;
  void* headers_ = nullptr;
  bool done_ = false;
  bool tooLarge_ = false;
  std::string error_;
  long responseCode_ = 0;
  std::vector<uint8_t> body_;
};

// A curl multi handle that runs WebRequests without blocking: Start adds one, Pump advances all
// and finishes those that ended. The owning component calls Pump once per frame.
class WebRequestPump {
 public:
  WebRequestPump();
  ~WebRequestPump();
  WebRequestPump(const WebRequestPump&) = delete;
  WebRequestPump& operator=(const WebRequestPump&) = delete;

  // A GET, or a POST of the form when one is given. A request that cannot start is done at once
  // with its error.
  std::shared_ptr<WebRequest> Start(const std::string& url, std::shared_ptr<const WebForm> form = nullptr);
  void Pump();
  // Stops a request and leaves it unfinished.
  void Cancel(const std::shared_ptr<WebRequest>& request);
  size_t Running() const { return running_.size(); }

 private:
  void* multi_ = nullptr;
  std::vector<std::shared_ptr<WebRequest>> running_;
};
