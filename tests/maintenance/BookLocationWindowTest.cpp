// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramSettings.h"
#include "data/BookLocation.h"
#include "data/Database.h"
#include "maintenance/frmBookLocation.h"
#include "support/Accessibility.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

namespace {

// Works the book location window against a real test server and checks three places that must
// agree afterwards: the stored settings, the location the running program uses, and the rows in
// the book itself. The tests begin with the running program on the book file, fill in a server
// book with this helper, and press Test or OK. The scripted prompts supply answers in advance and
// record what was asked, so the messages can be checked as well as the outcome. The longest test
// moves a book to the server and back twice, changing the server's rows in between to tell the two
// copies apart.
void fillIn(frmBookLocation& window, const ServerBook& book)
{
    // Choosing the server comes first, because the server fields are disabled while the file is
    // chosen.
    QTest::mouseClick(window.optServer, Qt::LeftButton);
    window.txtHost->setText(book.host);
    window.spnPort->setValue(book.port);
    window.txtDatabase->setText(book.database);
    window.txtUser->setText(book.user);
    // The entry is found by the value stored with it, not by its label, so the wording may change.
    // A mode that is not in the list gives -1, which clears the selection.
    window.cboEncryption->setCurrentIndex(window.cboEncryption->findData(book.tlsMode));
}

} // namespace

// Maintenance, Book Location...: the file or a server book, kept in the
// settings for the next start, a server book reached before it is kept.
class BookLocationWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this slot once before the others, and a skip in here skips all the tests of
    // the class.
    void initTestCase();
    void aReachableServerBookIsUsedAtOnceAndKept();
    void theFileAgainForgetsTheServer();
    void anIncompleteOrUnreachableBookIsNotKept();
    void aPasswordIsAskedForWhenTheServerWantsOne();
    void theBookGoesToTheServerAndBackWhenWanted();
    void everyControlHasAName();
};

void BookLocationWindowTest::initTestCase()
{
    if (!testsOnServer())
        QSKIP("runs against the test server (BookLocationWindowTest.server)");
}

void BookLocationWindowTest::aReachableServerBookIsUsedAtOnceAndKept()
{
    TestEnvironment env;
    env.services.serverBook.clear(); // the window starts from the book file
    // The location text is taken apart into its fields, since the window takes host, port,
    // database and user separately.
    const ServerBook book = *BookLocation::server(emptyServerBook());
    frmBookLocation window(env.services, nullptr);
    QVERIFY(window.optFile->isChecked());
    QVERIFY(!window.txtHost->isEnabled());
    fillIn(window, book);
    QVERIFY(window.txtHost->isEnabled());
    // The Test button tries the connection and reports in a message, leaving the window open for
    // the OK that follows.
    QTest::mouseClick(window.cmdTest, Qt::LeftButton);
    QVERIFY2(env.prompts.messages().constLast().contains(QStringLiteral("can be opened")),
        qPrintable(env.prompts.messages().join(QLatin1Char('\n'))));
    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The stored text is parsed again and compared field by field, so a different spelling of the
    // same location would still match.
    QCOMPARE(BookLocation::server(ProgramSettings::serverBook(env.services.booksFolder())), book);
    QVERIFY(env.prompts.messages().constLast().contains(QStringLiteral("From now on")));
    // The running program has changed over too, without waiting for a restart.
    QCOMPARE(env.services.databasePath(), BookLocation::location(book));
    // The window shows the kept choice when it opens again.
    frmBookLocation again(env.services, nullptr);
    QVERIFY(again.optServer->isChecked());
    QCOMPARE(again.txtDatabase->text(), book.database);
}

void BookLocationWindowTest::theFileAgainForgetsTheServer()
{
    TestEnvironment env;
    env.services.serverBook.clear(); // the window starts from the book file
    // The server book is written straight into the settings while the running program stays on the
    // file. The window opens with the server chosen, so it takes its starting choice from the
    // settings.
    QVERIFY(
        !ProgramSettings::setServerBook(env.services.booksFolder(), emptyServerBook()).isError());
    frmBookLocation window(env.services, nullptr);
    QVERIFY(window.optServer->isChecked());
    QTest::mouseClick(window.optFile, Qt::LeftButton);
    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // An empty setting stands for the book file.
    QCOMPARE(ProgramSettings::serverBook(env.services.booksFolder()), QString());
}

void BookLocationWindowTest::anIncompleteOrUnreachableBookIsNotKept()
{
    TestEnvironment env;
    env.services.serverBook.clear(); // the window starts from the book file
    ServerBook book = *BookLocation::server(emptyServerBook());
    frmBookLocation window(env.services, nullptr);
    fillIn(window, book);
    // The one field is emptied after the helper has filled in the rest, so the missing name is
    // what OK objects to.
    window.txtDatabase->clear();
    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
    QVERIFY(env.prompts.messages().constLast().contains(QStringLiteral("Fill in")));
    // Host, port and user stay right, so the failure comes from the database name and not from the
    // connection.
    book.database = QStringLiteral("no_such_book");
    fillIn(window, book);
    QTest::mouseClick(window.cmdOK, Qt::LeftButton);
    QVERIFY2(env.prompts.messages().constLast().contains(QStringLiteral("no database")),
        qPrintable(env.prompts.messages().constLast()));
    // Rejected is also the result of a dialog that has not been closed yet, so this shows that
    // neither press of OK was accepted.
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(ProgramSettings::serverBook(env.services.booksFolder()), QString());
}

