// The message session's own HTTP requests: each runs on a worker thread and ends in exactly one
// reply record queued into the session's inbox (see HttpReplyRecord.h), so the session's
// handlers receive it on the main thread like a server message.
#include <curl/curl.h>

#include <chrono>
#include <system_error>

#include "engine/core/Log.h"
#include "services/net/ClientSession.h"
#include "services/net/CurlGlobal.h"
#include "services/net/HttpReplyRecord.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kUserAgent = "ma32";

// The kind of a transport failure, named as the platform's web client names them.
const char* FailureStatus(CURLcode code) {
  // The name only goes into the log line; the reply record carries kHttpError whatever the kind.
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Timeout";
    case CURLE_ABORTED_BY_CALLBACK: return "RequestCanceled";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "NameResolutionFailure";
    case CURLE_COULDNT_CONNECT: return "ConnectFailure";
    case CURLE_SEND_ERROR: return "SendFailure";
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return "ReceiveFailure";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION: return "TrustFailure";
    default: return "UnknownError";
  }
}

std::string ExceptionText(const char* stage, const std::string& message, const std::string& status) {
  return std::string(stage) + " Exception raised! \nMessage:" + message + " \nStatus:" + status + " !";
}

}  // namespace

// One request and the state of its transfer. The caller's thread fills it, then the worker owns it
// alone; libcurl runs the callbacks below inside curl_easy_perform on that same thread, so the
// fields need no lock.
struct ClientSession::HttpJob {
  // The request.
  std::string url;
  uint16_t msgID = 0;
  bool binary = false;
  bool post = false;
  bool hasUserData = false;
  std::vector<uint8_t> userData;
  std::vector<uint8_t> body;
  int timeoutMs = DefaultTimeout;
  size_t maxBody = kHttpMaxBody;
  // Points at the session's own flag, so the session must outlive the worker; ReapWorkers(true)
  // ensures that by joining.
  const std::atomic<bool>* cancel = nullptr;

  // The transfer, on the worker thread.
  CURL* easy = nullptr;
  std::vector<uint8_t> received;
  bool tooLarge = false;
  bool requestSent = false;   // POST: the body went out
  bool headersDone = false;   // a final response's headers arrived
  bool timedOut = false;      // a stage wait ran out (the abort)
  bool stalled = false;       // the body stopped arriving
  bool cancelled = false;
  // Ends the wait for response headers. A POST gets a new one once its body is out.
  SteadyClock::time_point deadline;
  SteadyClock::time_point lastProgress;
  curl_off_t lastBytes = 0;

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* job = static_cast<HttpJob*>(self);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    // A status line opens another response, after a redirect or an interim reply, so the wait for
    // headers applies again. The deadline itself is not renewed here.
    if (line.rfind("HTTP/", 0) == 0) job->headersDone = false;
    if (line == "\r\n" || line == "\n") {
      long code = 0;
      curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &code);
      // A blank line also ends interim replies: with 100 followed by 200, only the second sets
      // headersDone. Clearing received leaves the bytes of the latest response alone.
      if (code >= 200) {
        job->headersDone = true;
        job->received.clear();
        // Starts the stall clock. Left at its default, lastProgress would lie so far back that
        // OnProgress could report a stall before the first body byte.
        job->lastProgress = SteadyClock::now();
      }
    }
    return bytes;
  }

  static size_t OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* job = static_cast<HttpJob*>(self);
    const size_t bytes = size * count;
    // Stays negative when the server declares no length, and then only the running total limits
    // the body. With maxBody 1000, a declared 1500 is refused at the first chunk; undeclared, 900
    // bytes held plus 200 arriving make 1100 and are refused too.
    curl_off_t declared = -1;
    curl_easy_getinfo(job->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    // Neither a declared length nor what arrives is trusted beyond the limit.
    if ((declared > 0 && static_cast<uint64_t>(declared) > job->maxBody) || job->received.size() + bytes > job->maxBody) {
      job->tooLarge = true;
      // Taking fewer bytes than offered makes libcurl end the transfer with a write error;
      // tooLarge lets RunHttp log the real reason.
      return 0;
    }
    job->received.insert(job->received.end(), data, data + bytes);
    return bytes;
  }

  // Enforces cancellation and both waits, as no libcurl time-out is set. libcurl also calls it
  // while the connection is idle. A non-zero return aborts the transfer, and the flag set just
  // before tells RunHttp why.
  static int OnProgress(void* self, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* job = static_cast<HttpJob*>(self);
    if (job->cancel != nullptr && job->cancel->load()) {
      job->cancelled = true;
      return 1;
    }
    const auto now = SteadyClock::now();
    const auto wait = std::chrono::milliseconds(job->timeoutMs);
    if (job->post && !job->requestSent) {
      curl_off_t pretransfer = 0;
      curl_easy_getinfo(job->easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
      // The pretransfer time stays 0 until the connection is ready. Without that test an empty
      // body would count as sent before connecting, since 0 >= 0.
      if (pretransfer > 0 && ulnow >= static_cast<curl_off_t>(job->body.size())) {
        job->requestSent = true;
        // With a wait of 10 s and the body out after 8 s, the headers may arrive until 18 s after
        // the start.
        job->deadline = now + wait;  // the response stage gets its own wait
      }
    }
    if (!job->headersDone) {
      if (now > job->deadline) {
        job->timedOut = true;
        return 1;
      }
      return 0;
    }
    // Once headers are in, only silence ends the transfer: a slow reply may take longer than the
    // wait in total, as long as no single gap exceeds it.
    if (dlnow != job->lastBytes) {
      job->lastBytes = dlnow;
      job->lastProgress = now;
    } else if (now - job->lastProgress > wait) {
      job->stalled = true;
      return 1;
    }
    return 0;
  }
};

