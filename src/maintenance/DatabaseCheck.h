#pragma once

#include <QString>

// Whether a file is a healthy Quillmark database: an SQLite file with our
// marks, the four tables, and a passing quick check. Returns an empty text
// when it is, otherwise what is wrong. The file is only read.
namespace DatabaseCheck {

QString problem(const QString& path);

} // namespace DatabaseCheck
