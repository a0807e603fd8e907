/*
 * Answers HTTP requests from a thread of its own, one client at a time, with a connection closed
 * after its reply. The constructor returns once the port is known and listening, so Url can be
 * used at once. The pages never change after that, which lets the thread read them without a lock.
 */
#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>

/// Serves fixed pages over HTTP on loopback. Any other path is 404, but for "/stall", which is never answered.
class WebServer {
 public:
  explicit WebServer(std::map<std::string, std::string> pagesByPath) : pages(std::move(pagesByPath)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address asks for port 0, so the system picks a free one, and getsockname reads back
    // which it was.
    if (bind(listener, generic, size) || listen(listener, 8) || getsockname(listener, generic, &size)) {
      throw std::runtime_error("Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
      for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Answer(client);
    });
  }

  ~WebServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The socket is closed after
    // the join, so its number cannot be reused while the thread still holds it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string Url(std::string_view path = "") const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

 private:
  static std::string ReadPath(int client) {
    std::string request;
    // Stops at the blank line after the headers, or when the client closes. From "GET /a?x=1
    // HTTP/1.1" the path below is "/a".
    for (char next; !request.ends_with("\r\n\r\n") && read(client, &next, 1) == 1;) request += next;
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find_first_of(" ?", start) - start);
  }

  void Answer(int client) const {
    const std::string path = ReadPath(client);
    if (path == "/stall") {
      ReadPath(client);  // Returns when the client gives up.
      return;
    }
    const bool found = pages.contains(path);
    const std::string body = found ? pages.at(path) : "no such page";
    const std::string reply = fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}",
                                          found ? "200 OK" : "404 Not Found", body.size(), body);
    // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test process
    // with SIGPIPE.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  const std::map<std::string, std::string> pages;
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
  std::thread thread;
};
