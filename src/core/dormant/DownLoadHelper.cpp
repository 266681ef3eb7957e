/*
 * Downloads files over HTTP and unpacks GZIP and ZIP files in small steps on the thread that
 * updates the helper. A job is a Task: Launch runs its Begin at once and keeps it only if that
 * returns true, and Update then calls Step once per frame until it returns false. A finished
 * download starts the unpacking its address ending asks for and hands its callbacks on, so
 * completion is reported at the end of the chain. The tasks share the helper's runFram and
 * runIndex, so running several at once changes the pace of progress reports.
 */
#include "core/dormant/DownLoadHelper.h"

#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <curl/curl.h>
#include <unzip.h>
#include <zlib.h>

#include "core/dormant/UpdateManager.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/AndroidPackage.h"
#include "core/AppMainComponent.h"

namespace fs = std::filesystem;

namespace {

// The recorded instance: Awake fills it if it is empty, OnDestroy clears it, and GetInstance
// passes it to AppMainComponent by reference.
engine::Ref<DownLoadHelper>& Recorded() {
  static engine::Ref<DownLoadHelper> instance;
  return instance;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The length test comes first because the subtraction is unsigned and would wrap for a text
  // shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int64_t FileLength(const std::string& path) {
  std::error_code error;
  auto size = fs::file_size(path, error);
  // A missing or unreadable file counts as 0 bytes, which for a download means nothing to resume.
  return error ? 0 : static_cast<int64_t>(size);
}

void RemoveIfPresent(const std::string& path) {
  std::error_code error;
  // The error_code overload does not throw, and a file that is already gone is no error.
  fs::remove(path, error);
}

// Creates (or cuts to length 0) a file; false when it cannot, e.g. its folder is missing.
bool CreateEmpty(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out);
}

// A number rounded to two decimals, halves to even, without trailing zeros.
std::string TwoDecimals(double value) {
  // nearbyint follows the current rounding mode, so the mode is set to nearest for the call and
  // then put back for the rest of the thread.
  int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double rounded = std::nearbyint(value * 100.0) / 100.0;
  std::fesetround(mode);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", rounded);
  std::string out = text;
  while (!out.empty() && out.back() == '0') out.pop_back();
  // 12.5 is printed as "12.50" and leaves the loop as "12.5"; 100 becomes "100.00", then "100.",
  // and loses its point here. The point stops the loop, so the zeros of 100 itself survive.
  if (!out.empty() && out.back() == '.') out.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00" and would otherwise end up as "-0".
  return out == "-0" ? "0" : out;
}

void Complete(const DownLoadHelper::CompleteCallback& callback, bool success) {
  if (callback) callback(success);
}

void Progress(const DownLoadHelper::ProgressCallback& callback, const std::string& text,
              float fraction) {
  if (callback) callback(text, fraction);
}

// One HTTP GET read in chunks on the caller's thread: a curl easy handle driven by a multi
// handle, so each read waits at most the time-out for its data.
class HttpStream {
 public:
  HttpStream() : multi_(curl_multi_init()), easy_(curl_easy_init()) {}
  ~HttpStream() { Abort(); }
  HttpStream(const HttpStream&) = delete;
  HttpStream& operator=(const HttpStream&) = delete;

