// The set-up of a class server as far as it needs no server: its command line, and the SQL text
// cut into the statements that are run one by one.
#include "archive/PreparaServer.h"
#include "archive/ResultsArchive.h"

#include <QTest>
#include <QTextStream>

class TestPreparaServer : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        // With no string on the command line and none configured, the call returns status 2 and
        // asks for one.
        QTest::newRow("no string anywhere")
            << QStringList{} << QString() << 2 << "Manca la stringa";
        QTest::newRow("a class without its year")
            << QStringList{"dbname=z", "--classe", "2A"} << QString() << 2 << "insieme";
        QTest::newRow("a year without its class")
            << QStringList{"dbname=z", "--anno", "2026-27"} << QString() << 2 << "insieme";
        // "--" is taken as the class value and then refused because it has no letters or digits.
        QTest::newRow("a class of signs only")
            << QStringList{"dbname=z", "--classe", "--", "--anno", "2026"} << QString() << 2
            << "lettere o cifre";
        QTest::newRow("an unknown option")
            << QStringList{"dbname=z", "--tutto"} << QString() << 2 << "Uso:";
        QTest::newRow("two strings")
            << QStringList{"dbname=z", "dbname=y"} << QString() << 2 << "Uso:";
        // A malformed string given on the command line is status 1; compare the configured case
        // below.
        QTest::newRow("a malformed string")
            << QStringList{"dbname='z"} << QString() << 1 << "non è valida";
        // A malformed configured string with no argument is treated like no string at all: status
        // 2 and the same request, not "non è valida".
        QTest::newRow("a malformed configured string")
            << QStringList{} << QString("host='x") << 2 << "Manca la stringa";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, configured);
        QFETCH(int, status);
        QFETCH(QString, said);
        // The function's messages go into this QString through the stream, so each row can look
        // for its phrase.
        QString out;
        QTextStream stream(&out);
        // Every row's arguments follow the flag, so the data rows list only what comes after it.
        QCOMPARE(preparaServerDaRigaDiComando(QStringList{"--prepara-server"} + arguments,
                                              configured, stream),
                 status);
        // On failure the whole captured output is printed, not just the false check.
        QVERIFY2(out.contains(said), qPrintable(out));
    }

    void statements_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("statements");
        // A trailing semicolon gives no empty statement, and each statement is trimmed of its
        // spaces.
        QTest::newRow("plain") << "SELECT 1; SELECT 2;" << QStringList{"SELECT 1", "SELECT 2"};
        // A doubled quote inside a string does not end the string, so the semicolon after it is
        // still inside.
        QTest::newRow("semicolon in a string") << "SELECT 'a;b', 'it''s;'; SELECT 3"
                                               << QStringList{"SELECT 'a;b', 'it''s;'", "SELECT 3"};
        // Comment text is dropped from the statements altogether, semicolons included.
        QTest::newRow("semicolon in a comment")
            << "-- one; two\nSELECT 1; -- three;\nSELECT 2" << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("dollar-quoted bodies")
            << "DO $a$ BEGIN PERFORM 1; END $a$; CREATE FUNCTION f() RETURNS int AS $$ SELECT 1; "
               "$$ LANGUAGE sql;"
            << QStringList{"DO $a$ BEGIN PERFORM 1; END $a$",
                           "CREATE FUNCTION f() RETURNS int AS $$ SELECT 1; $$ LANGUAGE sql"};
        // An inner $q$ tag does not close the $f$ body; only the matching tag does.
        QTest::newRow("another tag inside a body")
            << "DO $f$ BEGIN EXECUTE $q$ SELECT 1; $q$; END $f$; SELECT 2"
            << QStringList{"DO $f$ BEGIN EXECUTE $q$ SELECT 1; $q$; END $f$", "SELECT 2"};
        // $1 followed by ")" is a parameter, not the start of a dollar-quoted body.
        QTest::newRow("a parameter is no tag")
            << "SELECT format('%s', $1); SELECT 2"
            << QStringList{"SELECT format('%s', $1)", "SELECT 2"};
    }

    void statements() {
        QFETCH(QString, sql);
        QFETCH(QStringList, statements);
        QCOMPARE(istruzioniSql(sql), statements);
    }

    // The set-up names the table's fields as the program does, and leaves no mark unfilled.
    void theSetUpIsFilledIn() {
        const QString sql = sqlPreparazione(ServerSchema("zantoria_2026_27_2a"));
        QVERIFY(!sql.isEmpty());
        // The table appears qualified by the given schema in double quotes, and the last field
        // name appears as a quoted literal.
        QVERIFY(!sql.contains('@'));
        QVERIFY(sql.contains("\"zantoria_2026_27_2a\".tabzantoria"));
        QVERIFY(sql.contains('\'' + ResultsArchive::fieldNames().last() + '\''));
        QVERIFY(!sql.contains("\"public\""));
    }
};

QTEST_GUILESS_MAIN(TestPreparaServer)
#include "tst_preparaserver.moc"
