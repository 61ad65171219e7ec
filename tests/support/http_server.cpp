/*
 * Serves HTTP on loopback from a thread of its own, with replies that the test chooses. Run
 * accepts one connection at a time, and Answer reads the request, picks a reply, sends it and
 * closes. The test's thread and the server's share the maps under one mutex.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackSocket::LoopbackSocket(int type) : descriptor(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
  // The port is left at 0, so the system picks a free one, and getsockname writes it back into
  // name.
  sockaddr_in name{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof name;
  auto* generic = reinterpret_cast<sockaddr*>(&name);
  if (bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0) {
    throw std::runtime_error("no loopback port");
  }
  address = fmt::format("127.0.0.1:{}", ntohs(name.sin_port));
}

LoopbackSocket::~LoopbackSocket() { close(descriptor); }

HttpServer::HttpServer() : _socket(SOCK_STREAM) {
  listen(_socket.descriptor, SOMAXCONN);
  _thread = std::thread(&HttpServer::Run, this);
}

HttpServer::~HttpServer() {
  // This makes the blocked accept fail, which ends Run. The join must follow before _socket closes
  // the descriptor.
  shutdown(_socket.descriptor, SHUT_RDWR);
  _thread.join();
  for (const int client : _keptWaiting) close(client);
}

void HttpServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(_mutex);
  _replies[path] = std::move(reply);
}

void HttpServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(_mutex);
  _handlers[path] = std::move(handler);
}

int HttpServer::RequestsFor(const std::string& path) {
  const std::lock_guard lock(_mutex);
  return _requests[path];
}

void HttpServer::Run() {
  for (int client; (client = accept(_socket.descriptor, nullptr, nullptr)) >= 0;) Answer(client);
}

void HttpServer::Answer(int client) {
  std::string request;
  // Reading single bytes stops exactly at the blank line and leaves the body in the socket.
  for (char byte; !request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) request += byte;
  // For "GET /a HTTP/1.1", start is 4 and the next space is at 6, which gives "/a".
  const size_t start = request.find(' ') + 1;
  const std::string path = request.substr(start, request.find(' ', start) - start);

  Request received{request, ""};
  const size_t length = request.find("Content-Length: ");
  if (length != std::string::npos) {
    // 16 is the length of "Content-Length: ".
    received.body.resize(std::stoul(request.substr(length + 16)));
    for (size_t read = 0; read < received.body.size();) {
      const ssize_t got = recv(client, received.body.data() + read, received.body.size() - read, 0);
      if (got <= 0) break;
      read += static_cast<size_t>(got);
    }
  }

  // The lock is held while a handler runs, so a handler must not call Serve, Handle or
  // RequestsFor.
  const std::lock_guard lock(_mutex);
  ++_requests[path];
  const auto handler = _handlers.find(path);
  const Reply handled = handler == _handlers.end() ? Reply{} : handler->second(received);
  // A handler wins over a stored reply for the same path.
  const Reply& reply = handler != _handlers.end() ? handled : _replies[_replies.contains(path) ? path : ""];
  if (reply.silent) return _keptWaiting.push_back(client);
  // With cutShort, a body of 10 bytes is announced as 10 but only 5 are sent.
  const std::string response =
      fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", reply.status,
                  reply.body.size(), reply.body.substr(0, reply.cutShort ? reply.body.size() / 2 : reply.body.npos));
  send(client, response.data(), response.size(), MSG_NOSIGNAL);
  close(client);
}