  // Sends the request and waits for the response head. False with `error` on failure, an HTTP
  // status of 400 or more, or when nothing came within the time-out.
  bool Open(const std::string& url, int64_t rangeFrom, int timeoutMs, std::string& error) {
    timeoutMs_ = timeoutMs;
    if (multi_ == nullptr || easy_ == nullptr) {
      error = "no HTTP client";
      return false;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // Limits the handle to web addresses; another scheme, such as file, makes the transfer fail.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its time-outs, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpStream::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpStream::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // libcurl writes into this member during the transfer, so it has to live as long as the easy
    // handle; Abort cleans the handle up before the member goes.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    // An offset of 0 sends no Range header and gets the whole file; 1000 sends "1000-", the bytes
    // from 1000 to the end. libcurl copies string options, so the local text may go out of scope.
    if (rangeFrom > 0) {
      std::string range = std::to_string(static_cast<int32_t>(rangeFrom)) + "-";
      curl_easy_setopt(easy_, CURLOPT_RANGE, range.c_str());
    }
    curl_multi_add_handle(multi_, easy_);
    // Tells Abort that the easy handle has to be taken out of the multi handle before either is
    // cleaned up.
    added_ = true;
    if (!Pump([this] { return headersDone_; })) {
      error = Failure("no response");
      return false;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    status_ = status;
    if (status >= 400) {
      error = "HTTP status " + std::to_string(status);
      return false;
    }
    // Stays -1 when the server announces no length. In the answer to a range request it is the
    // length of the remaining part, not of the file.
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    contentLength_ = length;
    return true;
  }

  // Up to `max` bytes of the body into `out`: the count, 0 at the end, -1 on an error.
  int Read(std::string& out, size_t max, std::string& error) {
    out.clear();
    // The network is driven only when the buffer is empty, so bytes already received are handed
    // out before an end or an error is reported.
    if (buffer_.empty() && !Pump([this] { return !buffer_.empty(); })) {
      if (done_ && result_ == CURLE_OK) return 0;
      error = Failure("read timed out");
      return -1;
    }
    // libcurl delivers blocks of its own size, so the buffer can hold more than max; the rest
    // waits for the next Read.
    size_t count = std::min(max, buffer_.size());
    out.assign(buffer_, 0, count);
    buffer_.erase(0, count);
    return static_cast<int>(count);
  }

  int64_t ContentLength() const { return contentLength_; }
  long Status() const { return status_; }

  // May be called repeatedly, as the destructor calls it again after an explicit Abort: handles
  // are nulled once freed. The order is the one libcurl requires, remove, then easy, then multi.
  // The object cannot be opened again afterwards, since Open then finds no handles.
  void Abort() {
    if (added_) curl_multi_remove_handle(multi_, easy_);
    added_ = false;
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
    easy_ = nullptr;
    multi_ = nullptr;
  }

 private:
  // Drives the transfer until `ready` holds (true), it ends or the time-out passes (false).
  template <class Ready>
  bool Pump(Ready ready) {
    // The deadline is set anew for each wait, so the time-out limits a silence of the server and
    // not the length of the whole transfer.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
    while (!ready()) {
      if (done_) return false;
      int running = 0;
      curl_multi_perform(multi_, &running);
      CURLMsg* message = nullptr;
      int left = 0;
      while ((message = curl_multi_info_read(multi_, &left)) != nullptr) {
        if (message->msg == CURLMSG_DONE) {
          done_ = true;
          result_ = message->data.result;
          // A response that ends well without a body still counts as having its head, so that Open
          // succeeds.
          if (result_ == CURLE_OK) headersDone_ = true;
        }
      }
      // Tested before done_, because the last data and the end of the transfer can arrive in the
      // same pass.
      if (ready()) return true;
      if (done_) return false;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      // Sleeps until a socket is active, 20 ms at most, and then tests the deadline again.
      curl_multi_poll(multi_, nullptr, 0, 20, nullptr);
    }
    return true;
  }

  std::string Failure(const char* fallback) const {
    // libcurl's detailed text is preferred to its general one. The fallback applies when the
    // transfer itself reported no error, as when the time ran out.
    if (done_ && result_ != CURLE_OK) {
      return errorText_[0] != '\0' ? std::string(errorText_) : curl_easy_strerror(result_);
    }
    return fallback;
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* stream = static_cast<HttpStream*>(self);
    stream->buffer_.append(data, size * count);
    // Body bytes prove that the head is complete. The full count must be returned, for libcurl
    // treats any other number as a write error and aborts.
    stream->headersDone_ = true;
    return size * count;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* stream = static_cast<HttpStream*>(self);
    std::string_view line(data, size * count);
    // libcurl calls this once per header line, and the blank line ends a head. After a "100
    // Continue" head the wait goes on, because the status is below 200.
    if (line == "\r\n" || line == "\n") {
      long status = 0;
      curl_easy_getinfo(stream->easy_, CURLINFO_RESPONSE_CODE, &status);
      if (status >= 200) stream->headersDone_ = true;  // 1xx heads are followed by the real one
    }
    return size * count;
  }

  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  bool added_ = false;
  bool headersDone_ = false;
  bool done_ = false;
  CURLcode result_ = CURLE_OK;
  long status_ = 0;
  int64_t contentLength_ = -1;
  int timeoutMs_ = 10000;
  // Received bytes that Read has not handed out yet.
  std::string buffer_;
  char errorText_[CURL_ERROR_SIZE] = {};
};

// An archive of no entries is only its 22-byte end record, which the unzip library refuses.
bool IsEmptyArchive(const std::string& path) {
  auto bytes = engine::ReadWholeFile(path);
  // The signature and the zero entry counts are tested besides the size, so another file of 22
  // bytes is not taken for an empty archive.
  return bytes && bytes->size() == 22 && bytes->compare(0, 4, "PK\x05\x06") == 0 &&
         (*bytes)[8] == 0 && (*bytes)[9] == 0 && (*bytes)[10] == 0 && (*bytes)[11] == 0;
}

// Shown with the last progress report of a ZIP unpack; runIndex picks the text.
const char* const kClosingTexts[3] = {"正在计算狙击弹道", "正在擦拭手里剑", "正在起草杀手契约书"};

}  // namespace

// One job advanced by the helper. When Begin or Step returns false, the task has reported its
// result or handed its callbacks to a follow-up task, and the helper drops it without stepping it
// again.
class DownLoadHelper::Task {
 public:
  virtual ~Task() = default;
  // Runs at once when the task is started; false when the task has ended.
  virtual bool Begin(DownLoadHelper& helper) = 0;
  // One step per frame; false when the task has ended.
  virtual bool Step(DownLoadHelper& helper) = 0;
};

// The GZIP unpack of one file into another.
class GzipTask : public DownLoadHelper::Task {
 public:
  GzipTask(std::string in, std::string out, DownLoadHelper::CompleteCallback complete,
           DownLoadHelper::ProgressCallback progress)
      : in_(std::move(in)), out_(std::move(out)), complete_(std::move(complete)),
        progress_(std::move(progress)) {}
  // Frees the handles of a task dropped half-way, as when the helper is destroyed; no callback
  // runs then.
  ~GzipTask() override { Close(); }

