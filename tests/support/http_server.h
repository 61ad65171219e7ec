#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A UDP or TCP socket on a free loopback port.
struct LoopbackSocket {
  explicit LoopbackSocket(int type);
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  ~LoopbackSocket();

  int descriptor;
  std::string address;  // "127.0.0.1:port"
};

// A real HTTP server on loopback that answers, or misbehaves, as it is told.
class HttpServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    bool silent = false;    // Accepts the request and never answers.
    bool cutShort = false;  // Announces the whole body and hangs up halfway.
  };

  HttpServer();
  ~HttpServer();

  std::string Url() const { return "http://" + _socket.address; }

  // What came: the head (request line and headers) and the body.
  struct Request {
    std::string head;
    std::string body;
  };
  using Handler = std::function<Reply(const Request&)>;

  // The reply under the empty path serves every other path; at first it is a 404.
  void Serve(const std::string& path, Reply reply);
  // Answers that path by looking at each request, on the server's thread.
  void Handle(const std::string& path, Handler handler);
  int RequestsFor(const std::string& path);

 private:
  void Run();
  void Answer(int client);

  LoopbackSocket _socket;
  std::mutex _mutex;
  std::map<std::string, Reply> _replies{{"", {.status = 404}}};
  std::map<std::string, int> _requests;
  std::map<std::string, Handler> _handlers;
  std::vector<int> _keptWaiting;
  std::thread _thread;
};
