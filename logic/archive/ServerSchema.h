// Where the class's tables and functions live on the server. Every name the program sends to the
// server is made here, so a class and school year kept in a schema of their own differ from the
// single class of the schema public only in this.
#pragma once

#include <QString>

class ServerSchema {
public:
    explicit ServerSchema(QString name = QStringLiteral("public"))
        : name_(std::move(name)) {}

    // The schema of a class in a school year ("2A", "2026-27": zantoria_2026_27_2a); empty when
    // either is empty or holds nothing but signs.
    static QString forClass(const QString& classe, const QString& anno);

    const QString& name() const { return name_; }
    // As an identifier and as a string constant in SQL.
    QString identifier() const;
    QString literal() const;
    // An object of the schema, qualified: "public".tabzantoria.
    QString object(const QString& name) const { return identifier() + '.' + name; }
    QString table() const { return object(QStringLiteral("tabzantoria")); }
    QString times() const { return object(QStringLiteral("tempizantoria")); }
    QString versions() const { return object(QStringLiteral("zantoria_schema")); }

private:
    QString name_;
};