  bool Begin(DownLoadHelper& helper) override {
    gz_ = gzopen(in_.c_str(), "rb");
    if (gz_ == nullptr) return Fail("cannot open " + in_);
    // zlib accepts a new buffer size only before the first read.
    gzbuffer(gz_, 128 * 1024);
    file_.open(out_, std::ios::binary | std::ios::trunc);
    if (!file_) return Fail("cannot create " + out_);
    return Step(helper);
  }

  bool Step(DownLoadHelper& helper) override {
    // Each step writes the block read by the step before and then reads the next. With two blocks,
    // Begin reads the first, the first Step writes it and reads the second, and the second Step
    // writes that, reads 0 bytes and finishes.
    if (!pending_.empty()) {
      file_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
      if (!file_) return Fail("cannot write " + out_);
      pending_.clear();
    }
    // Integer division: an updateFram of 10 or 11 gives a limit of 5. The counters belong to the
    // helper and move with the other tasks too.
    if (helper.runFram == helper.updateFram / 2) {
      helper.runFram = 0;
      helper.runIndex += 1;
    } else {
      helper.runFram += 1;
    }
    std::string chunk(DownLoadHelper::BUFF_SIZE, '\0');
    int read = gzread(gz_, chunk.data(), static_cast<unsigned>(chunk.size()));
    int code = Z_OK;
    const char* text = gzerror(gz_, &code);
    // For a file cut short gzread can return 0 as at a normal end, with the cause visible only
    // through gzerror, so both are tested.
    if (read < 0 || (read == 0 && code != Z_OK)) return Fail(text != nullptr ? text : "read error");
    // zlib passes data that is not GZIP through unchanged. Without this test a plain file would be
    // copied and reported as unpacked.
    if (read > 0 && gzdirect(gz_) == 1) return Fail("not GZIP data: " + in_);
    if (read > 0) {
      chunk.resize(static_cast<size_t>(read));
      pending_ = std::move(chunk);
      return true;
    }
    // Both files are closed before the callback, so the caller can open the result there. The
    // source is deleted after the callback and stays if the callback throws.
    Close();
    Complete(complete_, true);
    RemoveIfPresent(in_);
    helper.Refresh();
    return false;
  }