void BookLocationWindowTest::aPasswordIsAskedForWhenTheServerWantsOne()
{
    TestEnvironment env;
    env.services.serverBook.clear(); // the window starts from the book file
    const ServerBook book = *BookLocation::server(emptyServerBook(QStringLiteral("keeper")));
    // The helper fills in no password, so the program has to ask for it, and the answer must be
    // waiting before Test is pressed.
    env.prompts.answerText(QStringLiteral("letmein"));
    frmBookLocation window(env.services, nullptr);
    fillIn(window, book);
    QTest::mouseClick(window.cmdTest, Qt::LeftButton);
    // The prompt must be of the secret kind, not a plain text question.
    QCOMPARE(env.prompts.shown().at(0).kind, ScriptedPrompts::Shown::Kind::Secret);
    QVERIFY(env.prompts.messages().constLast().contains(QStringLiteral("can be opened")));
}

void BookLocationWindowTest::theBookGoesToTheServerAndBackWhenWanted()
{
    TestEnvironment env;
    env.services.serverBook.clear(); // the window starts from the book file
    // Sends the standard writable locations to separate test folders, so the user's own data stays
    // out of this test.
    QStandardPaths::setTestModeEnabled(true);
    env.sql(QStringLiteral("INSERT INTO Income (\"Transaction\", TranDate, TranAmt, IncomeTran) "
                           "VALUES ('Sales', '2026-12-17', 1305.02, -1)"));
    const QString location = emptyServerBook();
    {
        // The yes answers the question whether the book's rows should go along to the server. The
        // block ends the window's life before the next one is opened.
        env.prompts.answerYesNo(true);
        frmBookLocation window(env.services, nullptr);
        fillIn(window, *BookLocation::server(location));
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
    QVERIFY(env.prompts.shown().constFirst().text.contains(QStringLiteral("transactions: 1")));
    // From now on the program uses the server's book.
    QCOMPARE(env.services.databasePath(), location);
    // A connection of the test's own reads the server directly, so the row is shown to have
    // arrived there and not merely to be visible through the program.
    Database server;
    QVERIFY(!server.open(location).isError());
    QCOMPARE(
        single(server, QStringLiteral("SELECT \"TranAmt\" FROM \"Income\"")).toDouble(), 1305.02);
    // Another workstation changes the server's book; the file still holds
    // what it held when the book left it.
    QVERIFY(!server.execute(QStringLiteral("UPDATE \"Income\" SET \"TranAmt\" = 99")).isError());
    server.close();
    const QString file = env.services.booksFolder() + QStringLiteral("/Quillmark.mdb");
    // Returns to the file and answers the question about the differing books: yes takes the
    // server's rows, no keeps the file's. The prompts are cleared first so that the first one
    // shown belongs to this pass. Either answer ends in an accepted window and the file in use.
    const auto back = [&](bool replace) {
        env.prompts.clear();
        env.prompts.answerYesNo(replace);
        frmBookLocation window(env.services, nullptr);
        QTest::mouseClick(window.optFile, Qt::LeftButton);
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(env.services.databasePath(), file);
        const QString asked = env.prompts.shown().constFirst().text;
        QVERIFY2(asked.contains(QStringLiteral("last changed on"))
                && asked.contains(QStringLiteral("holds 1 transaction."))
                && asked.contains(QStringLiteral("(transactions: 1)")),
            qPrintable(asked));
    };
    // Back, keeping the file as it is.
    back(false);
    // The server holds 99 by now, so 1305.02 can only be the file's own untouched row.
    QCOMPARE(env.column(QStringLiteral("SELECT TranAmt FROM Income")), QVariantList({1305.02}));
    // To the server again, whose book is not written over, and back taking its rows.
    {
        env.prompts.clear();
        // No answer is queued here, because a server book that already has rows is to be taken up
        // without a yes or no question.
        frmBookLocation window(env.services, nullptr);
        fillIn(window, *BookLocation::server(location));
        QTest::mouseClick(window.cmdOK, Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // Keeping the list in a variable makes both iterators below come from one and the same
        // container.
        const QList<ScriptedPrompts::Shown> shown = env.prompts.shown();
        QVERIFY(std::none_of(shown.cbegin(), shown.cend(),
            [](const auto& prompt) { return prompt.kind == ScriptedPrompts::Shown::Kind::YesNo; }));
    }
    back(true);
    // The 99 written on the server has replaced the 1305.02 in the file.
    QCOMPARE(env.column(QStringLiteral("SELECT TranAmt FROM Income")), QVariantList({99.0}));
}

void BookLocationWindowTest::everyControlHasAName()
{
    TestEnvironment env;
    env.services.serverBook.clear(); // the window starts from the book file
    frmBookLocation window(env.services, nullptr);
    // The window is shown and waited for, so that its controls are looked at as they are on
    // screen. Any without a name are listed in the failure text.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList unnamed = unnamedControls(&window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

QTEST_MAIN(BookLocationWindowTest)
#include "BookLocationWindowTest.moc"
