// A real HTTP server that answers each path with what the test has set, and any other with 404.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace pipfort {

class ScriptedWebServer {
public:
    struct Page {
        std::string body;
        int status = 200;
        std::string headers;  // Each ends in "\r\n".
    };

    ScriptedWebServer();

    std::string Url(const std::string& path = {}) const;

    std::map<std::string, Page> pages;
    std::vector<std::string> requestedPaths;

    // Requests get no answer from Hold until Release.
    void Hold() { _holding = true; }
    void Release();

private:
    void Read(QTcpSocket& socket);
    void Respond(QTcpSocket& socket, const std::string& path);

    bool _holding = false;
    std::vector<std::pair<QPointer<QTcpSocket>, std::string>> _held;
    QTcpServer _server;
};

}  // namespace pipfort