 private:
  bool Fail(const std::string& why) {
    // Closing comes first, then the source and the partial output both go, so a later download of
    // the same file starts from nothing.
    Close();
    RemoveIfPresent(in_);
    RemoveIfPresent(out_);
    engine::Log::Error("UnGZ error " + in_ + " : " + why);
    Progress(progress_, "解压错误", 1.0f);
    Complete(complete_, false);
    return false;
  }
  void Close() {
    if (gz_ != nullptr) gzclose(gz_);
    gz_ = nullptr;
    if (file_.is_open()) file_.close();
  }

  std::string in_, out_;
  DownLoadHelper::CompleteCallback complete_;
  DownLoadHelper::ProgressCallback progress_;
  gzFile gz_ = nullptr;
  std::ofstream file_;
  std::string pending_;
};

// The ZIP unpack of one archive into a folder, one chunk per frame.
class ZipTask : public DownLoadHelper::Task {
 public:
  ZipTask(std::string zip, std::string folder, DownLoadHelper::CompleteCallback complete,
          DownLoadHelper::ProgressCallback progress, bool release)
      : zip_(std::move(zip)), folder_(std::move(folder)), complete_(std::move(complete)),
        progress_(std::move(progress)), release_(release) {}
  ~ZipTask() override { Close(); }

  bool Begin(DownLoadHelper& helper) override {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return Fail("cannot create the folder " + folder_ + ": " + error.message());
    if (!fs::is_regular_file(zip_, error)) {
      engine::Log::Error("解压失败 不存在文件" + zip_);
      // A missing archive ends the task through the completion callback alone, without a progress
      // report.
      Complete(complete_, false);
      helper.Refresh();
      return false;
    }
    try {
      // This is a number of entries, not of bytes, so progress is measured in entries begun.
      total_ = DownLoadHelper::GetDecompressedFileSize(zip_, folder_);
    } catch (const std::exception& e) {
      return Fail(e.what());
    }
    if (folder_.empty() || folder_.back() != '/') folder_ += "/";
    // Must precede unzOpen64, which refuses an archive without entries; here it counts as a
    // success.
    if (total_ == 0 && IsEmptyArchive(zip_)) return Finish(helper);
    zip_handle_ = unzOpen64(zip_.c_str());
    if (zip_handle_ == nullptr) return Fail("cannot open the archive " + zip_);
    int first = unzGoToFirstFile(zip_handle_);
    if (first == UNZ_END_OF_LIST_OF_FILE) return Finish(helper);
    if (first != UNZ_OK) return Fail("cannot read the archive " + zip_);
    if (!BeginEntry()) return Fail(failure_);
    return Step(helper);
  }

