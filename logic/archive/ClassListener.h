// News from the class server that the class changed: each write on the server tells its
// listeners when it commits, and a listener follows them on a connection and a thread of its
// own, so that a slow or silent server never holds the window.
#pragma once

#include <QObject>
#include <QString>

class QThread;

class ClassListener final : public QObject {
    Q_OBJECT
public:
    // The channel the server's writes tell on; a listener hears only after the commit.
    static constexpr const char* Channel = "zantoria_classe";
    // The statement a writing transaction runs to tell the listeners; it needs no right.
    static QString tellStatement();
    // How often the connection is checked, and made again when lost.
    static constexpr int CheckMs = 2000;

    explicit ClassListener(const QString& connection, QObject* parent = nullptr);
    // Never holds the window: a connection still being made is left to end on its thread.
    ~ClassListener() override;

signals:
    // The class may have changed: news arrived, or the connection was made again after being
    // lost, when news may have been missed.
    void changed();
    // Listening, the first time and after each new connection.
    void listening();

private:
    QThread* thread_;
};
