// A speech engine double, behaving as speech-dispatcher does where it matters: it never reports
// a pause, and while paused it keeps later texts queued in silence. Qt finds it as the engine
// "prova" once a test has Q_IMPORT_PLUGIN(SintesiProvaPlugin). The test steers it through
// SintesiProva, from its own thread; the engine lives on the voice's.
#pragma once

#include <QObject>
#include <QStringList>

#include <condition_variable>
#include <mutex>

class SintesiProva {
public:
    // Whether a new engine finds its service up; without it the engine is in error.
    static void servizio(bool su);
    // While blocked, a new engine waits in its start-up, as one listing its voices does.
    static void blocca(bool bloccato);
    // Whether an engine is waiting in its start-up.
    static bool inAvvio();
    // Engines alive now.
    static int motori();
    // The texts the engine was given, and those it really began to speak.
    static QStringList dati();
    static QStringList parlati();
    static void azzera();
    // The text being spoken reaches its end.
    static void finisci();
};
