// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QStringList>

// Runs the second program (tests/reliability/OtherProgram.cpp) on a book
// and waits until it has ended; true when it said it succeeded. The test
// target defines QUILLMARK_OTHER_PROGRAM.
inline bool otherProgram(const QString& book, const QStringList& command)
{
    QProcess program;
    program.start(QStringLiteral(QUILLMARK_OTHER_PROGRAM), QStringList{book} + command);
    if (!program.waitForFinished(30000))
        return false;
    const QByteArray said = program.readAllStandardOutput();
    if (!said.startsWith("done"))
        qWarning("the other program: %s", said.constData());
    return said.startsWith("done");
}

// Starts the second program writing to a book and kills it in the middle of
// its write, as a power cut would: a journal is left beside the book.
inline bool killedWhileWriting(const QString& book)
{
    QProcess program;
    program.start(
        QStringLiteral(QUILLMARK_OTHER_PROGRAM), {book, QStringLiteral("write-and-hang")});
    QByteArray said;
    while (!said.contains("writing") && program.waitForReadyRead(30000))
        said += program.readAllStandardOutput();
    program.kill();
    program.waitForFinished();
    return said.contains("writing");
}
