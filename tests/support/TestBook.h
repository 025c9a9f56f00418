#pragma once

#include <QString>

// The engine the tests run against: the book file, or, when
// QUILLMARK_TEST_SERVER names a throw-away PostgreSQL server (a location
// for its "postgres" database), a database of its own on that server.
bool testsOnServer();

// A fresh book holding the delivered rows: a copy of the delivered file at
// path, or a new database on the test server. Its location, or an empty
// text when it could not be made.
QString freshBook(const QString& path);

// A new, empty database on the test server, owned by owner (a role of the
// test server: "quillmark", or "keeper", whose password is "letmein"); its
// location, for that role.
QString emptyServerBook(const QString& owner = QStringLiteral("quillmark"));