  bool Step(DownLoadHelper& helper) override {
    // The loop ends a step after one block of data, or when an entry with data has been opened.
    // Folders, refused entries and the ends of files are passed over within the same frame.
    while (true) {
      if (entryOpen_) {
        if (helper.AdvanceStep(helper.updateFram)) {
          helper.runIndex += 1;
          // With 3 of 8 entries begun this is 300 / 8 = 37 percent. The current entry already
          // counts, so 100 can show while the last one is still being copied. The 64-bit product
          // avoids an overflow.
          int percent = total_ > 0 ? static_cast<int>(static_cast<int64_t>(done_) * 100 / total_) : 0;
          float fraction = total_ > 0 ? static_cast<float>(done_) / static_cast<float>(total_) : 0;
          Progress(progress_, "正在解压机密文档..." + std::to_string(percent) + "%", fraction);
        }
        std::string chunk(DownLoadHelper::BUFF_SIZE, '\0');
        int read = unzReadCurrentFile(zip_handle_, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (read < 0) return Fail("cannot read " + entryName_ + " of " + zip_);
        if (read > 0) {
          file_.write(chunk.data(), read);
          if (!file_) return Fail("cannot write " + entryName_);
          return true;  // one chunk per frame
        }
        file_.close();
        // The checksum of an entry is verified on closing, after all of its data was read, so
        // damage can surface only here.
        if (unzCloseCurrentFile(zip_handle_) != UNZ_OK) {
          // Cleared before Fail, whose Close would otherwise close the same entry a second time.
          entryOpen_ = false;
          return Fail("damaged entry " + entryName_ + " of " + zip_);
        }
        entryOpen_ = false;
      }
      int next = unzGoToNextFile(zip_handle_);
      if (next == UNZ_END_OF_LIST_OF_FILE) return Finish(helper);
      if (next != UNZ_OK) return Fail("cannot read the archive " + zip_);
      if (!BeginEntry()) return Fail(failure_);
      if (entryOpen_) return true;  // its data follows in the next frames
    }
  }

 private:
  // Prepares the current entry: a file entry is opened for copying (entryOpen_); folders and
  // refused entries end here. False with failure_ on an error.
  bool BeginEntry() {
    // Counts folders and refused entries as well, just as the total does, so that done_ reaches
    // total_ at the end.
    done_ += 1;
    char nameBuffer[4096] = {};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_handle_, &info, nameBuffer, sizeof nameBuffer, nullptr, 0,
                                nullptr, 0) != UNZ_OK) {
      failure_ = "cannot read an entry of " + zip_;
      return false;
    }
    entryName_ = nameBuffer;
    std::string name = entryName_;
    for (char& c : name) {
      // Some archives use backslashes. They are converted before the path tests, so that "..\x" is
      // judged like "../x".
      if (c == '\\') c = '/';
    }
    std::string rootText = folder_;
    while (rootText.size() > 1 && rootText.back() == '/') rootText.pop_back();
    fs::path root = fs::path(rootText).lexically_normal();
    // Normalising resolves the ".." parts before the test. Under "/data/out" the name "a/../b.txt"
    // gives "/data/out/b.txt" and is accepted, while "../x" gives "/data/x", whose relative path
    // starts with ".." and is refused.
    fs::path target = (root / name).lexically_normal();
    // Catches "/x" and "C:x": joining a path with an absolute one replaces the root instead of
    // extending it.
    bool absolute = !name.empty() && (name[0] == '/' || (name.size() > 1 && name[1] == ':'));
    fs::path relative = target.lexically_relative(root);
    // An empty relative path means the two paths have no relation, and "." is the target folder
    // itself. The first component is compared as a whole, so a file named "..a" is still accepted.
    bool inside = !absolute && !relative.empty() && *relative.begin() != ".." &&
                  relative != fs::path(".");
    if (!inside) {
      engine::Log::Error("UnZip skipped an entry outside the target folder: " + entryName_);
      // True with entryOpen_ unset sends Step on to the next entry, so a refused entry does not
      // fail the archive.
      return true;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    fs::path file = target;
    bool isFolder = !name.empty() && name.back() == '/';
    // An archive need not list its folders, so the parent of each file is created too.
    fs::path parent = isFolder ? file : file.parent_path();
    fs::create_directories(parent, error);
    if (error) {
      failure_ = "cannot create " + parent.string() + ": " + error.message();
      return false;
    }
    if (isFolder) return true;
    // An existing file of that name is overwritten.
    file_.open(file, std::ios::binary | std::ios::trunc);
    if (!file_) {
      failure_ = "cannot create " + file.string();
      return false;
    }
    if (unzOpenCurrentFile(zip_handle_) != UNZ_OK) {
      file_.close();
      failure_ = "cannot open " + entryName_ + " of " + zip_;
      return false;
    }
    entryOpen_ = true;
    return true;
  }

  bool Finish(DownLoadHelper& helper) {
    Close();
    // The double modulo keeps the index within 0 to 2 for a negative runIndex too: 7 gives 1, and
    // -1 gives -1 + 3 = 2.
    Progress(progress_, kClosingTexts[((helper.runIndex % 3) + 3) % 3], 1.0f);
    Complete(complete_, true);
    std::error_code error;
    // The archive is removed only on success, and after the callback has run.
    if (release_ && fs::exists(zip_, error)) RemoveIfPresent(zip_);
    helper.Refresh();
    return false;
  }

  bool Fail(const std::string& why) {
    // Unlike the GZIP task, this leaves the archive and the files already unpacked on disk.
    Close();
    engine::Log::Error("UnZip error " + zip_ + " : " + why);
    Complete(complete_, false);
    return false;
  }

