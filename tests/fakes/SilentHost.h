// A port on this computer that takes connections and never says a word, like a server host
// that hangs: each connection attempt waits for the connect timeout.
#pragma once

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

struct SilentHost {
    SilentHost() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(fd, 16) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
    }
    ~SilentHost() {
        for (int c : taken)
            ::close(c);
        ::close(fd);
    }
    // The connections that came since the last call.
    int attempts() {
        int n = 0;
        for (int c; (c = ::accept(fd, nullptr, nullptr)) >= 0; ++n)
            taken << c;
        return n;
    }
    int fd = -1;
    int port = 0;
    QList<int> taken;
};