bool ClientSession::HttpGet(const std::string& url, uint16_t msgID, bool binary,
                            const std::vector<uint8_t>* customData) {
  auto job = std::make_unique<HttpJob>();
  job->url = FinalUrl(url);
  job->msgID = msgID;
  job->binary = binary;
  // Copied, so the caller's vector may go once this returns. An empty vector still counts as user
  // data and puts a length of 0 in front of the reply.
  if (customData != nullptr) {
    job->hasUserData = true;
    job->userData = *customData;
  }
  return StartHttp(std::move(job));
}

bool ClientSession::HttpPost(const std::string& url, const uint8_t* buffer, uint32_t size, uint16_t msgID,
                             bool binary) {
  auto job = std::make_unique<HttpJob>();
  job->url = FinalUrl(url);
  job->msgID = msgID;
  job->binary = binary;
  job->post = true;
  // Copied for the worker. No user data is set for a POST, so its reply record begins with the
  // status or a failure code.
  if (buffer != nullptr && size > 0) job->body.assign(buffer, buffer + size);
  return StartHttp(std::move(job));
}

bool ClientSession::UploadVoice(const std::string& url, std::span<const uint8_t> voice, uint16_t msgID) {
  const std::vector<uint8_t> body = HttpMultipart::VoiceBody(voice);
  // HttpPost takes a 32-bit size; a larger body would be cut short by the cast below.
  if (body.size() > UINT32_MAX) return false;
  return HttpPost(url, body.data(), static_cast<uint32_t>(body.size()), msgID, false);
}

