/*
 * Answers HTTP requests over real sockets, so that download code can be tested from connect to
 * close. The constructor binds a port and starts an accept thread, which hands each connection to
 * a worker thread of its own; a worker reads one request, records it, looks up the route, replies
 * and closes. Routes, the request record and the worker list share one mutex. Tests call SetRoute
 * before the client asks and afterwards read what was fetched through Requests or CountFor.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 for the download tests: serves fixed bodies by path, with
// byte ranges, and can cut a response short or never answer. It stops by itself after
// `lifetime` and when it goes out of scope; every wait in it is bounded.
class TestHttpServer {
 public:
  struct Route {
    std::string body;
    size_t cutAfter = 0;   // > 0: send the head with the full length, then this many bytes, close
    bool stall = false;    // read the request and never answer
    bool ranges = true;    // honour "Range: bytes=N-"
  };

  explicit TestHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(30)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers running side by side do not collide;
    // getsockname below reads the choice back for Url.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Set before the thread starts, because AcceptLoop reads it through Running without a lock.
    deadline_ = std::chrono::steady_clock::now() + lifetime;
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~TestHttpServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    // The acceptor is joined by now, and it alone adds workers, so the list is final. The joins
    // run without the mutex, because a worker still in Serve may need it to record its request and
    // would otherwise never finish.
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(mutex_);
      workers.swap(workers_);
    }
    for (auto& worker : workers) worker.join();
    close(listener_);
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  void SetRoute(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
  }

  // Every request seen: path and Range header ("" when none), in arrival order.
  std::vector<std::pair<std::string, std::string>> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int CountFor(const std::string& path) const {
    int count = 0;
    // Serve does not record the method, so a length probe and the transfer after it count as two.
    for (auto& request : Requests()) count += request.first == path ? 1 : 0;
    return count;
  }

 private:
  // The loops test this between waits of at most 50 ms, so a set stop flag or a passed deadline
  // ends the threads soon after.
  bool Running() const { return !stop_ && std::chrono::steady_clock::now() < deadline_; }

  void AcceptLoop() {
    while (Running()) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::lock_guard lock(mutex_);
      workers_.emplace_back([this, client] { Serve(client); });
    }
  }

  void Serve(int client) {
    std::string request;
    // The head may arrive in several pieces, so bytes are gathered until the blank line that ends
    // it.
    while (Running() && request.find("\r\n\r\n") == std::string::npos) {
      pollfd waiting{client, POLLIN, 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      char buffer[4096];
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    // The path lies between the first two spaces: "GET /a.txt HTTP/1.1" gives "/a.txt". With no
    // space at all, npos + 1 wraps to 0, the second search finds nothing either, and the check
    // below closes the connection.
    size_t pathStart = request.find(' ');
    size_t pathEnd = request.find(' ', pathStart + 1);
    if (pathStart == std::string::npos || pathEnd == std::string::npos) {
      close(client);
      return;
    }
    std::string path = request.substr(pathStart + 1, pathEnd - pathStart - 1);
    std::string range;
    // The 13 skipped below is the length of "Range: bytes=", so "Range: bytes=5-" leaves "5-".
    size_t at = request.find("Range: bytes=");
    if (at != std::string::npos) {
      size_t end = request.find("\r\n", at);
      range = request.substr(at + 13, end - at - 13);
    }
    // Copied out under the lock, so that sending does not hold it and a later SetRoute cannot
    // change a reply under way.
    Route route;
    bool known = false;
    {
      std::lock_guard lock(mutex_);
      requests_.emplace_back(path, range);
      auto it = routes_.find(path);
      if (it != routes_.end()) {
        route = it->second;
        known = true;
      }
    }
    if (known && route.stall) {
      // Polling goes on so that a client that gives up is noticed: recv then returns 0 or less and
      // the stall ends early.
      while (Running()) {
        pollfd waiting{client, POLLIN, 0};
        if (poll(&waiting, 1, 50) > 0) {
          char buffer[256];
          if (recv(client, buffer, sizeof buffer, 0) <= 0) break;
        }
      }
      close(client);
      return;
    }
    std::string head, body;
    if (!known) {
      body = "not found";
      head = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\n";
    } else if (!range.empty() && route.ranges) {
      // stoul stops at the dash, so "5-" gives 5. A body of 10 bytes then yields 5 bytes and
      // "Content-Range: bytes 5-9/10".
      size_t from = std::stoul(range);
      body = from < route.body.size() ? route.body.substr(from) : std::string();
      head = "HTTP/1.1 206 Partial Content\r\nContent-Length: " + std::to_string(body.size()) +
             "\r\nContent-Range: bytes " + std::to_string(from) + "-" +
             std::to_string(route.body.size() - 1) + "/" + std::to_string(route.body.size()) +
             "\r\nConnection: close\r\n\r\n";
    } else {
      body = route.body;
      head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
             "\r\nConnection: close\r\n\r\n";
    }
    // The head is already built, so Content-Length still announces the uncut size: 100 bytes with
    // cutAfter 40 promise 100 and deliver 40. For a range reply the cut counts from the start of
    // the range.
    if (known && route.cutAfter > 0 && route.cutAfter < body.size()) body.resize(route.cutAfter);
    Send(client, head + body);
    close(client);
  }

  void Send(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size() && Running()) {
      pollfd waiting{client, POLLOUT, 0};
      if (poll(&waiting, 1, 50) <= 0) continue;
      // send may take only part of the bytes, hence the running offset. MSG_NOSIGNAL turns a
      // client that has hung up into an error return instead of a SIGPIPE, which would end the
      // test process.
      ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::chrono::steady_clock::time_point deadline_;
  std::thread acceptor_;
  // Mutable so that Requests, a const method, can lock it.
  mutable std::mutex mutex_;
  std::vector<std::thread> workers_;
  std::map<std::string, Route> routes_;
  std::vector<std::pair<std::string, std::string>> requests_;
};
