/*
 * Answers HTTP requests on the loopback interface so that tests can download without a network.
 * The constructor binds and listens before it starts the thread, so a client can connect as soon
 * as the object exists. Run takes one connection at a time and Answer replies from the pages set
 * by Serve. _mutex guards the pages and the request list, which the test's thread and the server's
 * thread share.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/core/Format.h"

namespace mirvel {

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps clients that honour this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, which makes the system choose a free one; getsockname then reads it
    // back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, length) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &length) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // The shutdown makes the blocked accept fail, which ends Run. Closing waits for the join, or
    // the thread could use a descriptor number that has been given to something else.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(_mutex);
    _pages[path] = {status, std::move(body)};
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::Run() {
    for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0; close(connection))
        Answer(connection);
}

void LoopbackServer::Answer(int connection) {
    // A client that was cancelled half-way may keep its connection open and silent.
    const timeval patience{.tv_sec = 1};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string head;
    // Reads up to the blank line that ends the head; a request body is not read. On a timeout or a
    // closed connection nothing is recorded or answered.
    for (char byte; !head.ends_with("\r\n\r\n"); head += byte) {
        if (recv(connection, &byte, 1, 0) != 1)
            return;
    }

    const std::scoped_lock lock(_mutex);
    const std::string& target = _requests.emplace_back(Words(head).at(1));
    // An unknown path inserts a default Page, whose status is 404.
    const Page& page = _pages[target.substr(0, target.find('?'))];
    const std::string response = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                             page.status, page.body.size(), page.body);
    // Without MSG_NOSIGNAL a client that has already hung up could end the whole test process with
    // SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

} // namespace mirvel