// True means a worker has started; after false no reply record follows, so the caller must deal
// with the failure itself.
bool ClientSession::StartHttp(std::unique_ptr<HttpJob> job) {
  const char* starter = job->post ? "HttpPost" : "HttpGet";
  EnsureCurlGlobal();
  // The URL must parse as http or https before anything starts.
  CURLU* parsed = curl_url();
  // A failed allocation becomes an error code and takes the same exit as a bad URL. With no flags
  // set, libcurl refuses a URL that lacks a scheme.
  CURLUcode parseCode = parsed != nullptr ? curl_url_set(parsed, CURLUPART_URL, job->url.c_str(), 0) : CURLUE_OUT_OF_MEMORY;
  char* scheme = nullptr;
  if (parseCode == CURLUE_OK) parseCode = curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
  const bool httpScheme = scheme != nullptr && (std::string_view(scheme) == "http" || std::string_view(scheme) == "https");
  // Freed only after the comparison, because the string views above look into this buffer.
  curl_free(scheme);
  curl_url_cleanup(parsed);
  if (parseCode != CURLUE_OK || !httpScheme) {
    engine::Log::Error(std::string(starter) + ": not an http URL: " + job->url);
    return false;
  }
  // The limits are copied, so later changes to the session's settings do not reach a running job;
  // the cancel flag is shared, so a change to it does.
  job->timeoutMs = httpTimeoutMs_;
  job->maxBody = httpMaxBody_;
  job->cancel = &httpCancel_;
  // Joins workers that have finished, so they do not pile up. It takes workersLock_ itself and
  // therefore runs before the lock below.
  ReapWorkers(false);
  std::lock_guard lock(workersLock_);
  // ReapWorkers(true) sets this flag under the same lock, so no worker can be added after it has
  // taken the list to join.
  if (stoppingHttp_) return false;
  try {
    HttpJob* raw = job.release();
    workers_.emplace_back([this, raw] {
      std::unique_ptr<HttpJob> owned(raw);
      RunHttp(*owned);
      // StartHttp holds this lock until the thread is in workers_, so an id cannot reach finished_
      // before its thread can be found there.
      std::lock_guard done(workersLock_);
      finished_.push_back(std::this_thread::get_id());
    });
  } catch (const std::system_error& error) {
    engine::Log::Error(std::string(starter) + ": " + error.what());
    return false;
  }
  return true;
}

// With all false, joins just the workers that reported themselves finished, which hardly waits.
// With all true, bars new requests, cancels the running ones and waits for every worker. Must not
// run on a worker, which would then join itself.
void ClientSession::ReapWorkers(bool all) {
  std::vector<std::thread> joinable;
  {
    std::lock_guard lock(workersLock_);
    if (all) {
      stoppingHttp_ = true;
      httpCancel_ = true;
      joinable.swap(workers_);
      finished_.clear();
    } else {
      for (auto it = workers_.begin(); it != workers_.end();) {
        bool done = false;
        for (const std::thread::id& id : finished_) done = done || id == it->get_id();
        if (done) {
          joinable.push_back(std::move(*it));
          it = workers_.erase(it);
        } else {
          ++it;
        }
      }
      // The system may reuse a thread's id after the join; a stale id here would match a new
      // worker and block on a transfer still running.
      finished_.clear();
    }
  }
  // Joined outside the lock: a worker needs workersLock_ to record its id, so holding it here
  // would deadlock.
  for (std::thread& worker : joinable) worker.join();
}