  void Close() {
    if (file_.is_open()) file_.close();
    if (zip_handle_ != nullptr) {
      // An open entry has to be closed before its archive.
      if (entryOpen_) unzCloseCurrentFile(zip_handle_);
      unzClose(zip_handle_);
    }
    entryOpen_ = false;
    zip_handle_ = nullptr;
  }

  std::string zip_, folder_;
  DownLoadHelper::CompleteCallback complete_;
  DownLoadHelper::ProgressCallback progress_;
  bool release_ = false;
  int total_ = 0;
  int done_ = 0;
  unzFile zip_handle_ = nullptr;
  bool entryOpen_ = false;
  std::string entryName_;
  std::string failure_;
  std::ofstream file_;
};

// The resumable download of one file, then the unpacking its address asks for.
class DownloadTask : public DownLoadHelper::Task {
 public:
  DownloadTask(std::string url, std::string saveFile, std::string outFile,
               DownLoadHelper::CompleteCallback complete, DownLoadHelper::ProgressCallback progress)
      : url_(std::move(url)), save_(std::move(saveFile)), out_(std::move(outFile)),
        complete_(std::move(complete)), progress_(std::move(progress)) {}

  bool Begin(DownLoadHelper& helper) override {
    int64_t offset = 0;
    bool complete = false;
    std::string error;
    try {
      // The first request serves only to learn the length and is dropped before its body is read;
      // the second one fetches the data.
      HttpStream head;
      if (!head.Open(url_, 0, helper.timeoutMs, error)) throw std::runtime_error(error);
      // Asked for without a range, so this is the length of the whole file, which the resume test
      // and the progress need.
      total_ = head.ContentLength();
      head.Abort();
      std::error_code fsError;
      // A save path containing "_txtpkg" is emptied and fetched afresh each time; other files are
      // resumed.
      if (!fs::exists(save_, fsError) || save_.find("_txtpkg") != std::string::npos) {
        if (!CreateEmpty(save_)) throw std::runtime_error("cannot create " + save_);
      } else {
        // With 1000 bytes announced, a copy of 400 resumes at byte 400, and a copy of 1000 is
        // complete and needs no second request.
        offset = FileLength(save_);
        // A length the server does not announce gives no proof that the copy is whole.
        if (total_ >= 0 && total_ - offset <= 0) complete = true;
      }
    } catch (const std::exception& e) {
      // When the first request or the preparation fails, the old copy is given up and the second
      // request still tries for the whole file.
      RemoveIfPresent(save_);
      offset = 0;
      complete = false;
      if (!CreateEmpty(save_)) {
        engine::Log::Error("Exception url=" + url_ + " e=cannot create " + save_);
        return Failed(helper);
      }
    }
    if (complete) return Finish(helper);

    if (!body_.Open(url_, offset, helper.timeoutMs, error)) {
      engine::Log::Info("Exception url=" + url_ + " e=" + error);
      return Failed(helper);
    }
    // Appending is right only when the server answers 206, HTTP's status for partial content.
    std::ios::openmode mode = std::ios::binary | std::ios::app;
    if (offset > 0 && body_.Status() != 206) {
      // The server sent the whole file instead of the range: start the copy again.
      mode = std::ios::binary | std::ios::trunc;
    }
    file_.open(save_, mode);
    if (!file_) {
      engine::Log::Error("Exception url=" + url_ + " e=cannot write " + save_);
      return Failed(helper);
    }
    // The first block is only read here; the first Step writes it.
    return ReadNext(helper);
  }

  bool Step(DownLoadHelper& helper) override {
    // Read empties last_ at the end of the body, so an empty block marks the end of the download.
    if (last_.empty()) {
      file_.close();
      body_.Abort();
      helper.runFram = 0;
      return Finish(helper);
    }
    file_.write(last_.data(), static_cast<std::streamsize>(last_.size()));
    // Flushed block by block, so that ReportProgress sees the true length on disk and an
    // interrupted run leaves its data to be resumed.
    file_.flush();
    if (!file_) {
      engine::Log::Error("Download write error url=" + url_ + " file=" + save_);
      return Failed(helper);
    }
    if (!ReadNext(helper)) return false;
    if (helper.AdvanceStep(helper.updateFram)) ReportProgress();
    return true;
  }

