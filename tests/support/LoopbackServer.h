#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mirvel {

// A real HTTP server on a free port of 127.0.0.1, on a thread of its own. Unknown paths get a 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    // The path is matched without its query.
    void Serve(const std::string& path, std::string body, int status = 200);
    // What has been asked for so far: paths with their queries.
    std::vector<std::string> requests() const;

private:
    struct Page {
        int status = 404;
        std::string body;
    };

    void Run();
    void Answer(int connection);

    int _socket;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Page> _pages;
    std::vector<std::string> _requests;
    std::thread _thread;
};

} // namespace mirvel