// Performs the transfer and turns its outcome into one record: user data first if given, then a
// status, a failure code or both, then the body. Only a cancelled job queues nothing.
void ClientSession::RunHttp(HttpJob& job) {
  CURL* easy = curl_easy_init();
  std::vector<uint8_t> record;
  if (easy == nullptr) {
    engine::Log::Error("GetResponseCallBack Exception: no HTTP handle");
    if (job.hasUserData) HttpReplyRecord::PutUserData(record, job.userData);
    HttpReplyRecord::PutInt(record, HttpReplyRecord::kOtherError);
    EnqueueLocal(job.msgID, std::move(record));
    return;
  }
  job.easy = easy;
  curl_slist* headers = nullptr;
  if (job.post) {
    headers = curl_slist_append(headers, "Content-Type: multipart/form-data; boundary=----------ThIs_Is_tHe_bouNdaRY_$");
    headers = curl_slist_append(headers, "Accept: */*");
    // An empty value removes the header, so libcurl does not hold back a larger body while it
    // waits for a 100 reply.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so job.body must stay unchanged until the
    // transfer ends. A null pointer would make it ask a read callback for the body instead.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.body.empty() ? "" : reinterpret_cast<const char*>(job.body.data()));
    // The body is binary; without a size libcurl would stop at its first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
  } else {
    headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  // Keeps libcurl from using signals, which act on the whole process and do not suit worker
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // StartHttp checks the scheme of the first URL only; this holds redirects to the same two.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpJob::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpJob::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  // Progress calls are off by default; without this OnProgress would not run, and neither
  // cancellation nor the waits would work.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpJob::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &job);
  // For a POST this wait covers connecting and sending the body; for a GET, everything up to the
  // headers.
  job.deadline = SteadyClock::now() + std::chrono::milliseconds(job.timeoutMs);

  const CURLcode code = curl_easy_perform(easy);
  long status = 0;
  // Status and length belong to the handle, so they are read before the clean-up below.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl_off_t declared = -1;
  curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
  if (job.post && !job.requestSent && code == CURLE_OK) job.requestSent = true;  // answered at once
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  job.easy = nullptr;
  if (job.cancelled) return;  // the session is going away: nobody reads the inbox

  if (job.post && !job.requestSent) {
    // The body never went out: the failure code alone, no user data.
    const std::string message = job.timedOut ? "The operation has timed out" : curl_easy_strerror(code);
    engine::Log::Error("GetRequestStreamCallBack Exception, msg = " + message);
    HttpReplyRecord::PutInt(record, HttpReplyRecord::kSendBodyError);
    EnqueueLocal(job.msgID, std::move(record));
    return;
  }

  if (job.hasUserData) HttpReplyRecord::PutUserData(record, job.userData);
  // Stays true when the transfer breaks in the middle of the body: a 200 whose body stalls is
  // recorded as 200 followed by kOtherError.
  const bool responseArrived = job.headersDone && status >= 200;
  if (!responseArrived || status >= 400) {
    // An HTTP-level error: no response to read (transport failure, the time-out's abort) or an
    // error status.
    std::string message;
    std::string kind;
    if (responseArrived) {
      message = "The remote server returned an error: (" + std::to_string(status) + ")";
      kind = "ProtocolError";
    } else if (job.timedOut) {
      message = "The request was aborted: The request was canceled.";
      kind = "RequestCanceled";
    } else {
      message = curl_easy_strerror(code);
      kind = FailureStatus(code);
    }
    engine::Log::Error(ExceptionText("GetResponseCallBack", message, kind));
    // A server's 500 and a refused connection look the same to the handler; the actual status is
    // only in the log.
    HttpReplyRecord::PutInt(record, HttpReplyRecord::kHttpError);
    EnqueueLocal(job.msgID, std::move(record));
    return;
  }

  HttpReplyRecord::PutInt(record, static_cast<int32_t>(status));
  std::string failure;
  // The size and stall checks come first because both also leave an error in code, whose text
  // would hide the cause.
  if (job.tooLarge) {
    failure = "reply body larger than " + std::to_string(job.maxBody) + " bytes";
  } else if (job.stalled) {
    failure = "reply body stopped arriving";
  } else if (code != CURLE_OK) {
    failure = curl_easy_strerror(code);
  } else if (job.binary && declared < 0) {
    // A binary body has no length prefix in the record, so the handler could not notice a cut. It
    // is therefore passed on only when its size matches the declared length.
    failure = "binary reply without a declared length";
  } else if (job.binary && static_cast<uint64_t>(declared) != job.received.size()) {
    failure = "binary reply shorter than its declared length";
  }
  if (!failure.empty()) {
    engine::Log::Error("GetResponseCallBack Exception: " + failure);
    // Follows the status already written; the part of the body that did arrive is dropped.
    HttpReplyRecord::PutInt(record, HttpReplyRecord::kOtherError);
  } else if (job.binary) {
    record.insert(record.end(), job.received.begin(), job.received.end());
  } else {
    HttpReplyRecord::PutText(record, std::string_view(reinterpret_cast<const char*>(job.received.data()), job.received.size()));
  }
  EnqueueLocal(job.msgID, std::move(record));
}