 private:
  bool ReadNext(DownLoadHelper& helper) {
    std::string error;
    // Waits on the calling thread when no data is there, for up to the time-out, and holds up the
    // frame that long.
    int read = body_.Read(last_, DownLoadHelper::BUFF_SIZE, error);
    if (read < 0) {
      engine::Log::Error("Download read error url=" + url_ + " e=" + error);
      return Failed(helper);
    }
    return true;
  }

  void ReportProgress() {
    // The length on disk includes the resumed part, so progress goes on from there. 1536 of 4096
    // bytes read as 1kb of 4kb and 37.5 percent; an unknown total gives 0.
    int64_t length = FileLength(save_);
    double percent = total_ > 0 ? static_cast<double>(length) * 100.0 / static_cast<double>(total_) : 0;
    float fraction = total_ > 0 ? static_cast<float>(static_cast<double>(length) / static_cast<double>(total_)) : 0;
    int64_t totalKb = total_ > 0 ? total_ / 1024 : 0;
    Progress(progress_,
             "已下载:" + std::to_string(length / 1024) + "kb /" + std::to_string(totalKb) + "kb" +
                 "下载进度:" + TwoDecimals(percent) + "%",
             fraction);
  }

  bool Finish(DownLoadHelper& helper) {
    // The copy is closed before an unpacker opens it.
    if (file_.is_open()) file_.close();
    body_.Abort();
    // The endings are compared exactly. An unpacker receives both callbacks and reports the
    // completion itself, so Complete is called here only for a plain file.
    if (EndsWith(url_, ".gz")) {
      helper.UnGZ(save_, out_, complete_, progress_);
    } else if (EndsWith(url_, ".zip")) {
      Progress(progress_, "下载完成，准备解压", 1.0f);
      // The last argument has the archive deleted once it is unpacked.
      helper.StartUnZip(save_, out_, complete_, progress_, true);
    } else {
      Complete(complete_, true);
      Progress(progress_, "下载完成", 1.0f);
      helper.Refresh();
    }
    return false;
  }

  // The partial copy stays on disk, where the next download to the same path can resume it.
  bool Failed(DownLoadHelper& helper) {
    if (file_.is_open()) file_.close();
    body_.Abort();
    Complete(complete_, false);
    helper.Refresh();
    return false;
  }

  std::string url_, save_, out_;
  DownLoadHelper::CompleteCallback complete_;
  DownLoadHelper::ProgressCallback progress_;
  int64_t total_ = -1;
  HttpStream body_;
  std::ofstream file_;
  std::string last_;
};

// Takes over settings and counters only. The tasks are held by unique_ptr and stay with the
// original.
DownLoadHelper::DownLoadHelper(const DownLoadHelper& other)
    : engine::Behaviour(other), updateFram(other.updateFram), runFram(other.runFram),
      runIndex(other.runIndex), Percent(other.Percent), timeoutMs(other.timeoutMs) {}

// Defined here because destroying the task lists needs the complete type Task.
DownLoadHelper::~DownLoadHelper() = default;

DownLoadHelper* DownLoadHelper::GetInstance() {
  return AppMainComponent(Recorded(), "DownLoadHelper");
}

void DownLoadHelper::Awake() {
  // The first instance to wake is recorded; a later one does not displace it.
  if (Recorded().Get() == nullptr) Recorded() = this;
}

void DownLoadHelper::OnDestroy() {
  // Only the recorded instance clears the record. Tasks still running are destroyed without their
  // completion callbacks.
  if (Recorded().Get() == this) Recorded() = nullptr;
  tasks_.clear();
  started_.clear();
}

void DownLoadHelper::Launch(std::unique_ptr<Task> task) {
  // A task that ends within Begin has already run its callbacks and is destroyed here.
  if (!task->Begin(*this)) return;
  if (updating_) {
    // During Update a new task, such as the unpack after a download, waits in a second list and
    // joins behind the older ones for the next frame.
    started_.push_back(std::move(task));
  } else {
    tasks_.push_back(std::move(task));
  }
}

void DownLoadHelper::Update() {
  updating_ = true;
  std::vector<std::unique_ptr<Task>> running;
  // The list is emptied into a local one, so callbacks that change tasks_ cannot disturb the loop.
  running.swap(tasks_);
  for (auto& task : running) {
    // Stays false when Step throws, which drops the task.
    bool more = false;
    try {
      more = task->Step(*this);
    } catch (const std::exception& error) {
      // An error of a completion callback ends that task only; the others go on.
      engine::Log::Exception(error);
    }
    if (more) tasks_.push_back(std::move(task));
  }
  for (auto& task : started_) tasks_.push_back(std::move(task));
  started_.clear();
  updating_ = false;
}

bool DownLoadHelper::AdvanceStep(int period) {
  // True on every call number period + 1: from 0 with a period of 3, three calls count up and the
  // fourth resets and returns true.
  if (runFram == period) {
    runFram = 0;
    return true;
  }
  runFram += 1;
  return false;
}

void DownLoadHelper::StartDownload(const std::string& url, const std::string& saveFile,
                                   const std::string& outFile, CompleteCallback complete,
                                   ProgressCallback progress) {
  Launch(std::make_unique<DownloadTask>(url, saveFile, outFile, std::move(complete),
                                        std::move(progress)));
}

void DownLoadHelper::StartUnZip(const std::string& ZipFile, const std::string& outFile,
                                CompleteCallback complete, ProgressCallback progress,
                                bool isUnZipOverRelease) {
  engine::Log::Info("StartUnZip ZipFile==  " + ZipFile + "    outFile  =" + outFile);
  Launch(std::make_unique<ZipTask>(ZipFile, outFile, std::move(complete), std::move(progress),
                                   isUnZipOverRelease));
}

void DownLoadHelper::UnGZ(const std::string& ZipFile, const std::string& outFile,
                          CompleteCallback complete, ProgressCallback progress) {
  Launch(std::make_unique<GzipTask>(ZipFile, outFile, std::move(complete), std::move(progress)));
}

int DownLoadHelper::GetDecompressedFileSize(const std::string& zipPath,
                                            const std::string& directoryPath) {
  (void)directoryPath;
  // Counts the entries of the archive, folders included, and returns that number, not a size in
  // bytes. An empty path or an empty archive gives 0; a file that cannot be opened throws, which
  // ZipTask turns into a failure.
  if (zipPath.empty()) return 0;
  unzFile zip = unzOpen64(zipPath.c_str());
  if (zip == nullptr && IsEmptyArchive(zipPath)) return 0;
  if (zip == nullptr) throw std::runtime_error("cannot open the archive " + zipPath);
  int count = 0;
  int status = unzGoToFirstFile(zip);
  while (status == UNZ_OK) {
    count += 1;
    status = unzGoToNextFile(zip);
  }
  // A walk that breaks off is logged, and the entries counted so far are still returned.
  if (status != UNZ_END_OF_LIST_OF_FILE) {
    engine::Log::Error("GetDecompressedFileSize: cannot walk " + zipPath);
  }
  unzClose(zip);
  return count;
}

void DownLoadHelper::DoAndroidPreDeCompression() {
  engine::Log::Info("OnInitAndroid ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
  // This line and the last one mark the start and the end of the copy at error level; neither
  // reports a failure.
  engine::Log::Error("DoAndroidPreDeCompression in");
  std::string dest = engine::Application::PersistentDataPath().string() + "/android/Resource.zip";
  std::error_code error;
  fs::create_directories(fs::path(dest).parent_path(), error);
  sdk::AndroidPackage::copyFile("Resource.zip", dest);
  engine::Log::Error("DoAndroidPreDeCompression end");
}

void DownLoadHelper::startUnZip(const std::string& data) {
  (void)data;
  UpdateManager::Instance().UnZipResource(false);
}

float DownLoadHelper::mStaPercentAndroid() {
  // The value is also kept in Percent, which holds the last reading between calls.
  Percent = sdk::AndroidPackage::GetPercent();
  return Percent;
}

void DownLoadHelper::OnPlatformMessage(const std::string& method, const std::string& data) {
  // Other method names are ignored without a log entry.
  if (method == "startUnZip") startUnZip(data);
}
